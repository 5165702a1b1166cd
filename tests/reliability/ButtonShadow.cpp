// SPDX-License-Identifier: GPL-3.0-or-later
#include "ButtonShadow.h"

#include <utility>

ButtonShadow::ButtonShadow(std::vector<QRect> buttons) : buttons_(std::move(buttons)) {}

int ButtonShadow::ButtonAt(QPoint contentPoint) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i].contains(contentPoint))
            return static_cast<int>(i);
    return kNone;
}

void ButtonShadow::WindowActivated() {
    active_ = true;
    if (focus_ == kNone)
        focus_ = 0; // the first button in Tab order
}

// The focused button loses the keyboard focus to the other window: a press on it ends.
void ButtonShadow::WindowDeactivated() {
    active_ = false;
    leftDown_ = kNone;
    spaceDown_ = false;
}

void ButtonShadow::MousePress(Qt::MouseButton button, int underPointer, QPoint contentPoint) {
    if (!grabbed_) {
        grabbed_ = true;
        grabber_ = underPointer;
    }
    held_ |= button;
    // The right button does nothing on a button, and a left press counts only on the
    // button: not one elsewhere that reaches it because another button is held on it.
    if (button != Qt::LeftButton || grabber_ == kNone || !buttons_[Index(grabber_)].contains(contentPoint))
        return;
    MoveFocus(grabber_);
    leftDown_ = grabber_;
    pointerInside_ = true;
}

void ButtonShadow::MouseMove(QPoint contentPoint) {
    if (leftDown_ != kNone)
        pointerInside_ = buttons_[Index(leftDown_)].contains(contentPoint);
}

void ButtonShadow::MouseRelease(Qt::MouseButton button, QPoint contentPoint) {
    held_ &= ~button;
    if (button == Qt::LeftButton && leftDown_ != kNone) {
        const int pressed = leftDown_;
        leftDown_ = kNone;
        if (buttons_[Index(pressed)].contains(contentPoint))
            Click(pressed);
    }
    if (!held_) {
        grabbed_ = false;
        grabber_ = kNone;
    }
}

void ButtonShadow::KeyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    if (!active_ || focus_ == kNone)
        return;
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    switch (key) {
    case Qt::Key_Tab:
        if (!ctrl && !alt)
            MoveFocusBy(shift ? -1 : 1);
        break;
    case Qt::Key_Backtab:
        if (!ctrl && !alt)
            MoveFocusBy(-1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (!alt)
            MoveFocusBy(1);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (!alt)
            MoveFocusBy(-1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!shift && !ctrl && !alt)
            Click(focus_); // on every automatic repeat too
        break;
    case Qt::Key_Space:
        if (!autoRepeat && !alt)
            spaceDown_ = true;
        break;
    default:
        break;
    }
}

void ButtonShadow::KeyRelease(int key, bool autoRepeat) {
    if (!active_ || key != Qt::Key_Space || autoRepeat || !spaceDown_)
        return;
    spaceDown_ = false;
    Click(focus_);
}

TButtonState ButtonShadow::ExpectedState(int button) const {
    const bool focused = button == focus_;
    if ((focused && spaceDown_) || (button == leftDown_ && pointerInside_))
        return TButtonState::Pressed;
    if (focused)
        return active_ ? TButtonState::Focused : TButtonState::InactiveFocused;
    return TButtonState::Normal;
}

// A button that loses the focus ends any press on it.
void ButtonShadow::MoveFocus(int button) {
    if (button == focus_)
        return;
    leftDown_ = kNone;
    spaceDown_ = false;
    focus_ = button;
}

void ButtonShadow::MoveFocusBy(int step) {
    const int count = static_cast<int>(buttons_.size());
    MoveFocus((focus_ + step + count) % count);
}

void ButtonShadow::Click(int button) { ++clicks_[Index(button)]; }
