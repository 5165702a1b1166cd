// SPDX-License-Identifier: GPL-3.0-or-later
// Focus, keys and the mouse on the main window's switch buttons: which button has the
// focus and which clicks arrive after each sequence, from the window's first activation.
#include "ActiveForm1.h"
#include "ClassicLookCheck.h"
#include "WindowTestMain.h"

#include <QTest>

#include <iterator>
#include <memory>

using namespace classic_look;

namespace {

// Plays key and pointer sequences into the main window and compares focus, click log and painted
// look with the expected values. A data row's strokes or steps go through the Send overloads to
// the form's QWindow, and ActiveForm1 reports what came of them. The colour scheme is installed
// once, as the look checks depend on it, while form_ is rebuilt for each row. Expected numbers
// therefore count from a fresh window with the focus on button 1. Activate has to come before any
// Send, because input needs a shown and active window.
struct KeyStroke {
    // Tap is a press and release together; Down and Up are its halves, so that other strokes can
    // come between them. Repeat and RepeatUp are the press and release events of a key that stays
    // down.
    enum Action { Tap, Down, Repeat, RepeatUp, Up };
    Action action;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using KeyStrokes = QList<KeyStroke>;

// The one helper that takes modifiers; strokes built by the others below carry none.
KeyStroke Tap(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {KeyStroke::Tap, key, modifiers};
}
KeyStroke Down(Qt::Key key) { return {KeyStroke::Down, key}; }
KeyStroke Repeat(Qt::Key key) { return {KeyStroke::Repeat, key}; }
KeyStroke RepeatUp(Qt::Key key) { return {KeyStroke::RepeatUp, key}; }
KeyStroke Up(Qt::Key key) { return {KeyStroke::Up, key}; }
// Makes a list of equal strokes: Times(4, Tap(Qt::Key_Tab)) is four Tabs, which lead from button 1
// to button 5.
KeyStrokes Times(int count, const KeyStroke &stroke) { return KeyStrokes(count, stroke); }

// Through the window, as the windowing system delivers keys: the window hands each to
// its focused button. Automatic repeats are key events flagged as such.
void Send(QWindow *window, const KeyStroke &stroke) {
    switch (stroke.action) {
    case KeyStroke::Tap:
        QTest::keyClick(window, stroke.key, stroke.modifiers);
        break;
    case KeyStroke::Down:
        QTest::keyPress(window, stroke.key, stroke.modifiers);
        break;
    case KeyStroke::Repeat:
        // simulateEvent is used because keyPress and keyRelease cannot mark an event as an
        // automatic repeat. The first bool tells press from release, the last one sets the repeat
        // flag.
        QTest::simulateEvent(window, true, stroke.key, stroke.modifiers, QString(), true);
        break;
    case KeyStroke::RepeatUp:
        QTest::simulateEvent(window, false, stroke.key, stroke.modifiers, QString(), true);
        break;
    case KeyStroke::Up:
        QTest::keyRelease(window, stroke.key, stroke.modifiers);
        break;
    }
}

// Delivers the strokes in order, and an empty list sends nothing, which the rows without keys rely
// on.
void Send(QWindow *window, const KeyStrokes &strokes) {
    for (const KeyStroke &stroke : strokes)
        Send(window, stroke);
}

// A point of the window where no control lies.
constexpr QPoint kBareWindow(20, 600);
// From a button's centre to the wire indicator beside it.
constexpr QPoint kBeside(15, 0);

// One pointer action at a place given relative to a button, so the tables need no pixel positions
// of their own.
struct MouseStep {
    enum Action { Press, Move, Release, Click, DoubleClick };
    Action action;
    Qt::MouseButton button;
    int target; // button number, or 0 for the bare window
    // Added to the target point. kBeside moves 15 pixels right of the centre; a 20 pixel button
    // has its centre at 9, so the pointer lands at 24, outside the button, whose last column is
    // 19.
    QPoint offset = {};
};
using MouseSteps = QList<MouseStep>;

// Gives window coordinates, which is what the QTest calls on a QWindow expect. The offset is
// applied to the bare-window point as well as to a button's centre.
QPoint PointOf(const ActiveForm1 &form, const MouseStep &step) {
    return (step.target == 0 ? kBareWindow : form.CentreOf(step.target)) + step.offset;
}

void Send(ActiveForm1 &form, const MouseStep &step) {
    const QPoint at = PointOf(form, step);
    switch (step.action) {
    case MouseStep::Press:
        QTest::mousePress(form.Window(), step.button, {}, at);
        break;
    case MouseStep::Move:
        // A move takes no button argument, so the button named in a Move step has no effect.
        QTest::mouseMove(form.Window(), at);
        break;
    case MouseStep::Release:
        QTest::mouseRelease(form.Window(), step.button, {}, at);
        break;
    case MouseStep::Click:
        QTest::mouseClick(form.Window(), step.button, {}, at);
        break;
    case MouseStep::DoubleClick:
        // A double click consists of two full presses and releases at the same point, hence the
        // two log entries the left-button rows expect.
        QTest::mouseDClick(form.Window(), step.button, {}, at);
        break;
    }
}

// Gives a text and not a flag so that a failed comparison names the buttons that stayed down. With
// buttons 2 and 4 pressed it is " BitBtn2 BitBtn4"; with none it is empty.
QString PressedButtons(const ActiveForm1 &form) {
    QString pressed;
    for (int n = 1; n <= 5; ++n)
        if (form.Button(n)->State() == TButtonState::Pressed)
            pressed += QStringLiteral(" BitBtn%1").arg(n);
    return pressed;
}

// The expected caption is read from the button itself, so the check holds whichever of "0" and "1"
// it shows at the time. It proves that the caption is drawn properly, not that it has the right
// value.
QString ButtonLookMismatch(const ActiveForm1 &form, int number, TButtonState state) {
    const QString mismatch =
        LookMismatch(form.Button(number)->grab().toImage(), state, form.Button(number)->Caption());
    // Adds the button's name to a failure but passes the empty string on unchanged, since empty
    // means a match to the callers.
    return mismatch.isEmpty() ? mismatch : QStringLiteral("BitBtn%1: %2").arg(number).arg(mismatch);
}

// The looks of all five buttons when `focused` has the focus (or had it last, `state`).
QString AllLooksMismatch(const ActiveForm1 &form, int focused, TButtonState state) {
    // Buttons other than `focused` have to look Normal, so a focus outline left behind on one that
    // lost the focus is caught too. The first button that differs ends the loop.
    for (int n = 1; n <= 5; ++n) {
        const QString mismatch = ButtonLookMismatch(form, n, n == focused ? state : TButtonState::Normal);
        if (!mismatch.isEmpty())
            return mismatch;
    }
    return {};
}

} // namespace

// Test data columns are stored as QVariant values, which need their element types known to Qt's
// meta-type system. The macro has to stand at global scope, so it comes after the unnamed
// namespace is closed.
Q_DECLARE_METATYPE(KeyStroke)
Q_DECLARE_METATYPE(MouseStep)

class TestButtonInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstActivationFocusesBitBtn1();
    void keys_data();
    void keys();
    void spaceShowsPressedWhileHeldAndClicksOnRelease_data();
    void spaceShowsPressedWhileHeldAndClicksOnRelease();
    void mouse_data();
    void mouse();
    void leftButtonShowsPressedOnlyWhileOverTheButton();
    void otherControlsTakeNoClicks_data();
    void otherControlsTakeNoClicks();
    void focusComesBackAfterAnotherWindowWasActive_data();
    void focusComesBackAfterAnotherWindowWasActive();
    void focusedButtonScrollsIntoView_data();
    void focusedButtonScrollsIntoView();

private:
    // Lives from init to cleanup, that is, for one data row.
    std::unique_ptr<ActiveForm1> form_;
};

// A failure here stops the test functions from running at all, which is right because every look
// comparison would fail for want of the proper colours.
void TestButtonInput::initTestCase() {
    const QString scheme = InstallTestScheme();
    QVERIFY2(scheme.isEmpty(), qPrintable(scheme));
}

// Qt Test calls this before each test function and again for each of its data rows. A new form is
// needed because the click log, the captions and the focus would otherwise carry over from one row
// to the next.
void TestButtonInput::init() { form_ = std::make_unique<ActiveForm1>(); }

void TestButtonInput::cleanup() { form_.reset(); }

void TestButtonInput::firstActivationFocusesBitBtn1() {
    // Read before Activate: until the window is first activated, no button is marked for the
    // focus. The activation itself has to put it on button 1.
    QCOMPARE(form_->WindowFocusButton(), 0);
    QVERIFY(form_->Activate());
    QCOMPARE(form_->FocusedButton(), 1);
    const QString looks = AllLooksMismatch(*form_, 1, TButtonState::Focused);
    QVERIFY2(looks.isEmpty(), qPrintable(looks));
}

// `focus` is the button that has the focus at the end, and `clicks` is the complete log in order.
// Each row starts on button 1.
void TestButtonInput::keys_data() {
    QTest::addColumn<KeyStrokes>("strokes");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QList<int>>("clicks");
    const auto shift = Qt::ShiftModifier;
    const auto ctrl = Qt::ControlModifier;
    const auto alt = Qt::AltModifier;

    QTest::newRow("no key") << KeyStrokes{} << 1 << QList<int>{};
    QTest::newRow("Tab") << KeyStrokes{Tap(Qt::Key_Tab)} << 2 << QList<int>{};
    QTest::newRow("Tab to BitBtn5") << Times(4, Tap(Qt::Key_Tab)) << 5 << QList<int>{};
    // Four Tabs reach button 5 and the fifth goes on to button 1.
    QTest::newRow("Tab wraps from BitBtn5") << Times(5, Tap(Qt::Key_Tab)) << 1 << QList<int>{};
    QTest::newRow("Shift+Tab wraps from BitBtn1") << KeyStrokes{Tap(Qt::Key_Tab, shift)} << 5 << QList<int>{};
    // Shift+Tab arrives as Key_Tab with Shift or as Key_Backtab, depending on the windowing
    // system, so both forms have to move the focus back.
    QTest::newRow("Backtab wraps from BitBtn1")
        << KeyStrokes{Tap(Qt::Key_Backtab, shift)} << 5 << QList<int>{};
    QTest::newRow("Tab, Tab, Shift+Tab")
        << KeyStrokes{Tap(Qt::Key_Tab), Tap(Qt::Key_Tab), Tap(Qt::Key_Tab, shift)} << 2 << QList<int>{};
    QTest::newRow("Right") << KeyStrokes{Tap(Qt::Key_Right)} << 2 << QList<int>{};
    QTest::newRow("Down") << KeyStrokes{Tap(Qt::Key_Down)} << 2 << QList<int>{};
    QTest::newRow("Right wraps from BitBtn5") << Times(5, Tap(Qt::Key_Right)) << 1 << QList<int>{};
    QTest::newRow("Down wraps from BitBtn5") << Times(5, Tap(Qt::Key_Down)) << 1 << QList<int>{};
    QTest::newRow("Left wraps from BitBtn1") << KeyStrokes{Tap(Qt::Key_Left)} << 5 << QList<int>{};
    QTest::newRow("Up wraps from BitBtn1") << KeyStrokes{Tap(Qt::Key_Up)} << 5 << QList<int>{};
    // The first Left wraps from 1 to 5, the second goes on to 4.
    QTest::newRow("Left, Left") << Times(2, Tap(Qt::Key_Left)) << 4 << QList<int>{};
    QTest::newRow("Down, Down, Up") << KeyStrokes{Tap(Qt::Key_Down), Tap(Qt::Key_Down), Tap(Qt::Key_Up)} << 2
                                    << QList<int>{};

    // With Ctrl or Alt held, neither Tab nor an arrow moves the focus. These rows would end on
    // button 2 or 5 if the modifier were ignored.
    QTest::newRow("Ctrl+Tab") << KeyStrokes{Tap(Qt::Key_Tab, ctrl)} << 1 << QList<int>{};
    QTest::newRow("Ctrl+Shift+Tab") << KeyStrokes{Tap(Qt::Key_Backtab, ctrl | shift)} << 1 << QList<int>{};
    QTest::newRow("Alt+Tab") << KeyStrokes{Tap(Qt::Key_Tab, alt)} << 1 << QList<int>{};
    QTest::newRow("Alt+Shift+Tab") << KeyStrokes{Tap(Qt::Key_Backtab, alt | shift)} << 1 << QList<int>{};
    QTest::newRow("Alt+Right") << KeyStrokes{Tap(Qt::Key_Right, alt)} << 1 << QList<int>{};
    QTest::newRow("Alt+Down") << KeyStrokes{Tap(Qt::Key_Down, alt)} << 1 << QList<int>{};
    QTest::newRow("Alt+Left") << KeyStrokes{Tap(Qt::Key_Left, alt)} << 1 << QList<int>{};
    QTest::newRow("Alt+Up") << KeyStrokes{Tap(Qt::Key_Up, alt)} << 1 << QList<int>{};

    // Enter clicks the button that has the focus and leaves the focus where it is.
    QTest::newRow("Enter") << KeyStrokes{Tap(Qt::Key_Return)} << 1 << QList<int>{1};
    QTest::newRow("Tab, Enter") << KeyStrokes{Tap(Qt::Key_Tab), Tap(Qt::Key_Return)} << 2 << QList<int>{2};
    QTest::newRow("Enter, Enter") << Times(2, Tap(Qt::Key_Return)) << 1 << QList<int>{1, 1};
    // The keypad's key has its own code and carries KeypadModifier, which must not block the click
    // as Shift, Ctrl and Alt do in the next rows.
    QTest::newRow("keypad Enter") << KeyStrokes{Tap(Qt::Key_Enter, Qt::KeypadModifier)} << 1 << QList<int>{1};
    QTest::newRow("Shift+Enter") << KeyStrokes{Tap(Qt::Key_Return, shift)} << 1 << QList<int>{};
    QTest::newRow("Ctrl+Enter") << KeyStrokes{Tap(Qt::Key_Return, ctrl)} << 1 << QList<int>{};
    QTest::newRow("Alt+Enter") << KeyStrokes{Tap(Qt::Key_Return, alt)} << 1 << QList<int>{};
    // Enter acts on the press: one press and two repeats give three clicks, and the release adds
    // none.
    QTest::newRow("Enter held, two automatic repeats")
        << KeyStrokes{Down(Qt::Key_Return), Repeat(Qt::Key_Return), Repeat(Qt::Key_Return),
                      Up(Qt::Key_Return)}
        << 1 << QList<int>{1, 1, 1};

    QTest::newRow("Space") << KeyStrokes{Tap(Qt::Key_Space)} << 1 << QList<int>{1};
    QTest::newRow("Tab, Space") << KeyStrokes{Tap(Qt::Key_Tab), Tap(Qt::Key_Space)} << 2 << QList<int>{2};
    // Space acts on the release, unlike Enter, so repeats while it is held add nothing and the
    // final release gives the single click.
    QTest::newRow("Space held, automatic repeats")
        << KeyStrokes{Down(Qt::Key_Space), Repeat(Qt::Key_Space), Repeat(Qt::Key_Space), Up(Qt::Key_Space)}
        << 1 << QList<int>{1};
    // Some windowing systems repeat a held key as release and press pairs, both flagged.
    QTest::newRow("Space held, repeats as release and press")
        << KeyStrokes{Down(Qt::Key_Space),     RepeatUp(Qt::Key_Space), Repeat(Qt::Key_Space),
                      RepeatUp(Qt::Key_Space), Repeat(Qt::Key_Space),   Up(Qt::Key_Space)}
        << 1 << QList<int>{1};
    // The press goes to button 1, but Tab moves the focus and the release arrives at button 2.
    // Neither has seen both halves, so there is no click, and button 1 must not stay pressed.
    QTest::newRow("Space down, Tab away, Space up")
        << KeyStrokes{Down(Qt::Key_Space), Tap(Qt::Key_Tab), Up(Qt::Key_Space)} << 2 << QList<int>{};

    // Keys that mean nothing to a button change neither focus nor log, even the digits that appear
    // as captions.
    QTest::newRow("Escape") << KeyStrokes{Tap(Qt::Key_Escape)} << 1 << QList<int>{};
    QTest::newRow("0") << KeyStrokes{Tap(Qt::Key_0)} << 1 << QList<int>{};
    QTest::newRow("1") << KeyStrokes{Tap(Qt::Key_1)} << 1 << QList<int>{};
    QTest::newRow("a") << KeyStrokes{Tap(Qt::Key_A)} << 1 << QList<int>{};
    QTest::newRow("Shift+A") << KeyStrokes{Tap(Qt::Key_A, shift)} << 1 << QList<int>{};
    QTest::newRow("Tab, 1, Escape") << KeyStrokes{Tap(Qt::Key_Tab), Tap(Qt::Key_1), Tap(Qt::Key_Escape)} << 2
                                    << QList<int>{};
}

void TestButtonInput::keys() {
    QFETCH(KeyStrokes, strokes);
    QFETCH(int, focus);
    QFETCH(QList<int>, clicks);

    QVERIFY(form_->Activate());
    Send(form_->Window(), strokes);
    QCOMPARE(form_->FocusedButton(), focus);
    QCOMPARE(form_->Clicks(), clicks);
    // After a full sequence no button may be left down, even where the sequence gave no click.
    // Focus and log alone would not show that.
    QCOMPARE(PressedButtons(*form_), QString());
}

// The rows differ just in what arrives between the press and the release, and the outcome has to
// be the same for them.
void TestButtonInput::spaceShowsPressedWhileHeldAndClicksOnRelease_data() {
    QTest::addColumn<KeyStrokes>("repeats");
    QTest::newRow("no repeat") << KeyStrokes{};
    QTest::newRow("presses") << KeyStrokes{Repeat(Qt::Key_Space), Repeat(Qt::Key_Space)};
    QTest::newRow("release and press pairs") << KeyStrokes{RepeatUp(Qt::Key_Space), Repeat(Qt::Key_Space),
                                                           RepeatUp(Qt::Key_Space), Repeat(Qt::Key_Space)};
}

void TestButtonInput::spaceShowsPressedWhileHeldAndClicksOnRelease() {
    QFETCH(KeyStrokes, repeats);
    QVERIFY(form_->Activate());
    // Tab first, so that the test runs on a button other than the one focused from the start.
    Send(form_->Window(), KeyStrokes{Tap(Qt::Key_Tab), Down(Qt::Key_Space)});
    QCOMPARE(form_->Button(2)->State(), TButtonState::Pressed);
    QString look = ButtonLookMismatch(*form_, 2, TButtonState::Pressed);
    QVERIFY2(look.isEmpty(), qPrintable(look));

    // A flagged release must not be taken for the real one: the button stays pressed and nothing
    // is logged until the key is let go.
    Send(form_->Window(), repeats);
    QCOMPARE(form_->Button(2)->State(), TButtonState::Pressed);
    QCOMPARE(form_->Clicks(), QList<int>{});

    Send(form_->Window(), Up(Qt::Key_Space));
    QCOMPARE(form_->Clicks(), QList<int>{2});
    // The look is checked again after the click, because the pressed drawing shifts the caption by
    // a pixel and that has to be undone.
    QCOMPARE(form_->Button(2)->State(), TButtonState::Focused);
    look = ButtonLookMismatch(*form_, 2, TButtonState::Focused);
    QVERIFY2(look.isEmpty(), qPrintable(look));
}

// The columns match those for the keys, with pointer steps in place of strokes. A left press moves
// the focus by itself, so `focus` can change in rows where `clicks` stays empty.
void TestButtonInput::mouse_data() {
    QTest::addColumn<MouseSteps>("steps");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QList<int>>("clicks");
    const auto left = Qt::LeftButton;
    const auto right = Qt::RightButton;
    using S = MouseStep;

    QTest::newRow("left click on BitBtn3") << MouseSteps{{S::Click, left, 3}} << 3 << QList<int>{3};
    QTest::newRow("left click on the focused BitBtn1")
        << MouseSteps{{S::Click, left, 1}} << 1 << QList<int>{1};
    QTest::newRow("press on BitBtn2, release beside it")
        << MouseSteps{{S::Press, left, 2}, {S::Move, left, 2, kBeside}, {S::Release, left, 2, kBeside}} << 2
        << QList<int>{};
    QTest::newRow("press on BitBtn2, release on the bare window")
        << MouseSteps{{S::Press, left, 2}, {S::Move, left, 0}, {S::Release, left, 0}} << 2 << QList<int>{};
    // The button that took the press keeps the pointer until the release, so button 1 gets no
    // click, and button 2 gets none because the pointer is off it.
    QTest::newRow("press on BitBtn2, release on BitBtn1")
        << MouseSteps{{S::Press, left, 2}, {S::Move, left, 1}, {S::Release, left, 1}} << 2 << QList<int>{};
    // Leaving the button does not cancel the press: once the pointer is back on it, the release
    // counts as a click.
    QTest::newRow("press on BitBtn2, off and back, release") << MouseSteps{{S::Press, left, 2},
                                                                           {S::Move, left, 2, kBeside},
                                                                           {S::Move, left, 2},
                                                                           {S::Release, left, 2}}
                                                             << 2 << QList<int>{2};
    QTest::newRow("double click on BitBtn4")
        << MouseSteps{{S::DoubleClick, left, 4}} << 4 << QList<int>{4, 4};
    QTest::newRow("double click on the focused BitBtn1")
        << MouseSteps{{S::DoubleClick, left, 1}} << 1 << QList<int>{1, 1};
    // Buttons other than the left neither click nor take the focus, so it stays on button 1.
    QTest::newRow("right click on BitBtn2") << MouseSteps{{S::Click, right, 2}} << 1 << QList<int>{};
    QTest::newRow("right double click on BitBtn2")
        << MouseSteps{{S::DoubleClick, right, 2}} << 1 << QList<int>{};
    QTest::newRow("right click on the focused BitBtn1")
        << MouseSteps{{S::Click, right, 1}} << 1 << QList<int>{};
    QTest::newRow("middle click on BitBtn2")
        << MouseSteps{{S::Click, Qt::MiddleButton, 2}} << 1 << QList<int>{};
    // The right click in between must not end the left press. The left release still gives its one
    // click.
    QTest::newRow("right click while the left is held on BitBtn2")
        << MouseSteps{{S::Press, left, 2}, {S::Click, right, 2}, {S::Release, left, 2}} << 2 << QList<int>{2};
    // While the right button is held, the window keeps sending the pointer's presses to
    // the button it went down on, wherever they are; one beside the button is not on it.
    QTest::newRow("right held on BitBtn2, left click beside it")
        << MouseSteps{{S::Press, right, 2}, {S::Click, left, 2, kBeside}, {S::Release, right, 2}} << 1
        << QList<int>{};
    // A click needs both press and release on the button. Here the left press began beside it, so
    // ending on it gives nothing and the focus stays put.
    QTest::newRow("right held on BitBtn2, left pressed beside it, released on it")
        << MouseSteps{{S::Press, right, 2},
                      {S::Press, left, 2, kBeside},
                      {S::Move, left, 2},
                      {S::Release, left, 2},
                      {S::Release, right, 2}}
        << 1 << QList<int>{};
}

void TestButtonInput::mouse() {
    QFETCH(MouseSteps, steps);
    QFETCH(int, focus);
    QFETCH(QList<int>, clicks);

    QVERIFY(form_->Activate());
    // The steps are sent one at a time, and the target point is worked out afresh for each from
    // the button's current position.
    for (const MouseStep &step : steps)
        Send(*form_, step);
    QCOMPARE(form_->FocusedButton(), focus);
    QCOMPARE(form_->Clicks(), clicks);
    QCOMPARE(PressedButtons(*form_), QString());
}

void TestButtonInput::leftButtonShowsPressedOnlyWhileOverTheButton() {
    QVERIFY(form_->Activate());
    const auto left = Qt::LeftButton;
    // The press alone brings the focus and the pressed look; no release has been sent yet.
    Send(*form_, {MouseStep::Press, left, 3});
    QCOMPARE(form_->FocusedButton(), 3);
    QString looks = AllLooksMismatch(*form_, 3, TButtonState::Pressed);
    QVERIFY2(looks.isEmpty(), qPrintable(looks));

    Send(*form_, {MouseStep::Move, left, 3, kBeside});
    // Off the button it looks Focused and not Normal, because the focus stays with it while the
    // mouse button is held.
    looks = AllLooksMismatch(*form_, 3, TButtonState::Focused);
    QVERIFY2(looks.isEmpty(), qPrintable(looks));

    Send(*form_, {MouseStep::Move, left, 3});
    looks = AllLooksMismatch(*form_, 3, TButtonState::Pressed);
    QVERIFY2(looks.isEmpty(), qPrintable(looks));

    Send(*form_, {MouseStep::Release, left, 3});
    // One entry for the whole drag: pressing, leaving and coming back log nothing by themselves.
    QCOMPARE(form_->Clicks(), QList<int>{3});
}

// Crosses seven places with four gestures, which makes 28 rows.
void TestButtonInput::otherControlsTakeNoClicks_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("gesture");
    struct Target {
        const char *name;
        QPoint at;
    };
    // Points in window coordinates, written out because ActiveForm1 gives positions for buttons
    // alone. They have to be adjusted if the form's layout changes.
    const Target targets[] = {
        {"Shape1, beside BitBtn1", QPoint(319, 155)},
        {"Shape6, a gate", QPoint(438, 205)},
        {"Shape10, a lamp", QPoint(695, 205)},
        {"Label1", QPoint(300, 52)},
        {"Label2", QPoint(400, 97)},
        {"Image1", QPoint(150, 300)},
        {"bare window", kBareWindow},
    };
    // The position in this array is the value stored in `gesture`, and the switch in the test
    // function reads it by number, so both have to keep the same order.
    const char *gestures[] = {"left click", "left double click", "right click", "middle click"};
    for (const Target &target : targets)
        for (int g = 0; g < int(std::size(gestures)); ++g)
            QTest::addRow("%s, %s", target.name, gestures[g]) << target.at << g;
}

void TestButtonInput::otherControlsTakeNoClicks() {
    QFETCH(QPoint, at);
    QFETCH(int, gesture);
    QVERIFY(form_->Activate());
    // Two Tabs put the focus on button 3, so a focus reset to the first button would be noticed.
    Send(form_->Window(), Times(2, Tap(Qt::Key_Tab)));
    // Taken after the Tabs, so the focus drawing is the same in both pictures and a difference can
    // come just from the gesture.
    const QImage before = form_->Form().grab().toImage();

    QWindow *window = form_->Window();
    switch (gesture) {
    case 0:
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
        break;
    case 1:
        QTest::mouseDClick(window, Qt::LeftButton, {}, at);
        break;
    case 2:
        QTest::mouseClick(window, Qt::RightButton, {}, at);
        break;
    default:
        QTest::mouseClick(window, Qt::MiddleButton, {}, at);
        break;
    }
    QCOMPARE(form_->FocusedButton(), 3);
    QCOMPARE(form_->Clicks(), QList<int>{});
    // Compares the whole window, so a change in a lamp, a wire or a caption fails the test even if
    // no click was logged.
    QVERIFY(form_->Form().grab().toImage() == before);
}

// `clickedButton` is 0 for rows that use keys alone. `focus` is the button expected both while the
// window is inactive and after it returns.
void TestButtonInput::focusComesBackAfterAnotherWindowWasActive_data() {
    QTest::addColumn<KeyStrokes>("strokes");
    QTest::addColumn<int>("clickedButton");
    QTest::addColumn<int>("focus");
    QTest::newRow("BitBtn1, from the start") << KeyStrokes{} << 0 << 1;
    QTest::newRow("BitBtn3, by Tab") << Times(2, Tap(Qt::Key_Tab)) << 0 << 3;
    QTest::newRow("BitBtn5, by Shift+Tab") << KeyStrokes{Tap(Qt::Key_Tab, Qt::ShiftModifier)} << 0 << 5;
    QTest::newRow("BitBtn4, by a mouse click") << KeyStrokes{} << 4 << 4;
}

void TestButtonInput::focusComesBackAfterAnotherWindowWasActive() {
    QFETCH(KeyStrokes, strokes);
    QFETCH(int, clickedButton);
    QFETCH(int, focus);
    QVERIFY(form_->Activate());
    Send(form_->Window(), strokes);
    if (clickedButton)
        Send(*form_, {MouseStep::Click, Qt::LeftButton, clickedButton});

    QVERIFY(form_->ActivateElsewhere());
    // The application's focus has left the form, so the first query gives 0, while the window
    // still remembers its own focus widget. These two values together are what InactiveFocused
    // stands for.
    QCOMPARE(form_->FocusedButton(), 0);
    QCOMPARE(form_->WindowFocusButton(), focus);
    QCOMPARE(form_->Button(focus)->State(), TButtonState::InactiveFocused);
    QString looks = AllLooksMismatch(*form_, focus, TButtonState::InactiveFocused);
    QVERIFY2(looks.isEmpty(), qPrintable(looks));

    // Activating again must give the focus back to the remembered button without any key or click.
    QVERIFY(form_->Activate());
    QCOMPARE(form_->FocusedButton(), focus);
    looks = AllLooksMismatch(*form_, focus, TButtonState::Focused);
    QVERIFY2(looks.isEmpty(), qPrintable(looks));
    // The row with the mouse click already has an entry in the log, so just the part after this
    // point is compared. There the log goes from {4} to {4, 4}, and mid(1) is {4}.
    const qsizetype clicksBefore = form_->Clicks().size();
    Send(form_->Window(), Tap(Qt::Key_Return));
    QCOMPARE(form_->Clicks().mid(clicksBefore), QList<int>{focus});
}

// The rows reach their buttons forwards, backwards and by wrapping, so the view has to scroll in
// either direction.
void TestButtonInput::focusedButtonScrollsIntoView_data() {
    QTest::addColumn<KeyStrokes>("strokes");
    QTest::addColumn<int>("focus");
    QTest::newRow("Tab to BitBtn2") << KeyStrokes{Tap(Qt::Key_Tab)} << 2;
    QTest::newRow("Tab to BitBtn5") << Times(4, Tap(Qt::Key_Tab)) << 5;
    QTest::newRow("Shift+Tab to BitBtn5") << KeyStrokes{Tap(Qt::Key_Tab, Qt::ShiftModifier)} << 5;
    QTest::newRow("Down to BitBtn3") << Times(2, Tap(Qt::Key_Down)) << 3;
    QTest::newRow("Tab to BitBtn5 and round to BitBtn1") << Times(5, Tap(Qt::Key_Tab)) << 1;
    QTest::newRow("Up from BitBtn5 to BitBtn4") << KeyStrokes{Tap(Qt::Key_Up), Tap(Qt::Key_Up)} << 4;
}

// A window much smaller than its content: wherever the focus goes by key, the button
// that takes it is wholly in view.
void TestButtonInput::focusedButtonScrollsIntoView() {
    QFETCH(KeyStrokes, strokes);
    QFETCH(int, focus);
    // Resized before it is shown, so the small viewport is in place from the first focus change
    // on.
    form_->Form().resize(160, 120);
    QVERIFY(form_->Activate());
    Send(form_->Window(), strokes);
    QCOMPARE(form_->FocusedButton(), focus);
    const TBitBtn *button = form_->Button(focus);
    const QWidget *viewport = form_->Form().viewport();
    // The button's rectangle in viewport coordinates. Its position turns negative when the button
    // is scrolled off to the left or top.
    const QRect shown(button->mapTo(viewport, QPoint(0, 0)), button->size());
    // contains is true just when the whole rectangle is inside, so a button cut off at an edge
    // fails. The message gives position and sizes to show by how much.
    QVERIFY2(viewport->rect().contains(shown),
             qPrintable(QStringLiteral("BitBtn%1 at (%2,%3) %4x%5 in a viewport of %6x%7")
                            .arg(focus)
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(viewport->width())
                            .arg(viewport->height())));
}

SCHAKEL_WINDOW_TEST_MAIN(TestButtonInput)
#include "tst_buttoninput.moc"
