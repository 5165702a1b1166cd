// SPDX-License-Identifier: GPL-3.0-or-later
// Where the pixels of a control land in device pixels at a density factor above 1, for
// the controls that draw their own pixels (picture, shapes): pixel p starts at device
// pixel round(p * factor) and is ceil(factor) wide. The step from one pixel to the next
// is never wider than a block, so neighbouring blocks always meet: a one-pixel line or
// outline keeps one width along its whole length and never breaks up, and at whole
// factors the blocks are the crisp enlargement of the pixels.
#pragma once

#include <QPointF>
#include <QRect>

class QPainter;

class TDeviceGrid {
public:
    // The painter's density; switches the painter to device pixels, with the origin the
    // logical point that was its origin. Save the painter's state first.
    static TDeviceGrid Enter(QPainter &painter);

    qreal Factor() const { return factor_; }
    // The device pixels that the pixels of `logical` (inclusive ranges) cover.
    QRect Cover(const QRect &logical) const;

private:
    TDeviceGrid(qreal factor, QPointF origin) : factor_(factor), origin_(origin) {}

    qreal factor_;
    QPointF origin_;
};
