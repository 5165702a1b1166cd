// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the main window, read through Qt's accessibility
// interfaces as the bridge to a reader reads them: the switches as check boxes, the
// gates, lamps and labels as named children of the client area, and what one click
// tells, in the order a reader needs.
#include "AccessibleEventLog.h"
#include "ShownWindow.h"
#include "TClientSurface.h"
#include "WindowTestMain.h"

#include <QAccessible>
#include <QTest>

Q_DECLARE_METATYPE(QList<int>)

namespace {

enum class Kind { Gate, Lamp };

struct Told {
    const char *name;
    int shape; // ShapeN
    Kind kind;
};

// The indicators a reader finds, in gate order within each circuit, lamp last.
constexpr std::array<Told, 14> kIndicators = {{
    {"Poort A1", 6, Kind::Gate},
    {"Poort A2", 7, Kind::Gate},
    {"Poort A3", 8, Kind::Gate},
    {"Poort A4", 9, Kind::Gate},
    {"Lamp A", 10, Kind::Lamp},
    {"Poort B1", 15, Kind::Gate},
    {"Poort B2", 16, Kind::Gate},
    {"Poort B3", 17, Kind::Gate},
    {"Poort B4", 18, Kind::Gate},
    {"Poort B5", 11, Kind::Gate},
    {"Poort B6", 12, Kind::Gate},
    {"Poort B7", 13, Kind::Gate},
    {"Poort B8", 14, Kind::Gate},
    {"Lamp B", 19, Kind::Lamp},
}};

const QString kTitleLine = QStringLiteral("Wisselschakeling en kruisschakeling met NAND  (NIET EN)- blokken");
const QString kNandRule =
    QStringLiteral("NAND-blok ; de uitgang is gelijk aan 0 enkel als alle ingangen gelijk zijn aan 1");

// The words a reader hears for the colour the indicator must show.
QString Spoken(TColor colour) {
    if (colour == clRed)
        return QStringLiteral("1");
    if (colour == clWhite)
        return QStringLiteral("0");
    if (colour == clYellow)
        return QStringLiteral("brandt");
    return QStringLiteral("uit");
}

QString ExpectedDescription(const Told &told, const SwitchPositions &switches) {
    return Spoken(ExpectedDisplayFor(switches).indicatorColours[std::size_t(told.shape - 1)]);
}

QAccessibleInterface *SurfaceOf(const TForm1 &form) {
    return QAccessible::queryAccessibleInterface(form.Surface());
}

QList<QAccessibleInterface *> ChildrenNamed(const TForm1 &form, const QString &name) {
    QList<QAccessibleInterface *> found;
    QAccessibleInterface *surface = SurfaceOf(form);
    for (int i = 0; i < surface->childCount(); ++i)
        if (QAccessibleInterface *child = surface->child(i); child && child->text(QAccessible::Name) == name)
            found << child;
    return found;
}

QAccessibleInterface *ChildNamed(const TForm1 &form, const QString &name) {
    const auto found = ChildrenNamed(form, name);
    return found.size() == 1 ? found.front() : nullptr;
}

SwitchPositions AfterClicks(const QList<int> &clicks) {
    SwitchPositions switches{};
    for (int n : clicks)
        switches[std::size_t(n - 1)] = !switches[std::size_t(n - 1)];
    return switches;
}

void Click(TForm1 &form, int button) { ButtonsOf(form)[std::size_t(button - 1)]->Click(); }

// Everything a reader finds, against what the switches must show.
void CheckToldState(const TForm1 &form, const SwitchPositions &switches) {
    const auto buttons = ButtonsOf(form);
    for (std::size_t n = 0; n < buttons.size(); ++n) {
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(buttons[n]);
        QVERIFY(button);
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Schakelaar %1").arg(n + 1));
        QCOMPARE(button->role(), QAccessible::CheckBox);
        QVERIFY(button->state().checkable);
        QCOMPARE(bool(button->state().checked), switches[n]);
        QVERIFY(button->state().focusable);
    }
    for (const Told &told : kIndicators) {
        QAccessibleInterface *indicator = ChildNamed(form, QString::fromLatin1(told.name));
        QVERIFY2(indicator, told.name);
        QCOMPARE(indicator->role(), QAccessible::Graphic);
        QCOMPARE(indicator->text(QAccessible::Description), ExpectedDescription(told, switches));
    }
    for (const QString &line : {kTitleLine, kNandRule}) {
        QAccessibleInterface *label = ChildNamed(form, line);
        QVERIFY2(label, qPrintable(line));
        QCOMPARE(label->role(), QAccessible::StaticText);
    }
}

} // namespace

class TestForm1Accessible : public QObject {
    Q_OBJECT

private slots:
    void toldStateAfterClicks_data();
    void toldStateAfterClicks();
    void windowIsToldByItsCaption();
    void childrenAreTheNamedControlsWhereTheyShow();
    void eventsOfOneClick_data();
    void eventsOfOneClick();
    void readerActionClicksTheSwitch();
    void accessibleObjectsGoWithTheirControls();

private:
    AccessibleEventLog log_;
};

void TestForm1Accessible::toldStateAfterClicks_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::newRow("at rest") << QList<int>{};
    QTest::newRow("switch 1") << QList<int>{1};
    QTest::newRow("switch 2") << QList<int>{2};
    QTest::newRow("switches 1 and 2") << QList<int>{1, 2};
    QTest::newRow("switch 2 twice") << QList<int>{2, 2};
    QTest::newRow("switch 3") << QList<int>{3};
    QTest::newRow("switch 4") << QList<int>{4};
    QTest::newRow("switch 5") << QList<int>{5};
    QTest::newRow("switches 4 and 5") << QList<int>{4, 5};
    QTest::newRow("switches 3 and 5") << QList<int>{3, 5};
    QTest::newRow("switches 3, 4 and 5") << QList<int>{3, 4, 5};
    QTest::newRow("all five, then 4 off") << QList<int>{1, 2, 3, 4, 5, 4};
}

void TestForm1Accessible::toldStateAfterClicks() {
    QFETCH(const QList<int>, clicks);
    auto form = CreateMainWindow();
    for (int n : clicks)
        Click(*form, n);
    CheckToldState(*form, AfterClicks(clicks));
}

// A reader announces the window when it becomes active: a window, by its title.
void TestForm1Accessible::windowIsToldByItsCaption() {
    auto form = CreateMainWindow();
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(form.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Wisselschakeling - Kruisschakeling - Tavrik"));
    // The client area, and with it the switches, lies below the window.
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(form->BitBtn1);
    QAccessibleInterface *above = button->parent();
    while (above && above != window)
        above = above->parent();
    QCOMPARE(above, window);
}

// The client area's children: the five buttons, the fourteen named indicators, the two
// labels and the notice; never a wire indicator or the picture. Each painted child sits
// on the screen where its control is drawn, and a point there finds it.
void TestForm1Accessible::childrenAreTheNamedControlsWhereTheyShow() {
    auto form = CreateMainWindow();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QAccessibleInterface *surface = SurfaceOf(*form);
    QCOMPARE(surface->childCount(), 5 + 14 + 2 + 1);
    for (int i = 0; i < surface->childCount(); ++i) {
        QAccessibleInterface *child = surface->child(i);
        QVERIFY(child);
        QCOMPARE(surface->indexOfChild(child), i);
        QCOMPARE(child->parent(), surface);
        QVERIFY(!child->text(QAccessible::Name).isEmpty() || child->role() == QAccessible::Notification);
    }
    const auto shapes = ShapesOf(*form);
    for (const Told &told : kIndicators) {
        QAccessibleInterface *indicator = ChildNamed(*form, QString::fromLatin1(told.name));
        QVERIFY2(indicator, told.name);
        const QRect drawn = shapes[std::size_t(told.shape - 1)]->BoundsRect();
        const QRect onScreen(form->Surface()->mapToGlobal(drawn.topLeft()), drawn.size());
        QCOMPARE(indicator->rect(), onScreen);
        QVERIFY(!indicator->state().invisible);
        QVERIFY(!indicator->state().offscreen);
        QCOMPARE(surface->childAt(onScreen.center().x(), onScreen.center().y()), indicator);
    }
    const auto buttons = ButtonsOf(*form);
    for (TBitBtn *button : buttons) {
        const QPoint centre = button->mapToGlobal(button->rect().center());
        QCOMPARE(surface->childAt(centre.x(), centre.y()), QAccessible::queryAccessibleInterface(button));
    }
    // Switch 1's wire indicator is drawn right of its button and is not told.
    const QRect wire = shapes[0]->BoundsRect();
    const QPoint wireCentre = form->Surface()->mapToGlobal(wire.center());
    QCOMPARE(surface->childAt(wireCentre.x(), wireCentre.y()), nullptr);
}

void TestForm1Accessible::eventsOfOneClick_data() {
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("button");
    for (int n = 1; n <= 5; ++n)
        QTest::addRow("switch %d on from the start", n) << QList<int>{} << n;
    QTest::newRow("switch 2 off again") << QList<int>{2} << 2;
    QTest::newRow("switch 2 with switch 1 on") << QList<int>{1} << 2;
    QTest::newRow("switch 3 with 4 and 5 on") << QList<int>{4, 5} << 3;
    QTest::newRow("switch 5 with 3 on") << QList<int>{3} << 5;
}

// Exactly the told objects whose state changed, the new texts before the switch's
// state change, and the lamp's news last, through the notice.
void TestForm1Accessible::eventsOfOneClick() {
    QFETCH(const QList<int>, before);
    QFETCH(const int, button);
    auto form = CreateMainWindow();
    for (int n : before)
        Click(*form, n);
    const SwitchPositions was = AfterClicks(before);
    SwitchPositions now = was;
    now[std::size_t(button - 1)] = !now[std::size_t(button - 1)];

    // Qt's button tells that its caption changed; the name a reader hears stays the same.
    QStringList expected{QStringLiteral("NameChanged Schakelaar %1: ").arg(button)};
    QString lampNews;
    for (const Told &told : kIndicators) {
        const QString description = ExpectedDescription(told, now);
        if (description != ExpectedDescription(told, was)) {
            expected
                << QStringLiteral("DescriptionChanged %1: %2").arg(QLatin1String(told.name), description);
            if (told.kind == Kind::Lamp)
                lampNews = QStringLiteral("%1 %2").arg(QLatin1String(told.name), description);
        }
    }
    QVERIFY2(!lampNews.isEmpty(), "every click turns one lamp over");
    const int checked = now[std::size_t(button - 1)];
    expected << QStringLiteral("StateChanged Schakelaar %1: checked=%2").arg(button).arg(checked);
    expected << QStringLiteral("NameChanged %1: ").arg(lampNews);
    expected << QStringLiteral("ObjectShow %1: ").arg(lampNews);

    log_.Take();
    Click(*form, button);
    QCOMPARE(log_.Take(), expected);
}

// A reader that clicks the check box through its action flips the switch as a click does.
void TestForm1Accessible::readerActionClicksTheSwitch() {
    auto form = CreateMainWindow();
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(form->BitBtn1);
    QAccessibleActionInterface *actions = button->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(QAccessibleActionInterface::toggleAction());
    CheckToldState(*form, {true, false, false, false, false});
    QCOMPARE(Describe(ReadOut(*form)), Describe(ExpectedReadout({1, 0, 0, 0, 0})));
}

// A reader must never reach an object whose control is gone.
void TestForm1Accessible::accessibleObjectsGoWithTheirControls() {
    auto form = CreateMainWindow();
    QAccessibleInterface *surface = SurfaceOf(*form);
    QList<QAccessible::Id> ids;
    for (int i = 0; i < surface->childCount(); ++i)
        ids << QAccessible::uniqueId(surface->child(i));
    ids << QAccessible::uniqueId(surface);
    QCOMPARE(ids.size(), 23);
    for (QAccessible::Id id : ids)
        QVERIFY(QAccessible::accessibleInterface(id));
    form.reset();
    for (QAccessible::Id id : ids)
        QCOMPARE(QAccessible::accessibleInterface(id), nullptr);
}

SCHAKEL_WINDOW_TEST_MAIN(TestForm1Accessible)
#include "tst_form1accessible.moc"
