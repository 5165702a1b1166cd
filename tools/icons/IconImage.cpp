// SPDX-License-Identifier: GPL-3.0-or-later
#include "IconImage.h"

// Looks up the ink of each symbol and writes one pixel for it; qRgb gives opaque inks alpha 255,
// while a clear ink becomes 0, alpha included.
QImage IconImage(const IconDesign &design) {
    QImage image(design.width(), design.height(), QImage::Format_ARGB32);
    for (int y = 0; y < design.height(); ++y)
        for (int x = 0; x < design.width(); ++x) {
            const Ink *ink = design.inkOf(design.rows[std::size_t(y)][std::size_t(x)]);
            image.setPixel(x, y,
                           ink->opaque ? qRgb(ink->colour.red, ink->colour.green, ink->colour.blue) : 0U);
        }
    return image;
}
