// SPDX-License-Identifier: GPL-3.0-or-later
// A picture at its own size from the control's corner, clipped to the control, with the
// colour of its bottom-left pixel left undrawn so the window shows through.
//
// The picture is kept as rectangles of one colour each and drawn from them at paint
// time, so showing it decodes no image and holds no pixel buffer. At a density factor
// above 1 each picture pixel becomes a block of device pixels (TDeviceGrid).
#pragma once

#include "TControl.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <span>
#include <vector>

class TImage : public TControl {
public:
    // The picture pixels of one colour, as rectangles that neither overlap nor touch
    // another of the same colour along a whole edge.
    struct ColourRects {
        QRgb colour;
        std::span<const QRect> rects;
    };
    // A whole picture: its size, its transparent colour (which has no rectangles) and
    // its colours, lightest first, so that darker line art wins where scaled blocks meet.
    struct Drawing {
        QSize size;
        QRgb transparentColour;
        std::span<const ColourRects> colours;
    };
    // A drawing that owns its rectangles, as SplitIntoRects() makes it.
    struct OwnedDrawing {
        QSize size;
        QRgb transparentColour = 0;
        std::vector<QRgb> colours;
        std::vector<std::vector<QRect>> rects; // rects[i] has colour colours[i]
    };

    explicit TImage(QWidget *surface = nullptr);

    // The picture's pixels, its bottom-left colour as the transparent one.
    static OwnedDrawing SplitIntoRects(const QImage &picture);

    // The picture as it was set, with the transparent colour where nothing is drawn.
    QImage Picture() const;
    void SetPicture(const QImage &picture);
    // A drawing made ahead of time; it is not copied, so it must outlive the control.
    void SetDrawing(const Drawing &drawing);

    void Paint(QPainter &painter) const override;

private:
    void PaintAtDeviceScale(QPainter &painter, const QRect &painted) const;

    Drawing drawing_{};
    OwnedDrawing owned_;                  // the rectangles of a picture set as an image
    std::vector<ColourRects> ownedViews_; // drawing_.colours when it points into owned_
};
