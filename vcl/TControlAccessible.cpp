// SPDX-License-Identifier: GPL-3.0-or-later
#include "TControlAccessible.h"

#include "TControl.h"

#include <QWidget>
#include <QWindow>

// Reads each answer from the control or its surface when asked, and stores only the reference to
// the control. The surface is used without a null check, which holds because TControl registers
// this object only when it has one.
QWidget *TControlAccessible::Surface() const { return control_.Surface(); }

QString TControlAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return control_.AccessibleName();
    case QAccessible::Description:
        return control_.AccessibleDescription();
    default:
        return {};
    }
}

QRect TControlAccessible::rect() const {
    const QRect bounds = control_.BoundsRect();
    // Only the corner needs mapping: bounds at (10, 20) on a surface whose corner is at (100, 100)
    // on the screen start at (110, 120).
    return {control_.Surface()->mapToGlobal(bounds.topLeft()), bounds.size()};
}

QAccessible::Role TControlAccessible::role() const { return control_.AccessibleRole(); }

QAccessible::State TControlAccessible::state() const {
    QAccessible::State state;
    const QWidget *surface = control_.Surface();
    state.invisible = !surface->isVisible();
    // Scrolled out of the client area: there, but not on the screen.
    state.offscreen = !surface->visibleRegion().intersects(control_.BoundsRect());
    return state;
}
