// SPDX-License-Identifier: GPL-3.0-or-later
// One icon image as data: rows of symbols, each symbol standing for a colour, and the
// colour depth it is stored at. The encoder turns it into .ico bytes; the tests decode
// those bytes again and compare them with the rows.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct Rgb {
    std::uint8_t red, green, blue;
    friend constexpr bool operator==(const Rgb &, const Rgb &) = default;
};

// What one symbol in the rows stands for. A transparent ink is masked out by the AND
// mask; its colour must be black so that the XOR pass leaves the desktop untouched.
struct Ink {
    char symbol;
    Rgb colour;
    bool opaque = true;
};

struct IconDesign {
    std::uint16_t bitsPerPixel;             // 4 (palette of 16) or 24 (true colour)
    std::span<const Rgb> palette;           // the stored palette; empty at 24 bits per pixel
    std::span<const Ink> inks;              // the legend of the rows
    std::span<const std::string_view> rows; // top row first, one symbol per pixel

    constexpr int width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    constexpr int height() const { return static_cast<int>(rows.size()); }

    constexpr const Ink *inkOf(char symbol) const {
        for (const Ink &ink : inks)
            if (ink.symbol == symbol)
                return &ink;
        return nullptr;
    }

    // Index of a colour in the palette, or -1 when it is not there.
    constexpr int paletteIndexOf(Rgb colour) const {
        for (std::size_t i = 0; i < palette.size(); ++i)
            if (palette[i] == colour)
                return static_cast<int>(i);
        return -1;
    }

    constexpr bool hasPalette() const { return bitsPerPixel <= 8; }
};

// Checked at compile time for every design, so the encoder can trust its input.
constexpr bool IsWellFormed(const IconDesign &design) {
    if (design.bitsPerPixel != 4 && design.bitsPerPixel != 24)
        return false;
    const std::size_t paletteSize = design.hasPalette() ? std::size_t{1} << design.bitsPerPixel : 0;
    if (design.palette.size() != paletteSize)
        return false;
    if (design.width() < 1 || design.width() > 256 || design.height() < 1 || design.height() > 256)
        return false;
    for (const Ink &ink : design.inks) {
        if (design.hasPalette() && design.paletteIndexOf(ink.colour) < 0)
            return false;
        if (!ink.opaque && ink.colour != Rgb{0, 0, 0})
            return false;
    }
    for (std::string_view row : design.rows) {
        if (static_cast<int>(row.size()) != design.width())
            return false;
        for (char symbol : row)
            if (design.inkOf(symbol) == nullptr)
                return false;
    }
    return true;
}
