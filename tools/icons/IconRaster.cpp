// SPDX-License-Identifier: GPL-3.0-or-later
#include "IconRaster.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Length shared by [a, a + aLength) and [b, b + bLength).
long overlap(long a, long aLength, long b, long bLength) {
    // Disjoint ranges give a negative difference, which the clamp turns into 0. For [32, 64) and
    // [0, 48) the result is 48 - 32 = 16.
    return std::max(0L, std::min(a + aLength, b + bLength) - std::max(a, b));
}

struct Sum {
    long red = 0, green = 0, blue = 0, alpha = 0; // colours weighted by area times opacity
};

// In units where a cell is `size` long and a pixel `cells` long, so both are whole numbers.
Sum coveredCells(const IconDesign &design, int size, int x, int y) {
    // The width serves for both axes, which holds only because RenderIcon rejects designs that are
    // not square.
    const long cells = design.width();
    Sum sum;
    for (int row = 0; row < design.height(); ++row) {
        // With 32 cells drawn at size 48, pixel 1 spans [32, 64) and cell 0 spans [0, 48), so they
        // share 16 units; cell 1 supplies the other 16.
        const long dy = overlap(long{y} * cells, cells, long{row} * size, size);
        if (dy == 0)
            continue;
        for (int column = 0; column < design.width(); ++column) {
            const long dx = overlap(long{x} * cells, cells, long{column} * size, size);
            const Ink *ink =
                design.inkOf(design.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
            if (dx == 0 || !ink->opaque)
                continue;
            // Over a fully opaque pixel these weights add up to cells * cells, the pixelArea that
            // RenderIcon divides by.
            const long weight = dx * dy;
            sum.red += weight * ink->colour.red;
            sum.green += weight * ink->colour.green;
            sum.blue += weight * ink->colour.blue;
            sum.alpha += weight;
        }
    }
    return sum;
}

std::uint8_t rounded(long numerator, long denominator) {
    // Adding half the denominator rounds to the nearest value instead of down. The denominator
    // must be positive.
    return static_cast<std::uint8_t>((numerator + denominator / 2) / denominator);
}

} // namespace

IconRaster RenderIcon(const IconDesign &design, int size) {
    if (design.width() != design.height() || size < 1)
        throw std::invalid_argument("RenderIcon: a square design and a positive size are needed");
    IconRaster raster{
        size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4)};
    const long pixelArea = long{design.width()} * design.width();
    auto out = raster.rgba.begin();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Sum sum = coveredCells(design, size, x, y);
            // Colour is divided by the opaque area alone, so a pixel half red (255) and half clear
            // keeps red 255 and gets alpha 128. With no opaque area the division would be by zero,
            // and the bytes keep the 0 the vector gave them.
            if (sum.alpha > 0) {
                out[0] = rounded(sum.red, sum.alpha);
                out[1] = rounded(sum.green, sum.alpha);
                out[2] = rounded(sum.blue, sum.alpha);
            }
            out[3] = rounded(255 * sum.alpha, pixelArea);
            out += 4;
        }
    }
    return raster;
}
