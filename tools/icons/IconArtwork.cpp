// SPDX-License-Identifier: GPL-3.0-or-later
#include "IconArtwork.h"

#include <array>

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kSilver{192, 192, 192};
constexpr Rgb kGrey{128, 128, 128};

// Palette and rows keep their own layout: one row of pixels per line.
// clang-format off

// The standard sixteen-colour palette of the classic desktop, in its usual order.
constexpr std::array<Rgb, 16> kStandardPalette{{
    kBlack, {128, 0, 0}, kGreen, {128, 128, 0}, {0, 0, 128}, {128, 0, 128}, {0, 128, 128}, kSilver,
    kGrey, {255, 0, 0}, {0, 255, 0}, kYellow, {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, kWhite,
}};

// The maker's mark "T" for Tavrik, on white. The title bar shows it at 16x16, one
// pixel there per 2.5 x 2.19 pixels here; the edges of bar and stem lie on those cells
// (within half a pixel vertically), so the downscaled letter stays sharp.
constexpr std::array<Ink, 2> kWindowInks{{{'.', kWhite}, {'G', kGreen}}};
constexpr std::array<std::string_view, 35> kWindowRows{{
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    ".....GGGGGGGGGGGGGGGGGGGGGGGGGGGGGG.....",
    ".....GGGGGGGGGGGGGGGGGGGGGGGGGGGGGG.....",
    ".....GGGGGGGGGGGGGGGGGGGGGGGGGGGGGG.....",
    ".....GGGGGGGGGGGGGGGGGGGGGGGGGGGGGG.....",
    ".....GGGGGGGGGGGGGGGGGGGGGGGGGGGGGG.....",
    ".....GGGGGGGGGGGGGGGGGGGGGGGGGGGGGG.....",
    ".....GGGGGGGGGGGGGGGGGGGGGGGGGGGGGG.....",
    "...............GGGGGGGGGG...............",
    "...............GGGGGGGGGG...............",
    "...............GGGGGGGGGG...............",
    "...............GGGGGGGGGG...............",
    "...............GGGGGGGGGG...............",
    "...............GGGGGGGGGG...............",
    "...............GGGGGGGGGG...............",
    "...............GGGGGGGGGG...............",
    "...............GGGGGGGGGG...............",
    "...............GGGGGGGGGG...............",
    "...............GGGGGGGGGG...............",
    "...............GGGGGGGGGG...............",
    "...............GGGGGGGGGG...............",
    "...............GGGGGGGGGG...............",
    "...............GGGGGGGGGG...............",
    "...............GGGGGGGGGG...............",
    "...............GGGGGGGGGG...............",
    "...............GGGGGGGGGG...............",
    "...............GGGGGGGGGG...............",
    "...............GGGGGGGGGG...............",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
}};

// A NAND gate whose output lights a lamp, on a clear ground.
constexpr std::array<Ink, 6> kMainInks{{
    {'.', kBlack, false}, // clear: the desktop shows through
    {'k', kBlack},        // outlines and wires
    {'w', kWhite},        // gate body and inversion bubble, the bulb's highlight
    {'y', kYellow},       // the lit bulb
    {'s', kSilver},       // screw base
    {'g', kGrey},         // screw thread
}};
constexpr std::array<std::string_view, 32> kMainRows{{
    "................................",
    ".....................kkkk.......",
    "...............k...kkyyyykk...k.",
    "................k.kyyyyyyyyk.k..",
    "..................kwwyyyyyyk....",
    ".................kywyyyyyyyyk...",
    ".............kkk.kyyyyyyyyyyk.kk",
    ".................kyyyyyyyyyyk...",
    ".................kyyyyyyyyyyk...",
    "..................kyyyyyyyyk....",
    "................k.kyyyyyyyyk.k..",
    "...............k...kyyyyyyk...k.",
    "....................kyyyyk......",
    "....................kkkkkk......",
    "....................kssssk......",
    "....................kggggk......",
    "..kkkkkkkk..........kssssk......",
    "..kwwwwwwwkk........kggggk......",
    "kkkwwwwwwwwwk........kkkk.......",
    "kkkwwwwwwwwwwk........kk........",
    "..kwwwwwwwwwwwk.kkkk..kk........",
    "..kwwwwwwwwwwwkkwwwwk.kk........",
    "..kwwwwwwwwwwwwkwwwwkkkk........",
    "..kwwwwwwwwwwwwkwwwwkkkk........",
    "..kwwwwwwwwwwwkkwwwwk...........",
    "..kwwwwwwwwwwwk.kkkk............",
    "kkkwwwwwwwwwwk..................",
    "kkkwwwwwwwwwk...................",
    "..kwwwwwwwkk....................",
    "..kkkkkkkk......................",
    "................................",
    "................................",
}};

// clang-format on

} // namespace

constexpr IconDesign WindowIcon{24, {}, kWindowInks, kWindowRows};
constexpr IconDesign MainIcon{4, kStandardPalette, kMainInks, kMainRows};

static_assert(IsWellFormed(WindowIcon));
static_assert(IsWellFormed(MainIcon));
