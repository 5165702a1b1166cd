// SPDX-License-Identifier: GPL-3.0-or-later
// A notice for screen readers about something that changed away from the focus: a
// reader speaks a notification when it is shown, whichever object has the focus.
#pragma once

#include <QAccessibleInterface>
#include <QString>

class QWidget;

class TAnnouncementAccessible : public QAccessibleInterface {
public:
    explicit TAnnouncementAccessible(QWidget &surface) : surface_(surface) {}

    // False when the notice already says `text`.
    bool SetText(const QString &text);

    bool isValid() const override { return true; } // deleted together with its surface
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

private:
    QWidget &surface_;
    QString text_;
};
