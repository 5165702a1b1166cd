// SPDX-License-Identifier: GPL-3.0-or-later
// The five switch buttons as the test expects them to behave, worked out only from the
// input it sent and the button rules: which button has the focus, which one is held
// down, and how many clicks each one received. It never looks at the program.
//
// Mouse routing follows the windowing system: the widget under the pointer at the
// first press takes every mouse event until all buttons are up again.
#pragma once

#include "TButtonLook.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <vector>

class ButtonShadow {
public:
    static constexpr int kNone = -1;

    // `buttons`: the rectangles of BitBtn1 to BitBtn5 on the content.
    explicit ButtonShadow(std::vector<QRect> buttons);

    // The button whose rectangle holds `contentPoint`, or kNone.
    int ButtonAt(QPoint contentPoint) const;

    void WindowActivated();
    void WindowDeactivated();

    // `underPointer` is the button under the pointer (kNone for anything else);
    // `contentPoint` the pointer on the content, wherever it is.
    void MousePress(Qt::MouseButton button, int underPointer, QPoint contentPoint);
    void MouseMove(QPoint contentPoint);
    void MouseRelease(Qt::MouseButton button, QPoint contentPoint);

    // Keys reach the buttons only while the window is active.
    void KeyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat);
    void KeyRelease(int key, bool autoRepeat);

    bool Active() const { return active_; }
    int Focus() const { return focus_; }
    int Clicks(int button) const { return clicks_[Index(button)]; }
    bool Switch(int button) const { return clicks_[Index(button)] % 2 == 1; }
    TButtonState ExpectedState(int button) const;

private:
    static std::size_t Index(int button) { return static_cast<std::size_t>(button); }
    void MoveFocus(int button);
    void MoveFocusBy(int step);
    void Click(int button);

    std::vector<QRect> buttons_;
    bool active_ = false;
    int focus_ = kNone;
    Qt::MouseButtons held_;
    int grabber_ = kNone;        // button that takes the mouse while any mouse button is held
    bool grabbed_ = false;       // a press went to some widget and a button is still held
    int leftDown_ = kNone;       // button on which the left press is still held
    bool pointerInside_ = false; // ... and whether the pointer is over it
    bool spaceDown_ = false;     // Space went down on the focused button
    std::array<int, 5> clicks_{};
};
