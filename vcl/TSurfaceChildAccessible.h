// SPDX-License-Identifier: GPL-3.0-or-later
// What every object a screen reader finds inside the client surface, and that is not a
// widget, has in common: no children, no Qt object behind it, text that is not edited,
// and the surface as its parent and window. It lives as long as what it describes.
#pragma once

#include <QAccessibleInterface>

class QWidget;

class TSurfaceChildAccessible : public QAccessibleInterface {
public:
    bool isValid() const override { return true; } // deleted together with what it describes
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

protected:
    // The client surface that paints what this object describes.
    virtual QWidget *Surface() const = 0;
};
