// SPDX-License-Identifier: GPL-3.0-or-later
#include "TControl.h"

#include "TControlAccessible.h"

#include <QWidget>

// Keeps a painted control's rectangle and accessible texts, and passes changes on to the surface
// and the screen reader. The accessible object is registered once, as soon as surface, role and
// name are all present, whichever of role and name is set last. It holds a reference to the
// control, so the destructor deletes it.
TControl::~TControl() {
    if (accessibleId_)
        QAccessible::deleteAccessibleInterface(accessibleId_);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    const QRect bounds(left, top, width, height);
    if (bounds == bounds_)
        return;
    // Called on both sides of the assignment because it marks whatever bounds_ holds: first the
    // place the control leaves, then the one it takes.
    Invalidate();
    bounds_ = bounds;
    Invalidate();
}

void TControl::Invalidate() const {
    if (surface_ && !bounds_.isEmpty())
        surface_->update(bounds_);
}

void TControl::SetAccessibleRole(QAccessible::Role role) {
    accessibleRole_ = role;
    ExposeWhenNamed();
}

void TControl::SetAccessibleName(const QString &name) {
    if (name == accessibleName_)
        return;
    accessibleName_ = name;
    // Has to come before TellReader, which does nothing without an accessible object; so the name
    // that first exposes the control is told as well.
    ExposeWhenNamed();
    TellReader(QAccessible::NameChanged);
}

void TControl::SetAccessibleDescription(const QString &description) {
    if (description == accessibleDescription_)
        return;
    accessibleDescription_ = description;
    TellReader(QAccessible::DescriptionChanged);
}

QAccessibleInterface *TControl::AccessibleInterface() const {
    return accessibleId_ ? QAccessible::accessibleInterface(accessibleId_) : nullptr;
}

void TControl::ExposeWhenNamed() {
    if (accessibleId_ || !surface_ || accessibleRole_ == QAccessible::NoRole || accessibleName_.isEmpty())
        return;
    accessibleId_ = QAccessible::registerAccessibleInterface(new TControlAccessible(*this));
}

void TControl::TellReader(QAccessible::Event change) const {
    if (QAccessibleInterface *accessible = AccessibleInterface()) {
        QAccessibleEvent event(accessible, change);
        QAccessible::updateAccessibility(&event);
    }
}
