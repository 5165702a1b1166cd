// SPDX-License-Identifier: GPL-3.0-or-later
// A small window with two switch buttons and a second window to switch to: enough to
// bring one button into each of its four states by real focus, key and mouse input.
#pragma once

#include "TBitBtn.h"

#include <QWidget>

#include <memory>

class ButtonHost {
public:
    ButtonHost();
    ~ButtonHost();

    // The button under test, at the window's corner; the other one takes the focus away.
    TBitBtn &Button() const { return *button_; }
    TBitBtn &Neighbour() const { return *neighbour_; }

    [[nodiscard]] bool Activate();
    [[nodiscard]] bool ActivateElsewhere();
    void PressMouseOnButton();
    void PressSpace();

private:
    std::unique_ptr<QWidget> window_;
    std::unique_ptr<QWidget> elsewhere_;
    TBitBtn *button_;
    TBitBtn *neighbour_;
    bool mouseHeld_ = false;
    bool spaceHeld_ = false;
};
