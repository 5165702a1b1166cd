// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLabel.h"

#include <QPainter>

// Paints a caption over a filled background, within bounds that are refitted to the text's extent
// when the caption or font is set.
TLabel::TLabel(QWidget *surface) : TControl(surface) {}

void TLabel::SetCaption(const QString &caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    AdjustSize();
}

void TLabel::SetFont(const TFont &font) {
    font_ = font;
    // Hooked up after the assignment, since a copied font brings no callback; a new colour leaves
    // the extent unchanged, so repainting is enough.
    font_.OnChange = [this] { Invalidate(); };
    AdjustSize();
}

void TLabel::AdjustSize() {
    const QSize extent = font_.TextExtent(caption_);
    SetBounds(Left(), Top(), extent.width(), extent.height());
    Invalidate();
}

void TLabel::Paint(QPainter &painter) const {
    painter.fillRect(BoundsRect(), ColourToQColor(clBtnFace));
    font_.DrawText(painter, BoundsRect().topLeft(), caption_);
}
