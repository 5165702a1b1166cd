#include "TControl.h"

#include <QWidget>

void TControl::SetBounds(int left, int top, int width, int height) {
    const QRect bounds(left, top, width, height);
    if (bounds == bounds_)
        return;
    Invalidate();
    bounds_ = bounds;
    Invalidate();
}

void TControl::Invalidate() const {
    if (surface_ && !bounds_.isEmpty())
        surface_->update(bounds_);
}
