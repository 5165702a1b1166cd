// SPDX-License-Identifier: GPL-3.0-or-later
// Turns one icon design into the bytes of an .ico file that holds just that image.
#pragma once

#include "IconDesign.h"

#include <cstdint>
#include <vector>

// Layout written: the icon directory (one entry), its directory entry, then the image:
// a BITMAPINFOHEADER whose height counts the colour bitmap and the AND mask together,
// the palette (none at 24 bits per pixel), the colour bitmap and the mask, both stored
// bottom row first with every row padded to a multiple of four bytes.
std::vector<std::uint8_t> EncodeIco(const IconDesign &design);
