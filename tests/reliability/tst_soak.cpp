// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random soak of the real main window: tens of thousands of mouse, keyboard and
// window events, and after every one the display must still show the colour rules
// applied to the switch positions the test itself counted from what it sent.
//
// SCHAKEL_SOAK_SEED picks the seed (a failure names it), SCHAKEL_SOAK_EVENTS the length.
#include "BuiltInAssets.h"
#include "ButtonShadow.h"
#include "CircuitState.h"
#include "Form1Layout.h"
#include "ShownWindow.h"
#include "SoakInput.h"
#include "TApplication.h"
#include "TClientSurface.h"
#include "TForm1.h"

#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <array>
#include <deque>

namespace {

// Feeds generated input to Form1 and, in parallel, to a ButtonShadow, then compares the two.
// initTestCase must come first: it creates Form1, shows a second window that can take the
// activation away, and brings shadow and form into the same starting state. For each step
// SoakInput makes an event from the current View, Deliver updates the shadow where the event
// concerns it and hands the event to Qt, and the Check methods look for differences. An empty
// string from a check means no fault; the first other text ends the run.
constexpr unsigned kDefaultSeed = 917562;
constexpr int kDefaultEvents = 20000;
// With the default 20000 events this gives 40 screen grabs in the loop, and the one after the loop
// makes 41.
constexpr int kPixelCheckEvery = 500;
constexpr int kEventsToShow = 25;
constexpr int kWaitMs = 5000;

unsigned SeedFromEnvironment() {
    bool ok = false;
    const unsigned seed = qEnvironmentVariable("SCHAKEL_SOAK_SEED").toUInt(&ok);
    return ok ? seed : kDefaultSeed;
}

// Zero and negative lengths fall back to the default too, so the loop runs at least once.
int EventCountFromEnvironment() {
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("SCHAKEL_SOAK_EVENTS", &ok);
    return ok && count > 0 ? count : kDefaultEvents;
}

QRect RowRect(const ControlRow &row) { return QRect(row.left, row.top, row.width, row.height); }

SoakTargets TargetsFromLayout() {
    SoakTargets targets;
    for (const ControlRow &row : kForm1Layout) {
        // Each row holds a pointer to a TForm1 member in a variant, and the member's type decides
        // the list. Form1 appears only inside decltype, which is not evaluated, so the form need
        // not exist yet.
        std::visit(
            [&](auto field) {
                using Control = std::remove_pointer_t<std::remove_reference_t<decltype(Form1->*field)>>;
                // Whatever is not a button, shape or label becomes the single picture, and a later
                // such row replaces an earlier one. A new control type in the layout therefore
                // needs its own branch.
                if constexpr (std::is_same_v<Control, TBitBtn>)
                    targets.buttons.push_back(RowRect(row));
                else if constexpr (std::is_same_v<Control, TShape>)
                    targets.shapes.push_back(RowRect(row));
                else if constexpr (std::is_same_v<Control, TLabel>)
                    targets.labels.push_back(RowRect(row));
                else
                    targets.picture = RowRect(row);
            },
            row.field);
    }
    return targets;
}

// Pads to eight hex digits: 255 becomes 0x000000ff.
QString ColourText(TColor colour) { return QStringLiteral("0x%1").arg(colour, 8, 16, QLatin1Char('0')); }

QString StateName(TButtonState state) {
    switch (state) {
    case TButtonState::Normal:
        return QStringLiteral("normal");
    case TButtonState::Focused:
        return QStringLiteral("focused");
    case TButtonState::Pressed:
        return QStringLiteral("pressed");
    case TButtonState::InactiveFocused:
        return QStringLiteral("inactive-focused");
    }
    return QStringLiteral("?");
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void randomInputKeepsDisplayInStep();

private:
    SoakView View() const;
    QPoint ContentPoint(QPoint windowPoint) const;
    int ButtonUnderPointer(QPoint windowPoint) const;

    // False means a window did not become active in time or the kind is unknown; the run then
    // stops without the checks.
    bool Deliver(const SoakEvent &event);
    void SendMouse(QEvent::Type type, Qt::MouseButton button, QPoint windowPoint, int gapMs);
    void SendKey(QEvent::Type type, const SoakEvent &event, bool autoRepeat);
    void SendWheel(const SoakEvent &event);
    bool ActivateOther();
    bool ActivateForm();

    QString CheckSwitchesAndColours() const;
    QString CheckGeometry() const;
    QString CheckFocus() const;
    QString CheckButtonStates() const;
    QString CheckPixels() const;
    QString CheckAll() const;

    // Works in content coordinates. Only initTestCase and the delivering methods change it; the
    // checks are const and just read it.
    ButtonShadow shadow_{ButtonRectsFromLayout()};
    QWidget otherWindow_;
    Qt::MouseButtons heldButtons_;
    // Simulated milliseconds, which only grow. Even 20000 double clicks at 4 x 40 ms add up to
    // 3200000, far below the int limit.
    int timestamp_ = 0;
};

void TestSoak::initTestCase() {
    Application->CreateForm(Form1);
    Form1->ShowWithCommand(TApplication::StartupShowCommand);
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    // The form became active by being shown, not through ActivateForm, so the shadow has to be
    // told here.
    shadow_.WindowActivated();
    QVERIFY2(!Form1->Image1->Picture().isNull(), "the schematic picture is built in");

    otherWindow_.setWindowTitle(QStringLiteral("another program"));
    otherWindow_.resize(200, 100);
    otherWindow_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&otherWindow_));
    // Showing the second window may have taken the activation, so it is fetched back before the
    // first check.
    QVERIFY(ActivateForm());
    const QString atStart = CheckAll();
    QVERIFY2(atStart.isEmpty(), qPrintable(atStart));
}

void TestSoak::randomInputKeepsDisplayInStep() {
    const unsigned seed = SeedFromEnvironment();
    const int eventCount = EventCountFromEnvironment();
    SoakInput input(seed, TargetsFromLayout());
    std::deque<QString> recent;
    int pixelChecks = 0;

    for (int index = 0; index < eventCount; ++index) {
        const SoakEvent event = input.Next(View());
        // Noted before delivery, so the failing event is the last one in the trail.
        recent.push_back(QStringLiteral("#%1 %2").arg(index).arg(event.Describe()));
        if (recent.size() > kEventsToShow)
            recent.pop_front();

        // Deliver processes pending events before it returns, so the checks can run at once. They
        // are skipped for an undelivered event, because shadow and form may no longer agree.
        QString fault = Deliver(event) ? CheckAll() : QStringLiteral("the event could not be delivered");
        if (fault.isEmpty() && (index + 1) % kPixelCheckEvery == 0) {
            fault = CheckPixels();
            ++pixelChecks;
        }
        if (!fault.isEmpty()) {
            QStringList trail(recent.begin(), recent.end());
            // One arg(seed) fills both %1 places. The three texts go in through a single arg call,
            // so a percent sign and digit inside one of them is not taken for a place to fill.
            // QFAIL also returns from the slot.
            QFAIL(qPrintable(
                QStringLiteral("seed %1, event %2 of %3 (%4): %5\nrerun with SCHAKEL_SOAK_SEED=%1\n"
                               "last events:\n  %6")
                    .arg(seed)
                    .arg(index)
                    .arg(eventCount)
                    .arg(event.Describe(), fault, trail.join(QStringLiteral("\n  ")))));
        }
    }
    // Covers the events after the last multiple of 500, or the whole run when it was shorter.
    const QString last = CheckPixels();
    QVERIFY2(last.isEmpty(), qPrintable(last));

    QStringList clicks;
    for (int b = 0; b < 5; ++b) {
        clicks << QString::number(shadow_.Clicks(b));
        QVERIFY2(shadow_.Clicks(b) > 0, "the input reached every button"); // else the soak proved little
    }
    qInfo("seed %u: %d events, %d pixel checks, clicks per button %s", seed, eventCount, pixelChecks + 1,
          qPrintable(clicks.join(QLatin1Char(' '))));
}

SoakView TestSoak::View() const {
    return {Form1->size(), Form1->viewport()->geometry(),
            QPoint(Form1->horizontalScrollBar()->value(), Form1->verticalScrollBar()->value())};
}

// With the viewport at 2,2 and the bars at 30,40, window point 100,50 gives content point 128,88.
// Points outside the viewport are converted as well, without clipping.
QPoint TestSoak::ContentPoint(QPoint windowPoint) const {
    const SoakView view = View();
    return windowPoint - view.viewport.topLeft() + view.scroll;
}

// The windowing system hands a press to the widget under the pointer: a button only
// where the viewport shows it.
int TestSoak::ButtonUnderPointer(QPoint windowPoint) const {
    // A point on a scroll bar also converts to a content point, which may fall inside a button
    // hidden there, so the viewport is asked first.
    if (!View().viewport.contains(windowPoint))
        return ButtonShadow::kNone;
    return shadow_.ButtonAt(ContentPoint(windowPoint));
}

// The shadow goes first, because its content points must come from the scroll position before Qt
// handles the event and perhaps moves the content. Resizing, scroll bar actions and the wheel
// leave the shadow alone: they may move the view but not change switches, focus or button states.
bool TestSoak::Deliver(const SoakEvent &event) {
    using Kind = SoakEvent::Kind;
    if (event.reactivateFirst && !ActivateForm())
        return false;
    switch (event.kind) {
    case Kind::MousePress:
        shadow_.MouseMove(ContentPoint(event.windowPoint)); // the pointer gets there first
        shadow_.MousePress(event.button, ButtonUnderPointer(event.windowPoint),
                           ContentPoint(event.windowPoint));
        SendMouse(QEvent::MouseButtonPress, event.button, event.windowPoint, 120);
        return true;
    case Kind::MouseRelease:
        shadow_.MouseMove(ContentPoint(event.windowPoint));
        shadow_.MouseRelease(event.button, ContentPoint(event.windowPoint));
        SendMouse(QEvent::MouseButtonRelease, event.button, event.windowPoint, 90);
        return true;
    case Kind::MouseMove:
        shadow_.MouseMove(ContentPoint(event.windowPoint));
        SendMouse(QEvent::MouseMove, Qt::NoButton, event.windowPoint, 30);
        return true;
    case Kind::DoubleClick:
        shadow_.MouseMove(ContentPoint(event.windowPoint));
        // The presses are 80 ms apart on the simulated clock, short enough for Qt to report the
        // second as a double click. The shadow has no separate call for that and gets two plain
        // press and release pairs.
        for (int press = 0; press < 2; ++press) {
            shadow_.MousePress(event.button, ButtonUnderPointer(event.windowPoint),
                               ContentPoint(event.windowPoint));
            SendMouse(QEvent::MouseButtonPress, event.button, event.windowPoint, 40);
            shadow_.MouseRelease(event.button, ContentPoint(event.windowPoint));
            SendMouse(QEvent::MouseButtonRelease, event.button, event.windowPoint, 40);
        }
        return true;
    case Kind::KeyPress:
        SendKey(QEvent::KeyPress, event, false);
        return true;
    case Kind::KeyRepeat:
        // A held key comes as release and press pairs marked as auto-repeat. The mark goes to the
        // shadow too, so it can tell this release from the key really coming up.
        SendKey(QEvent::KeyRelease, event, true);
        SendKey(QEvent::KeyPress, event, true);
        return true;
    case Kind::KeyRelease:
        SendKey(QEvent::KeyRelease, event, false);
        return true;
    case Kind::Deactivate:
        return ActivateOther();
    case Kind::Reactivate:
        return ActivateForm();
    case Kind::Resize:
        Form1->resize(event.size);
        QCoreApplication::processEvents();
        return true;
    case Kind::ScrollBar: {
        QScrollBar *bar =
            event.orientation == Qt::Horizontal ? Form1->horizontalScrollBar() : Form1->verticalScrollBar();
        bar->triggerAction(event.scrollAction);
        QCoreApplication::processEvents();
        return true;
    }
    case Kind::Wheel:
        SendWheel(event);
        return true;
    }
    return false;
}

// Through the windowing system's entry point, as a real pointer would: Qt picks the
// receiver, keeps the pressed widget as grabber and makes double clicks from timing.
void TestSoak::SendMouse(QEvent::Type type, Qt::MouseButton button, QPoint windowPoint, int gapMs) {
    // Qt expects the state after the event: a press includes its own button, a release no longer
    // does. With left held, pressing right gives left and right; releasing left then leaves right.
    if (type == QEvent::MouseButtonPress)
        heldButtons_ |= button;
    else if (type == QEvent::MouseButtonRelease)
        heldButtons_ &= ~button;
    // Qt tells double clicks by this clock, not by how fast the test runs.
    timestamp_ += gapMs;
    QWindow *window = Form1->windowHandle();
    qt_handleMouseEvent(window, windowPoint, window->mapToGlobal(QPointF(windowPoint)), heldButtons_, button,
                        type, Qt::NoModifier, timestamp_);
    QCoreApplication::processEvents();
}

// Keys go to the active window: while another one is active this window gets none.
void TestSoak::SendKey(QEvent::Type type, const SoakEvent &event, bool autoRepeat) {
    const bool toForm = shadow_.Active();
    // A key pressed in the form and released after Deactivate comes up in the other window; shadow
    // and form both miss that release.
    if (toForm) {
        if (type == QEvent::KeyPress)
            shadow_.KeyPress(event.key, event.modifiers, autoRepeat);
        else
            shadow_.KeyRelease(event.key, autoRepeat);
    }
    QWindow *window = toForm ? Form1->windowHandle() : otherWindow_.windowHandle();
    qt_handleKeyEvent(window, type, event.key, event.modifiers, event.text, autoRepeat);
    QCoreApplication::processEvents();
}

void TestSoak::SendWheel(const SoakEvent &event) {
    // childAt returns null where no child widget lies, and the form itself then takes the event.
    // The local position has to be relative to whichever widget receives it.
    QWidget *target = Form1->childAt(event.windowPoint);
    if (!target)
        target = Form1;
    const QPointF local = target->mapFrom(Form1, QPointF(event.windowPoint));
    QWheelEvent wheel(local, Form1->mapToGlobal(QPointF(event.windowPoint)), QPoint(),
                      QPoint(0, event.wheelDelta), heldButtons_, event.modifiers, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::sendEvent(target, &wheel);
    QCoreApplication::processEvents();
}

bool TestSoak::ActivateOther() {
    // The shadow switches before the window does; if the window does not follow within kWaitMs,
    // the false result ends the run.
    shadow_.WindowDeactivated();
    otherWindow_.activateWindow();
    QCoreApplication::processEvents();
    return QTest::qWaitFor([&] { return otherWindow_.isActiveWindow(); }, kWaitMs);
}

bool TestSoak::ActivateForm() {
    shadow_.WindowActivated();
    Form1->activateWindow();
    QCoreApplication::processEvents();
    return QTest::qWaitFor([] { return Form1->isActiveWindow(); }, kWaitMs);
}

QString TestSoak::CheckAll() const {
    // All four checks run before the loop starts; their order only decides which fault is named. A
    // wrong switch is thus reported ahead of a wrong focus or button state that comes with it.
    for (QString fault : {CheckSwitchesAndColours(), CheckGeometry(), CheckFocus(), CheckButtonStates()})
        if (!fault.isEmpty())
            return fault;
    return {};
}

QString TestSoak::CheckSwitchesAndColours() const {
    SwitchPositions switches{};
    for (int n = 1; n <= 5; ++n) {
        switches[static_cast<std::size_t>(n - 1)] = shadow_.Switch(n - 1);
        const int level = State.*SwitchField(n);
        if (level != int(shadow_.Switch(n - 1)))
            return QStringLiteral("switch %1 is %2 but its button received %3 clicks")
                .arg(n)
                .arg(level)
                .arg(shadow_.Clicks(n - 1));
    }
    // Worked out from the shadow's positions, not from State, so the expectation does not lean on
    // the program's own bookkeeping.
    const ExpectedDisplay expected = ExpectedDisplayFor(switches);
    for (std::size_t i = 0; i < ShapesOf(*Form1).size(); ++i) {
        const TColor shown = ShapesOf(*Form1)[i]->Brush.Color();
        if (shown != expected.indicatorColours[i])
            return QStringLiteral("Shape%1 is %2, expected %3")
                .arg(i + 1)
                .arg(ColourText(shown), ColourText(expected.indicatorColours[i]));
    }
    for (std::size_t b = 0; b < ButtonsOf(*Form1).size(); ++b) {
        const TBitBtn *button = ButtonsOf(*Form1)[b];
        if (button->Caption() != expected.captions[b] || button->Font.Color() != expected.captionColours[b])
            return QStringLiteral("BitBtn%1 shows \"%2\" in %3, expected \"%4\" in %5")
                .arg(b + 1)
                .arg(button->Caption(), ColourText(button->Font.Color()), expected.captions[b],
                     ColourText(expected.captionColours[b]));
    }
    return {};
}

// Every control stays where the layout put it on the content, and the content sits
// where the scroll bars say.
QString TestSoak::CheckGeometry() const {
    for (const ControlRow &row : kForm1Layout) {
        // The visitor cannot return from CheckGeometry, so it leaves its finding here.
        QString fault;
        std::visit(
            [&](auto field) {
                const auto *control = Form1->*field;
                using Control = std::remove_cv_t<std::remove_pointer_t<decltype(control)>>;
                QRect at;
                if constexpr (std::is_same_v<Control, TBitBtn>)
                    at = control->geometry();
                else
                    at = control->BoundsRect();
                // Only the corner counts for a label: one laid out at 10,20 as 50x13 passes at
                // 60x13, while a shape with the same difference is a fault.
                const bool moved = std::is_same_v<Control, TLabel> ? at.topLeft() != RowRect(row).topLeft()
                                                                   : at != RowRect(row);
                if (moved)
                    fault = QStringLiteral("%1 is at %2,%3 %4x%5")
                                .arg(QString::fromLatin1(row.name.data(), qsizetype(row.name.size())))
                                .arg(at.x())
                                .arg(at.y())
                                .arg(at.width())
                                .arg(at.height());
            },
            row.field);
        if (!fault.isEmpty())
            return fault;
    }
    // Scrolling moves the surface the opposite way: bars at 30,40 put it at -30,-40 in the
    // viewport.
    const QPoint contentAt = Form1->Surface()->pos();
    if (contentAt != -View().scroll)
        return QStringLiteral("the content is at %1,%2 but the scroll bars stand at %3,%4")
            .arg(contentAt.x())
            .arg(contentAt.y())
            .arg(View().scroll.x())
            .arg(View().scroll.y());
    return {};
}

QString TestSoak::CheckFocus() const {
    if (Form1->isActiveWindow() != shadow_.Active())
        return QStringLiteral("the window is %1").arg(Form1->isActiveWindow() ? "active" : "inactive");
    int focused = 0;
    for (const TBitBtn *button : ButtonsOf(*Form1))
        focused += button->hasFocus() ? 1 : 0;
    const TBitBtn *expected = ButtonsOf(*Form1).at(static_cast<std::size_t>(shadow_.Focus()));
    if (shadow_.Active() && (focused != 1 || !expected->hasFocus()))
        return QStringLiteral("%1 buttons have the focus; BitBtn%2 should")
            .arg(focused)
            .arg(shadow_.Focus() + 1);
    // No widget of an inactive window has the keyboard focus, but focusWidget still names the
    // child that gets it back on activation, and that must not drift.
    if (!shadow_.Active() && (focused != 0 || Form1->focusWidget() != expected))
        return QStringLiteral("while inactive the window's focus should stay on BitBtn%1")
            .arg(shadow_.Focus() + 1);
    return {};
}

QString TestSoak::CheckButtonStates() const {
    for (std::size_t b = 0; b < ButtonsOf(*Form1).size(); ++b) {
        // This is the state the button itself reports; CheckPixels samples only the shapes.
        const TButtonState shown = (ButtonsOf(*Form1)[b])->State();
        const TButtonState expected = shadow_.ExpectedState(static_cast<int>(b));
        if (shown != expected)
            return QStringLiteral("BitBtn%1 is drawn %2, expected %3")
                .arg(b + 1)
                .arg(StateName(shown), StateName(expected));
    }
    return {};
}

// What reached the window's backing store, not a fresh rendering: a control that
// changed colour without asking for a repaint shows here. Repaints come from the event
// loop, so give it until a generous deadline.
QString TestSoak::CheckPixels() const {
    SwitchPositions switches{};
    for (std::size_t n = 0; n < switches.size(); ++n)
        switches[n] = shadow_.Switch(static_cast<int>(n));
    const ExpectedDisplay expected = ExpectedDisplayFor(switches);
    QString fault;
    // One deadline serves all passes. The body runs at least once and a pass without fault ends
    // the loop, so only a lasting fault costs the full five seconds.
    QDeadlineTimer deadline(kWaitMs);
    do {
        QCoreApplication::processEvents();
        fault.clear();
        const QImage screen = Form1->screen()->grabWindow(Form1->winId()).toImage();
        const SoakView view = View();
        for (std::size_t i = 0; i < ShapesOf(*Form1).size() && fault.isEmpty(); ++i) {
            // From content to window, the reverse of ContentPoint: centre 120,80 with the viewport
            // at 2,2 and the bars at 30,40 lies at 92,42.
            const QPoint centre =
                view.viewport.topLeft() + ShapesOf(*Form1)[i]->BoundsRect().center() - view.scroll;
            if (!view.viewport.contains(centre))
                continue; // scrolled out of sight
            const QColor want = ColourToQColor(expected.indicatorColours[i]);
            const QColor got = screen.pixelColor(centre);
            if (got.rgb() != want.rgb())
                fault = QStringLiteral("the screen shows Shape%1 in %2 at %3,%4, expected %5")
                            .arg(i + 1)
                            .arg(got.name())
                            .arg(centre.x())
                            .arg(centre.y())
                            .arg(want.name());
        }
    } while (!fault.isEmpty() && !deadline.hasExpired());
    return fault;
}

// The application object is the program's own, so events pass through its notify().
int main(int argc, char *argv[]) {
    InitBuiltInAssets();
    TApplication application(argc, argv);
    // Holds a QWidget, so it has to be built after the application object; as the later local it
    // is also destroyed first.
    TestSoak test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_soak.moc"
