// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAnnouncementAccessible.h"

#include <QWidget>
#include <QWindow>

bool TAnnouncementAccessible::SetText(const QString &text) {
    if (text == text_)
        return false;
    text_ = text;
    return true;
}

// No area of its own: nothing on the screen is the notice, and no point leads to it.
QRect TAnnouncementAccessible::rect() const { return {surface_.mapToGlobal(QPoint(0, 0)), QSize(0, 0)}; }

QAccessible::State TAnnouncementAccessible::state() const {
    QAccessible::State state;
    state.invisible = text_.isEmpty() || !surface_.isVisible();
    return state;
}
