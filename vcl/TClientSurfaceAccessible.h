// SPDX-License-Identifier: GPL-3.0-or-later
// The client area as a screen reader sees it: the buttons, which are widgets, then the
// painted controls that have a name, in creation order, then the surface's notice.
#pragma once

#include <QAccessibleWidget>

#include <vector>

class TClientSurface;

class TClientSurfaceAccessible : public QAccessibleWidget {
public:
    explicit TClientSurfaceAccessible(TClientSurface *surface);

    // For QAccessible::installFactory.
    static QAccessibleInterface *Create(const QString &className, QObject *object);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    std::vector<QAccessibleInterface *> PaintedChildren() const;
    const TClientSurface &Surface() const;
};
