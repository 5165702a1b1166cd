// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader sees of a control that is not a window: its role, name and
// description, its rectangle on the screen, and whether its surface is shown.
#pragma once

#include <QAccessibleInterface>

class TControl;

class TControlAccessible : public QAccessibleInterface {
public:
    explicit TControlAccessible(const TControl &control) : control_(control) {}

    bool isValid() const override { return true; } // deleted together with its control
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    const TControl &control_;
};
