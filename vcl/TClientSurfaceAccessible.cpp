// SPDX-License-Identifier: GPL-3.0-or-later
#include "TClientSurfaceAccessible.h"

#include "TAnnouncementAccessible.h"
#include "TClientSurface.h"

#include <algorithm>

// Joins the child widgets and the painted controls into one numbered list. The widgets keep the
// numbers Qt's base class gives them, and PaintedChildren() goes on from there; it is built anew
// at each call, so childCount, child and indexOfChild agree as long as all three use its order.
// With 3 widgets and 2 exposed controls, the controls are 3 and 4 and the notice is 5.
TClientSurfaceAccessible::TClientSurfaceAccessible(TClientSurface *surface)
    : QAccessibleWidget(surface, QAccessible::Client) {}

QAccessibleInterface *TClientSurfaceAccessible::Create(const QString &className, QObject *object) {
    auto *surface = qobject_cast<TClientSurface *>(object);
    if (className != QLatin1String(TClientSurface::staticMetaObject.className()) || !surface)
        return nullptr;
    return new TClientSurfaceAccessible(surface);
}

const TClientSurface &TClientSurfaceAccessible::Surface() const {
    return *static_cast<const TClientSurface *>(widget());
}

std::vector<QAccessibleInterface *> TClientSurfaceAccessible::PaintedChildren() const {
    std::vector<QAccessibleInterface *> children;
    // A control without an accessible object is passed over, so a place in this list is not a
    // place in Controls(), and later entries move up by one when an earlier control becomes
    // exposed.
    for (const auto &control : Surface().Controls())
        if (QAccessibleInterface *accessible = control->AccessibleInterface())
            children.push_back(accessible);
    children.push_back(Surface().Announcement());
    return children;
}

int TClientSurfaceAccessible::childCount() const {
    return QAccessibleWidget::childCount() + static_cast<int>(PaintedChildren().size());
}

QAccessibleInterface *TClientSurfaceAccessible::child(int index) const {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets)
        return QAccessibleWidget::child(index);
    const auto painted = PaintedChildren();
    // Smaller indices, negative ones included, have gone to the base class, so the difference is
    // not negative here. An index past the end gives null.
    const auto at = static_cast<std::size_t>(index - widgets);
    return at < painted.size() ? painted[at] : nullptr;
}

int TClientSurfaceAccessible::indexOfChild(const QAccessibleInterface *child) const {
    const auto painted = PaintedChildren();
    // Comparing pointers is enough because a control keeps the one object it registered. Whatever
    // is not found here is left to the base class to look up among the widgets.
    const auto found = std::find(painted.begin(), painted.end(), child);
    if (found == painted.end())
        return QAccessibleWidget::indexOfChild(child);
    return QAccessibleWidget::childCount() + static_cast<int>(found - painted.begin());
}

// The buttons lie above the painted controls, and a later control above an earlier one.
QAccessibleInterface *TClientSurfaceAccessible::childAt(int x, int y) const {
    if (QAccessibleInterface *button = QAccessibleWidget::childAt(x, y))
        return button;
    const auto painted = PaintedChildren();
    const auto hit = std::find_if(painted.rbegin(), painted.rend(),
                                  [x, y](const QAccessibleInterface *c) { return c->rect().contains(x, y); });
    return hit == painted.rend() ? nullptr : *hit;
}
