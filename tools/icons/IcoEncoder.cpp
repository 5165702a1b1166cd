// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcoEncoder.h"

#include <cstddef>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kIconDirectorySize = 6;
constexpr std::uint32_t kDirectoryEntrySize = 16;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint16_t kIconResourceType = 1;

void appendLittleEndian(Bytes &out, std::uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void append16(Bytes &out, std::uint32_t value) { appendLittleEndian(out, value, 2); }
void append32(Bytes &out, std::uint32_t value) { appendLittleEndian(out, value, 4); }

// Values of `bits` bits each, the first in the highest bits of the first byte, padded
// with zero bits to whole bytes and with zero bytes to a multiple of four bytes.
Bytes packRow(const Bytes &values, int bits) {
    Bytes row;
    unsigned accumulator = 0;
    int pending = 0;
    for (std::uint8_t value : values) {
        accumulator = (accumulator << bits) | value;
        pending += bits;
        if (pending == 8) {
            row.push_back(static_cast<std::uint8_t>(accumulator));
            accumulator = 0;
            pending = 0;
        }
    }
    if (pending > 0)
        row.push_back(static_cast<std::uint8_t>(accumulator << (8 - pending)));
    while (row.size() % 4 != 0)
        row.push_back(0);
    return row;
}

// True colour is stored blue, green, red; paletted colour as the palette index.
Bytes colourValues(const IconDesign &design, std::string_view row) {
    Bytes values;
    for (char symbol : row) {
        const Rgb colour = design.inkOf(symbol)->colour;
        if (design.hasPalette()) {
            values.push_back(static_cast<std::uint8_t>(design.paletteIndexOf(colour)));
        } else {
            values.push_back(colour.blue);
            values.push_back(colour.green);
            values.push_back(colour.red);
        }
    }
    return values;
}

// A set mask bit lets the desktop show through.
Bytes maskValues(const IconDesign &design, std::string_view row) {
    Bytes values;
    for (char symbol : row)
        values.push_back(design.inkOf(symbol)->opaque ? 0 : 1);
    return values;
}

// A true-colour pixel is three 8-bit values, blue, green and red.
int colourValueBits(const IconDesign &design) { return design.hasPalette() ? design.bitsPerPixel : 8; }

using RowValues = Bytes (*)(const IconDesign &, std::string_view);

// Both bitmaps of a .ico image run from the bottom row up.
Bytes bottomUpBitmap(const IconDesign &design, RowValues valuesOf, int bits) {
    Bytes bitmap;
    for (auto row = design.rows.rbegin(); row != design.rows.rend(); ++row) {
        const Bytes packed = packRow(valuesOf(design, *row), bits);
        bitmap.insert(bitmap.end(), packed.begin(), packed.end());
    }
    return bitmap;
}

void appendIconDirectory(Bytes &out) {
    append16(out, 0); // reserved
    append16(out, kIconResourceType);
    append16(out, 1); // image count
}

// Width and height 256 are stored as 0, and so is the colour count of a true-colour image.
void appendDirectoryEntry(Bytes &out, const IconDesign &design, std::uint32_t imageSize) {
    out.push_back(static_cast<std::uint8_t>(design.width()));
    out.push_back(static_cast<std::uint8_t>(design.height()));
    out.push_back(static_cast<std::uint8_t>(design.palette.size()));
    out.push_back(0); // reserved
    append16(out, 1); // colour planes
    append16(out, design.bitsPerPixel);
    append32(out, imageSize);
    append32(out, kIconDirectorySize + kDirectoryEntrySize);
}

void appendInfoHeader(Bytes &out, const IconDesign &design, std::uint32_t bitmapsSize) {
    append32(out, kInfoHeaderSize);
    append32(out, static_cast<std::uint32_t>(design.width()));
    append32(out, static_cast<std::uint32_t>(2 * design.height())); // colour bitmap + mask
    append16(out, 1);                                               // colour planes
    append16(out, design.bitsPerPixel);
    append32(out, 0); // BI_RGB, uncompressed
    append32(out, bitmapsSize);
    append32(out, 0); // horizontal resolution, unused in icons
    append32(out, 0); // vertical resolution
    append32(out, 0); // colours used: 0 means the full palette of the bit depth
    append32(out, 0); // important colours: all
}

void appendPalette(Bytes &out, const IconDesign &design) {
    for (const Rgb &colour : design.palette) {
        out.push_back(colour.blue);
        out.push_back(colour.green);
        out.push_back(colour.red);
        out.push_back(0);
    }
}

} // namespace

std::vector<std::uint8_t> EncodeIco(const IconDesign &design) {
    const Bytes colour = bottomUpBitmap(design, colourValues, colourValueBits(design));
    const Bytes mask = bottomUpBitmap(design, maskValues, 1);
    const auto bitmapsSize = static_cast<std::uint32_t>(colour.size() + mask.size());
    const auto imageSize =
        static_cast<std::uint32_t>(kInfoHeaderSize + 4 * design.palette.size() + bitmapsSize);

    Bytes out;
    appendIconDirectory(out);
    appendDirectoryEntry(out, design, imageSize);
    appendInfoHeader(out, design, bitmapsSize);
    appendPalette(out, design);
    out.insert(out.end(), colour.begin(), colour.end());
    out.insert(out.end(), mask.begin(), mask.end());
    return out;
}
