// SPDX-License-Identifier: GPL-3.0-or-later
// What a click shows: every indicator and button against the circuits' gate tables,
// nothing of the other circuit touched, and only what changed repainted.
#include "ShownWindow.h"
#include "TClientSurface.h"
#include "WindowTestMain.h"

#include <QPaintEvent>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(QList<int>)

namespace {

// Records the regions that a widget paints.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget *widget) { widget->installEventFilter(this); }
    QRegion painted;
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent *>(event)->region();
            ++paints;
        }
        return false;
    }
};

// One row per switch button.
void AddButtonRows() {
    QTest::addColumn<int>("button");
    for (int n = 1; n <= 5; ++n)
        QTest::addRow("BitBtn%d", n) << n;
}

void Click(TForm1 &form, int button) { ButtonsOf(form)[std::size_t(button - 1)]->Click(); }

} // namespace

class TestForm1Clicks : public QObject {
    Q_OBJECT

private slots:
    void restDisplayBeforeAnyClick();
    void clickSequences_data();
    void clickSequences();
    void doubleClickCountsAsTwoClicks_data();
    void doubleClickCountsAsTwoClicks();
    void clickLeavesTheOtherCircuitAlone_data();
    void clickLeavesTheOtherCircuitAlone();
    void repaintCoversExactlyTheChangedControls_data();
    void repaintCoversExactlyTheChangedControls();
};

void TestForm1Clicks::restDisplayBeforeAnyClick() {
    auto form = CreateMainWindow();
    const Readout expected = ExpectedReadout({0, 0, 0, 0, 0});
    QCOMPARE(Describe(ReadOut(*form)), Describe(expected));
    // The rest colours are fixed values, not read from the model: the gate fields may
    // hold anything before the first click.
    State = CircuitState{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    form->FormCreate(nullptr);
    QCOMPARE(Describe(ReadOut(*form)), Describe(expected));
}

void TestForm1Clicks::clickSequences_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::newRow("BitBtn2 from the start") << QList<int>{2};
    QTest::newRow("BitBtn1 from the start") << QList<int>{1};
    QTest::newRow("BitBtn3 from the start") << QList<int>{3};
    QTest::newRow("both two-way switches on") << QList<int>{1, 2};
    QTest::newRow("second click restores the first") << QList<int>{2, 2};
    QTest::newRow("switches 3-5: 001") << QList<int>{5};
    QTest::newRow("switches 3-5: 010") << QList<int>{4};
    QTest::newRow("switches 3-5: 011") << QList<int>{4, 5};
    QTest::newRow("switches 3-5: 101") << QList<int>{3, 5};
    QTest::newRow("switches 3-5: 110") << QList<int>{3, 4};
    QTest::newRow("switches 3-5: 111") << QList<int>{3, 4, 5};
    QTest::newRow("all on, then all off in reverse") << QList<int>{1, 2, 3, 4, 5, 5, 4, 3, 2, 1};
    QTest::newRow("circuits interleaved") << QList<int>{3, 1, 4, 2, 3, 5, 1};
}

void TestForm1Clicks::clickSequences() {
    QFETCH(QList<int>, clicks);
    auto form = CreateMainWindow();
    std::array<int, 5> switches{};
    for (qsizetype i = 0; i < clicks.size(); ++i) {
        const int button = clicks[i];
        Click(*form, button);
        switches[std::size_t(button - 1)] ^= 1;
        const Readout expected = ExpectedReadout(switches);
        if (ReadOut(*form) != expected)
            QFAIL(qPrintable(QStringLiteral("after click %1 on BitBtn%2\n got:  %3\n want: %4")
                                 .arg(i + 1)
                                 .arg(button)
                                 .arg(Describe(ReadOut(*form)), Describe(expected))));
    }
}

void TestForm1Clicks::doubleClickCountsAsTwoClicks_data() { AddButtonRows(); }

void TestForm1Clicks::doubleClickCountsAsTwoClicks() {
    QFETCH(int, button);
    auto form = CreateMainWindow();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    TBitBtn *target = ButtonsOf(*form)[std::size_t(button - 1)];
    int clicks = 0;
    auto handler = target->OnClick;
    target->OnClick = [&](TObject *sender) {
        ++clicks;
        handler(sender);
    };
    const Readout before = ReadOut(*form);
    // Through the window system, as a real double click comes: press, release, and a
    // second press that Qt also reports as a double click, release.
    const QPoint centre = target->mapTo(form.get(), target->rect().center());
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, centre);
    QCOMPARE(clicks, 2);
    QCOMPARE(Describe(ReadOut(*form)), Describe(before));
}

void TestForm1Clicks::clickLeavesTheOtherCircuitAlone_data() { AddButtonRows(); }

// A sentinel colour on everything the click must not touch shows whether it was set,
// even to the value it already had.
void TestForm1Clicks::clickLeavesTheOtherCircuitAlone() {
    QFETCH(int, button);
    auto form = CreateMainWindow();
    const auto shapes = ShapesOf(*form);
    const auto buttons = ButtonsOf(*form);
    const auto ofClick = ShapesOfSwitch(button);
    auto belongsToClick = [&](std::size_t shape) {
        return std::find(ofClick.begin(), ofClick.end(), int(shape) + 1) != ofClick.end();
    };
    constexpr TColor kSentinel = 0x123456;
    for (std::size_t i = 0; i < shapes.size(); ++i)
        if (!belongsToClick(i))
            shapes[i]->Brush.SetColor(kSentinel);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (int(i) + 1 != button) {
            buttons[i]->SetCaption(QStringLiteral("x"));
            buttons[i]->Font.SetColor(kSentinel);
        }

    Click(*form, button);

    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (belongsToClick(i))
            QVERIFY2(shapes[i]->Brush.Color() != kSentinel, qPrintable(QStringLiteral("Shape%1").arg(i + 1)));
        else
            QVERIFY2(shapes[i]->Brush.Color() == kSentinel, qPrintable(QStringLiteral("Shape%1").arg(i + 1)));
    }
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (int(i) + 1 != button) {
            QCOMPARE(buttons[i]->Caption(), QStringLiteral("x"));
            QCOMPARE(buttons[i]->Font.Color(), kSentinel);
        }
}

void TestForm1Clicks::repaintCoversExactlyTheChangedControls_data() {
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("changedShapes");
    // From the start BitBtn2 turns Shape2 red, Shape8 white, Shape9 red and lamp A yellow.
    QTest::newRow("BitBtn2 from the start") << QList<int>{} << 2 << QList<int>{2, 8, 9, 10};
    // BitBtn3: Shape3 red, Shape12 white, Shape14 red, lamp B yellow.
    QTest::newRow("BitBtn3 from the start") << QList<int>{} << 3 << QList<int>{3, 12, 14, 19};
    // Switch 1 on with switch 2 on: A1 turns 0, A3 1, A4 0; A2 stays 1.
    QTest::newRow("BitBtn1 after BitBtn2") << QList<int>{2} << 1 << QList<int>{1, 6, 8, 9, 10};
    // 101 to 111: B2 and B7 stay 1, every other gate and the lamp change.
    QTest::newRow("BitBtn4 after 3 and 5")
        << QList<int>{3, 5} << 4 << QList<int>{4, 11, 12, 14, 15, 17, 18, 19};
}

void TestForm1Clicks::repaintCoversExactlyTheChangedControls() {
    QFETCH(QList<int>, before);
    QFETCH(int, button);
    QFETCH(QList<int>, changedShapes);
    auto form = CreateMainWindow();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    for (int b : before)
        Click(*form, b);
    QCoreApplication::processEvents();

    PaintRecorder surface(form->Surface());
    std::array<std::unique_ptr<PaintRecorder>, 5> buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i] = std::make_unique<PaintRecorder>(ButtonsOf(*form)[i]);

    Click(*form, button);
    QCOMPARE(surface.paints, 0); // a handler never paints; the loop does, afterwards
    QCoreApplication::processEvents();

    QRegion expected;
    for (int shape : changedShapes)
        expected += ShapesOf(*form)[std::size_t(shape - 1)]->BoundsRect();
    for (TBitBtn *b : ButtonsOf(*form))
        expected -= b->geometry(); // the buttons are opaque windows above the surface
    QCOMPARE(surface.painted, expected);
    QCOMPARE(surface.paints, 1); // all changes of one click show together
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const bool clicked = int(i) + 1 == button;
        if (clicked)
            QVERIFY(buttons[i]->painted.contains(ButtonsOf(*form)[i]->rect()));
        else
            QVERIFY2(buttons[i]->painted.isEmpty(),
                     qPrintable(QStringLiteral("BitBtn%1 repainted").arg(i + 1)));
    }
}

SCHAKEL_WINDOW_TEST_MAIN(TestForm1Clicks)
#include "tst_form1clicks.moc"
