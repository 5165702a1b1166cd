// SPDX-License-Identifier: GPL-3.0-or-later
// A rectangle or circle with a one-pixel black outline and a solid fill.
#pragma once

#include "TBrush.h"
#include "TControl.h"

enum class TShapeType { stRectangle, stCircle };

class TShape : public TControl {
public:
    explicit TShape(QWidget *surface = nullptr);

    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType shape);

    TBrush Brush;

    void Paint(QPainter &painter) const override;

private:
    QRect Figure() const;
    void DrawFigure(QPainter &painter, const QRect &figure) const;
    void PaintAtDeviceScale(QPainter &painter, const QRect &figure) const;

    TShapeType shape_ = TShapeType::stRectangle;
};
