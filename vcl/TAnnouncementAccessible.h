// SPDX-License-Identifier: GPL-3.0-or-later
// A notice for screen readers about something that changed away from the focus: a
// reader speaks a notification when it is shown, whichever object has the focus.
#pragma once

#include "TSurfaceChildAccessible.h"

#include <QString>

class QWidget;

class TAnnouncementAccessible : public TSurfaceChildAccessible {
public:
    explicit TAnnouncementAccessible(QWidget &surface) : surface_(surface) {}

    // False when the notice already says `text`.
    bool SetText(const QString &text);

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

protected:
    QWidget *Surface() const override { return &surface_; }

private:
    QWidget &surface_;
    QString text_;
};
