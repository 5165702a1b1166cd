// SPDX-License-Identifier: GPL-3.0-or-later
#include "TShape.h"

#include "TDeviceGrid.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

TShape::TShape(QWidget *surface) : TControl(surface) {
    Brush.OnChange = [this] { Invalidate(); };
}

void TShape::SetShape(TShapeType shape) {
    if (shape == shape_)
        return;
    shape_ = shape;
    Invalidate();
}

// A square of the shorter side, centred (half the difference, rounded down, on the left
// or top).
QRect TShape::Figure() const {
    if (shape_ == TShapeType::stRectangle)
        return BoundsRect();
    const int side = std::min(Width(), Height());
    return {Left() + (Width() - side) / 2, Top() + (Height() - side) / 2, side, side};
}

// With a one-pixel pen, Qt's outline of QRect(x, y, s-1, s-1) covers columns x to
// x+s-1: the outermost ring of the box.
void TShape::DrawFigure(QPainter &painter, const QRect &figure) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(ColourToQColor(clBlack), 1));
    painter.setBrush(ColourToQColor(Brush.Color()));
    const QRect outline = figure.adjusted(0, 0, -1, -1);
    if (shape_ == TShapeType::stRectangle)
        painter.drawRect(outline);
    else
        painter.drawEllipse(outline);
}

void TShape::Paint(QPainter &painter) const {
    const QRect figure = Figure();
    if (figure.isEmpty())
        return;
    const qreal factor = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    if (factor == 1.0)
        DrawFigure(painter, figure);
    else
        PaintAtDeviceScale(painter, figure);
}

// Above density 1 a one-pixel pen, scaled, loses rows of the outline where its edges fall
// between device pixels. The figure is drawn at its own pixel size instead and each of
// its pixels becomes a block of device pixels, as the picture's pixels do, so the outline
// stays closed and as wide as the wires it lies on. Runs of one colour along a row are
// filled at once.
void TShape::PaintAtDeviceScale(QPainter &painter, const QRect &figure) const {
    QImage pixels(figure.size(), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    {
        QPainter own(&pixels);
        DrawFigure(own, QRect(QPoint(0, 0), figure.size()));
    }
    painter.save();
    const TDeviceGrid grid = TDeviceGrid::Enter(painter);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width();) {
            int end = x + 1;
            while (end < pixels.width() && row[end] == row[x])
                ++end;
            if (qAlpha(row[x]) != 0)
                painter.fillRect(grid.Cover(QRect(figure.left() + x, figure.top() + y, end - x, 1)),
                                 QColor::fromRgba(row[x]));
            x = end;
        }
    }
    painter.restore();
}
