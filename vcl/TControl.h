// SPDX-License-Identifier: GPL-3.0-or-later
// A control that is not a window of its own (picture, shape, label): the form paints it
// in creation order, clipped to its rectangle, and a change repaints only that rectangle.
#pragma once

#include "TObject.h"

#include <QAccessible>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

class TControl : public TObject {
public:
    // `surface` is the widget that paints the control; it may be null for a control
    // painted directly (a test drawing into an image).
    explicit TControl(QWidget *surface = nullptr) : surface_(surface) {}
    ~TControl() override;

    int Left() const { return bounds_.left(); }
    int Top() const { return bounds_.top(); }
    int Width() const { return bounds_.width(); }
    int Height() const { return bounds_.height(); }
    QRect BoundsRect() const { return bounds_; }
    const QString &Name() const { return name_; }
    void SetName(const QString &name) { name_ = name; }
    void SetBounds(int left, int top, int width, int height);

    QWidget *Surface() const { return surface_; }

    // Draws the control in the surface's coordinates; the caller clips to BoundsRect().
    virtual void Paint(QPainter &painter) const = 0;

    // What a screen reader finds: a control with a role and a name is a child of its
    // surface's accessible object. A new description is told to the reader at once.
    QAccessible::Role AccessibleRole() const { return accessibleRole_; }
    void SetAccessibleRole(QAccessible::Role role);
    const QString &AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(const QString &name);
    const QString &AccessibleDescription() const { return accessibleDescription_; }
    void SetAccessibleDescription(const QString &description);
    // Null while the control has no role or no name; made once, deleted with the control.
    QAccessibleInterface *AccessibleInterface() const;

protected:
    // Marks the control's rectangle for repainting when the event loop next runs.
    void Invalidate() const;

private:
    void ExposeWhenNamed();
    void TellReader(QAccessible::Event change) const;

    QWidget *surface_;
    QRect bounds_;
    QString name_;
    QAccessible::Role accessibleRole_ = QAccessible::NoRole;
    QString accessibleName_;
    QString accessibleDescription_;
    QAccessible::Id accessibleId_ = 0;
};
