// SPDX-License-Identifier: GPL-3.0-or-later
#include "ButtonHost.h"
#include "WindowActivation.h"

#include <QApplication>
#include <QTest>

// Lays out two 20x20 buttons with a gap between them in one window, and keeps a second window
// clear of it. The press methods send input through the first window's handle and set a flag that
// the destructor reads, so Activate has to run before them to give that window a handle.
ButtonHost::ButtonHost()
    : window_(std::make_unique<QWidget>()), elsewhere_(std::make_unique<QWidget>()),
      button_(new TBitBtn(window_.get())), neighbour_(new TBitBtn(window_.get())) {
    window_->setGeometry(100, 100, 60, 30);
    elsewhere_->setGeometry(300, 100, 60, 30);
    const TFont windowFont(QStringLiteral("MS Sans Serif"), -11, clWindowText);
    for (TBitBtn *b : {button_, neighbour_}) {
        b->SetFont(windowFont);
        b->SetCaption(QStringLiteral("0"));
    }
    button_->SetBounds(0, 0, 20, 20);
    button_->SetTabOrder(0);
    neighbour_->SetBounds(30, 0, 20, 20);
    neighbour_->SetTabOrder(1);
}

// Lets go of whatever is still held, so that the next test starts with no button or
// key down in QtTest's bookkeeping.
ButtonHost::~ButtonHost() {
    if (spaceHeld_)
        QTest::keyRelease(window_->windowHandle(), Qt::Key_Space);
    if (mouseHeld_)
        QTest::mouseRelease(window_->windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
}

bool ButtonHost::Activate() { return ShowAndActivate(window_.get()); }

bool ButtonHost::ActivateElsewhere() { return ShowAndActivate(elsewhere_.get()); }

void ButtonHost::PressMouseOnButton() {
    // The button's geometry is in its parent's coordinates, and the parent is the window, so the
    // centre (9, 9) needs no mapping.
    QTest::mousePress(window_->windowHandle(), Qt::LeftButton, {}, button_->geometry().center());
    mouseHeld_ = true;
}

void ButtonHost::PressSpace() {
    QTest::keyPress(window_->windowHandle(), Qt::Key_Space);
    spaceHeld_ = true;
}
