// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoakInput.h"

#include <QMetaEnum>

#include <algorithm>

namespace {

// Turns a stream of seeded random numbers into plausible user input, one SoakEvent per call of
// Next. Next draws a percentage, picks a kind of event and hands over to the method that fills it
// in. Those methods share a small model of the user: which buttons and keys are down, where the
// first button went down and whether the window is active. The model is updated as events are
// made, not as they are delivered, so the caller has to play each event in order. Positions are
// worked out afresh from the SoakView passed in.
constexpr std::size_t kMostKeysHeld = 3;

// Each name ends in "+", so a key name can follow directly: Shift and Keypad with Key_Enter read
// "Shift+Keypad+Key_Enter".
QString ModifierNames(Qt::KeyboardModifiers modifiers) {
    QString names;
    if (modifiers.testFlag(Qt::ShiftModifier))
        names += QStringLiteral("Shift+");
    if (modifiers.testFlag(Qt::ControlModifier))
        names += QStringLiteral("Ctrl+");
    if (modifiers.testFlag(Qt::AltModifier))
        names += QStringLiteral("Alt+");
    if (modifiers.testFlag(Qt::KeypadModifier))
        names += QStringLiteral("Keypad+");
    return names;
}

QString KeyName(int key) {
    const char *name = QMetaEnum::fromType<Qt::Key>().valueToKey(key);
    // valueToKey returns null for a number that is not in Qt::Key; such a key is shown as its
    // number.
    return name ? QString::fromLatin1(name) : QString::number(key);
}

QString PointText(QPoint p) { return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()); }

QString ButtonName(Qt::MouseButton button) {
    return button == Qt::LeftButton ? QStringLiteral("left") : QStringLiteral("right");
}

} // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new kind without a text here.
QString SoakEvent::Describe() const {
    const QString activate = reactivateFirst ? QStringLiteral(" (activating the window)") : QString();
    switch (kind) {
    case Kind::MousePress:
        return QStringLiteral("press %1 at %2%3").arg(ButtonName(button), PointText(windowPoint), activate);
    case Kind::MouseRelease:
        return QStringLiteral("release %1 at %2").arg(ButtonName(button), PointText(windowPoint));
    case Kind::MouseMove:
        return QStringLiteral("move to %1").arg(PointText(windowPoint));
    case Kind::DoubleClick:
        return QStringLiteral("double click %1 at %2%3")
            .arg(ButtonName(button), PointText(windowPoint), activate);
    case Kind::KeyPress:
        return QStringLiteral("key press %1%2").arg(ModifierNames(modifiers), KeyName(key));
    case Kind::KeyRepeat:
        return QStringLiteral("key repeat %1%2").arg(ModifierNames(modifiers), KeyName(key));
    case Kind::KeyRelease:
        return QStringLiteral("key release %1%2").arg(ModifierNames(modifiers), KeyName(key));
    case Kind::Deactivate:
        return QStringLiteral("switch to another window");
    case Kind::Reactivate:
        return QStringLiteral("switch back to the window");
    case Kind::Resize:
        return QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height());
    case Kind::ScrollBar:
        // The action appears as its Qt number: SliderPageStepAdd on the horizontal bar gives
        // "horizontal scroll bar action 3".
        return QStringLiteral("%1 scroll bar action %2")
            .arg(orientation == Qt::Horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical"))
            .arg(int(scrollAction));
    case Kind::Wheel:
        return QStringLiteral("wheel %1 at %2").arg(wheelDelta).arg(PointText(windowPoint));
    }
    return QStringLiteral("?");
}

// AimedPoint picks from the buttons, shapes and labels without checking, so each list needs at
// least one rectangle, and every rectangle, the picture included, must be at least one pixel wide
// and high.
SoakInput::SoakInput(unsigned seed, SoakTargets targets) : random_(seed), targets_(std::move(targets)) {}

// Both ends are included and low must not exceed high. The distribution is made anew for each
// call, so random_ alone carries the state of the stream; one extra draw anywhere changes all that
// follows for a given seed.
int SoakInput::Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

// The list must not be empty: the upper bound would become -1, below the lower one. The result
// refers into the list and lasts only as long as that element stays in place.
template <class T> const T &SoakInput::OneOf(const std::vector<T> &items) {
    return items[static_cast<std::size_t>(Between(0, static_cast<int>(items.size()) - 1))];
}

SoakEvent SoakInput::Next(const SoakView &view) {
    // The percentage is drawn only while the window is inactive. In the other 60 of 100 cases the
    // stream goes on without switching back, so keys, resizes and scrolling also occur while
    // inactive.
    if (!active_ && Percent() < 40) {
        active_ = true;
        return {.kind = SoakEvent::Kind::Reactivate};
    }
    const bool mouseHeld = heldButtons_ != Qt::NoButton;
    const int roll = Percent();
    // The limits are cumulative: 20 of 100 rolls land here, the next 18 in the branch below, and
    // so on. With both buttons down there is nothing left to press, so a release takes its place.
    if (roll < 20)
        return (heldButtons_ == (Qt::LeftButton | Qt::RightButton)) ? MouseRelease(view) : MousePress(view);
    if (roll < 38)
        return mouseHeld ? MouseRelease(view) : MouseMove(view);
    if (roll < 46)
        return MouseMove(view);
    if (roll < 51)
        return mouseHeld ? MouseRelease(view) : DoubleClick(view);
    if (roll < 75)
        return KeyPress();
    // KeyRepeat and KeyRelease pick from heldKeys_ and need at least one entry, hence the fallback
    // to a new key press here and below.
    if (roll < 80)
        return heldKeys_.empty() ? KeyPress() : KeyRepeat();
    if (roll < 91)
        return heldKeys_.empty() ? KeyPress() : KeyRelease();
    // When the window is already inactive, a roll of 91 falls through to Resize. Held buttons and
    // keys stay recorded across the switch.
    if (roll < 92 && active_) {
        active_ = false;
        return {.kind = SoakEvent::Kind::Deactivate};
    }
    if (roll < 95)
        return Resize();
    if (roll < 98)
        return ScrollBar();
    return Wheel(view);
}

SoakEvent SoakInput::MousePress(const SoakView &view) {
    SoakEvent event{.kind = SoakEvent::Kind::MousePress};
    // Only the first button down sets lastPress_ and pressOnContent_. A button that joins later
    // leaves them alone, so they keep describing the press that began the hold.
    if (heldButtons_ == Qt::NoButton) {
        event.button = Percent() < 75 ? Qt::LeftButton : Qt::RightButton;
        event.windowPoint = PressPoint(event.button, view);
        // Read active_ before setting it: the event must record that the window was inactive when
        // the press came.
        event.reactivateFirst = !active_;
        active_ = true;
        lastPress_ = event.windowPoint;
        pressOnContent_ = view.viewport.contains(lastPress_);
    } else {
        // The other button joins in while one is held; not the right one on a scroll
        // bar, whose menu would wait for a person.
        event.button = heldButtons_.testFlag(Qt::LeftButton) ? Qt::RightButton : Qt::LeftButton;
        // This returns before heldButtons_ is changed, so the replaced press leaves no trace in
        // the model.
        if (event.button == Qt::RightButton && !pressOnContent_)
            return MouseMove(view);
        event.windowPoint = PointWhileHeld(view);
    }
    heldButtons_ |= event.button;
    return event;
}

// Needs at least one button down, which Next checks. With both down either may go first, and the
// other stays held.
SoakEvent SoakInput::MouseRelease(const SoakView &view) {
    SoakEvent event{.kind = SoakEvent::Kind::MouseRelease};
    const bool both = heldButtons_ == (Qt::LeftButton | Qt::RightButton);
    event.button = both ? (Percent() < 50 ? Qt::LeftButton : Qt::RightButton)
                        : (heldButtons_.testFlag(Qt::LeftButton) ? Qt::LeftButton : Qt::RightButton);
    event.windowPoint = PointWhileHeld(view);
    heldButtons_ &= ~event.button;
    return event;
}

SoakEvent SoakInput::MouseMove(const SoakView &view) {
    return {.kind = SoakEvent::Kind::MouseMove,
            .windowPoint = heldButtons_ != Qt::NoButton ? PointWhileHeld(view) : AimedPoint(view)};
}

// Made only while no button is held. It records no held button, so for the rest of the stream the
// button counts as up again.
SoakEvent SoakInput::DoubleClick(const SoakView &view) {
    SoakEvent event{.kind = SoakEvent::Kind::DoubleClick, .reactivateFirst = !active_};
    event.button = Percent() < 80 ? Qt::LeftButton : Qt::RightButton;
    event.windowPoint = PressPoint(event.button, view);
    active_ = true;
    return event;
}

// Keys pressed while another window is active reach that window, not this one.
SoakEvent SoakInput::KeyPress() {
    SoakEvent event{.kind = SoakEvent::Kind::KeyPress};
    ChooseKey(event);
    // A key that is already down cannot be pressed again, so choosing it a second time becomes a
    // repeat. This keeps each key in heldKeys_ at most once.
    const auto held = std::find_if(heldKeys_.begin(), heldKeys_.end(),
                                   [&](const HeldKey &k) { return k.key == event.key; });
    if (held != heldKeys_.end()) {
        event.kind = SoakEvent::Kind::KeyRepeat;
    } else if (heldKeys_.size() >= kMostKeysHeld) {
        // With three keys down, a fourth is dropped and one of the held keys is released instead.
        return KeyRelease();
    } else {
        heldKeys_.push_back({event.key, event.text});
    }
    // Comes after the push_back, so a press of Alt itself already carries AltModifier, as does
    // each key pressed while Alt is down.
    event.modifiers |= HeldModifiers();
    return event;
}

SoakEvent SoakInput::KeyRepeat() {
    const HeldKey &held = OneOf(heldKeys_);
    return {
        .kind = SoakEvent::Kind::KeyRepeat, .key = held.key, .modifiers = HeldModifiers(), .text = held.text};
}

SoakEvent SoakInput::KeyRelease() {
    const auto index = static_cast<std::size_t>(Between(0, static_cast<int>(heldKeys_.size()) - 1));
    // A copy, not a reference, because the erase below removes the element. Erasing before
    // HeldModifiers is called means that the release of Alt no longer carries AltModifier.
    const HeldKey held = heldKeys_[index];
    heldKeys_.erase(heldKeys_.begin() + static_cast<std::ptrdiff_t>(index));
    return {.kind = SoakEvent::Kind::KeyRelease,
            .key = held.key,
            .modifiers = HeldModifiers(),
            .text = held.text};
}

// Alt is the only modifier that is held as a key of its own; Shift and Ctrl merely accompany a
// single press from ChooseKey.
Qt::KeyboardModifiers SoakInput::HeldModifiers() const {
    const bool alt = std::any_of(heldKeys_.begin(), heldKeys_.end(),
                                 [](const HeldKey &k) { return k.key == Qt::Key_Alt; });
    return alt ? Qt::AltModifier : Qt::NoModifier;
}

// The keys a learner reaches for, each with the modifiers that come with it.
void SoakInput::ChooseKey(SoakEvent &event) {
    const int roll = Percent();
    const int mod = Percent();
    const Qt::KeyboardModifiers usual = mod < 70   ? Qt::NoModifier
                                        : mod < 80 ? Qt::ShiftModifier
                                        : mod < 90 ? Qt::ControlModifier
                                                   : Qt::AltModifier;
    if (roll < 16) { // Tab, Shift+Tab (which the keyboard sends as Backtab), Ctrl+Tab, Alt+Tab
        event.key = usual.testFlag(Qt::ShiftModifier) ? Qt::Key_Backtab : Qt::Key_Tab;
        event.modifiers = usual;
        if (Percent() < 8)
            event.modifiers |= Qt::ControlModifier | Qt::ShiftModifier;
        event.text = QStringLiteral("\t");
    } else if (roll < 32) {
        static const std::vector<int> arrows = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        event.key = OneOf(arrows);
        event.modifiers = usual | Qt::KeypadModifier;
    } else if (roll < 48) { // Enter on the main keyboard or the keypad
        const bool keypad = Percent() < 25;
        event.key = keypad ? Qt::Key_Enter : Qt::Key_Return;
        event.modifiers = usual | (keypad ? Qt::KeypadModifier : Qt::NoModifier);
        event.text = QStringLiteral("\r");
    } else if (roll < 64) {
        event.key = Qt::Key_Space;
        event.modifiers = usual;
        event.text = QStringLiteral(" ");
    } else if (roll < 69) {
        event.key = Qt::Key_Escape;
        event.modifiers = usual;
        event.text = QStringLiteral("\x1b");
    } else if (roll < 73) {
        // Alt alone gets no text and ignores the modifier drawn above; KeyPress adds AltModifier
        // once the key is held.
        event.key = Qt::Key_Alt;
    } else if (roll < 87) {
        const int letter = Between(0, 25);
        event.key = Qt::Key_A + letter;
        event.modifiers = usual;
        // Letters with Ctrl or Alt carry no text. Otherwise letter 2 gives Key_C with "c", or "C"
        // with Shift.
        if (!usual.testFlag(Qt::ControlModifier) && !usual.testFlag(Qt::AltModifier))
            event.text = QString(QChar(char16_t((usual.testFlag(Qt::ShiftModifier) ? u'A' : u'a') + letter)));
    } else {
        const int digit = Between(0, 9);
        event.key = Qt::Key_0 + digit;
        event.modifiers = usual;
        event.text = QString(QChar(char16_t(u'0' + digit)));
    }
}

SoakEvent SoakInput::Resize() {
    // The first four sizes are all the pairs of 916 or 917 with 561 or 562. The random branch has
    // 1281 widths and 851 heights, so it would hit a given size about once in a million draws.
    static const std::vector<QSize> edges = {{917, 562}, {916, 562}, {917, 561}, {916, 561},
                                             {918, 563}, {917, 400}, {600, 562}, {999, 675}};
    const QSize size = Percent() < 25 ? OneOf(edges) : QSize(Between(120, 1400), Between(100, 950));
    return {.kind = SoakEvent::Kind::Resize, .size = size};
}

SoakEvent SoakInput::ScrollBar() {
    // SliderMove is left out, as the event has no field for a slider position.
    static const std::vector<QAbstractSlider::SliderAction> actions = {
        QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
        QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
        QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum,
    };
    return {.kind = SoakEvent::Kind::ScrollBar,
            .orientation = Percent() < 50 ? Qt::Horizontal : Qt::Vertical,
            .scrollAction = OneOf(actions)};
}

// A delta of 120 is one notch of a common wheel: Qt counts in eighths of a degree, and a notch is
// 15 degrees.
SoakEvent SoakInput::Wheel(const SoakView &view) {
    return {.kind = SoakEvent::Kind::Wheel,
            .windowPoint = AnywhereInWindow(view),
            .modifiers = Percent() < 20 ? Qt::AltModifier : Qt::NoModifier, // Alt turns the wheel sideways
            .wheelDelta = Percent() < 50 ? 120 : -120};
}

QPoint SoakInput::AimedPoint(const SoakView &view) {
    const int roll = Percent();
    QPoint content;
    if (roll < 35)
        content = PointIn(OneOf(targets_.buttons).adjusted(-1, -1, 1, 1)); // and just beside them
    else if (roll < 50)
        content = PointIn(OneOf(targets_.shapes));
    else if (roll < 58)
        content = PointIn(OneOf(targets_.labels));
    else if (roll < 72)
        content = PointIn(targets_.picture);
    else if (roll < 80)
        content = QPoint(Between(0, 1100), Between(0, 700)); // the bare window around the picture too
    else
        return AnywhereInWindow(view); // scroll bars included
    // Targets are in content coordinates. With the viewport's corner at (0,0) and a scroll of
    // (100,50), content point (300,200) lies at (200,150) in the window.
    const QPoint inWindow = view.viewport.topLeft() + content - view.scroll;
    // A target may be scrolled out of sight, in which case any point of the window will do. The
    // test is against the whole window, so the result can still lie outside the viewport;
    // PressPoint checks for that.
    return QRect(QPoint(0, 0), view.window).contains(inWindow) ? inWindow : AnywhereInWindow(view);
}

// The right button opens the scroll bars' own menu, which waits for a person: it
// stays on the content.
QPoint SoakInput::PressPoint(Qt::MouseButton button, const SoakView &view) {
    const QPoint point = AimedPoint(view);
    if (button == Qt::LeftButton || view.viewport.contains(point))
        return point;
    return PointIn(view.viewport);
}

// While a mouse button is held the pointer may leave the pressed control and even the
// window; the control that took the press still gets the events.
QPoint SoakInput::PointWhileHeld(const SoakView &view) {
    const int roll = Percent();
    // Small steps around the first press, for a slightly unsteady hand. The result is not clipped,
    // so near an edge it may fall outside the window.
    if (roll < 45)
        return lastPress_ + QPoint(Between(-12, 12), Between(-12, 12));
    if (roll < 85)
        return AimedPoint(view);
    // Up to 40 pixels beyond each side: a window 900 wide gives x from -40 to 940.
    return QPoint(Between(-40, view.window.width() + 40), Between(-40, view.window.height() + 40));
}

QPoint SoakInput::AnywhereInWindow(const SoakView &view) {
    return QPoint(Between(0, view.window.width() - 1), Between(0, view.window.height() - 1));
}

// QRect::right() is left + width - 1, so with both ends included every pixel can be drawn and none
// outside. An empty rectangle would put the upper bound below the lower one.
QPoint SoakInput::PointIn(const QRect &rect) {
    return QPoint(Between(rect.left(), rect.right()), Between(rect.top(), rect.bottom()));
}
