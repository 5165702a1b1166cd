// A control that is not a window of its own (picture, shape, label): the form paints it
// in creation order, clipped to its rectangle, and a change repaints only that rectangle.
#pragma once

#include "TObject.h"

#include <QRect>
#include <QString>

class QPainter;
class QWidget;

class TControl : public TObject {
public:
    // `surface` is the widget that paints the control; it may be null for a control
    // painted directly (a test drawing into an image).
    explicit TControl(QWidget *surface = nullptr) : surface_(surface) {}

    int Left() const { return bounds_.left(); }
    int Top() const { return bounds_.top(); }
    int Width() const { return bounds_.width(); }
    int Height() const { return bounds_.height(); }
    QRect BoundsRect() const { return bounds_; }
    const QString &Name() const { return name_; }
    void SetName(const QString &name) { name_ = name; }
    void SetBounds(int left, int top, int width, int height);

    // Draws the control in the surface's coordinates; the caller clips to BoundsRect().
    virtual void Paint(QPainter &painter) const = 0;

protected:
    // Marks the control's rectangle for repainting when the event loop next runs.
    void Invalidate() const;

private:
    QWidget *surface_;
    QRect bounds_;
    QString name_;
};
