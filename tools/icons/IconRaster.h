// SPDX-License-Identifier: GPL-3.0-or-later
// One icon design drawn at a given square size, as straight (not premultiplied) RGBA.
#pragma once

#include "IconDesign.h"

#include <cstdint>
#include <vector>

struct IconRaster {
    int size = 0;
    std::vector<std::uint8_t> rgba; // size * size pixels, top row first, 4 bytes each
};

// Each symbol of the rows is a square cell of the artwork; a pixel of the result gets
// the colour of the cells it covers, weighted by the area it covers of each (clear cells
// add no colour, only their share of transparency). At whole multiples of the design's
// size every pixel lies in one cell, so the artwork's edges stay hard. The design must
// be square.
IconRaster RenderIcon(const IconDesign &design, int size);
