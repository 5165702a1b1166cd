#include "TShape.h"

#include <QPainter>

#include <algorithm>

TShape::TShape(QWidget *surface) : TControl(surface) { Brush.OnChange = [this] { Invalidate(); }; }

void TShape::SetShape(TShapeType shape) {
    if (shape == shape_)
        return;
    shape_ = shape;
    Invalidate();
}

void TShape::Paint(QPainter &painter) const {
    // A square of the shorter side, centred (half the difference, rounded down, on the
    // left or top). With a one-pixel pen, Qt's outline of QRect(x, y, s-1, s-1) covers
    // columns x to x+s-1: the outermost ring of the box.
    const int side = std::min(Width(), Height());
    const QRect figure = (shape_ == TShapeType::stRectangle)
                             ? BoundsRect()
                             : QRect(Left() + (Width() - side) / 2, Top() + (Height() - side) / 2, side, side);
    if (figure.isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(ColourToQColor(clBlack), 1));
    painter.setBrush(ColourToQColor(Brush.Color()));
    const QRect outline = figure.adjusted(0, 0, -1, -1);
    if (shape_ == TShapeType::stRectangle)
        painter.drawRect(outline);
    else
        painter.drawEllipse(outline);
}
