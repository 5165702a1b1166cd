// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry of the schematic picture: the line drawing of both circuits that the main
// window shows behind its indicators. Every dark pixel of the drawing follows from these
// tables; DrawSchematic() (SchematicPicture.h) turns them into the picture.
//
// Coordinates are picture pixels: column x from 0 at the left, row y from 0 at the top,
// and every range includes both ends. The picture shows at client pixel (x + 100, y + 25),
// so these numbers are what keeps each indicator of the window on its wire.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace schematic {

struct PicturePoint {
    int x;
    int y;
};

inline constexpr int kPictureWidth = 865;
inline constexpr int kPictureHeight = 551;

// Grey levels: the picture is grey throughout (red = green = blue).
inline constexpr int kPaper = 255;
inline constexpr int kInk = 0;

// Nothing but pure white lies outside these columns and rows (inclusive).
struct PixelRect {
    int left;
    int top;
    int right;
    int bottom;

    constexpr bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};
inline constexpr PixelRect kDrawnArea{1, 5, 753, 463};

// --- Gate symbol --------------------------------------------------------------------------

// A gate box is a square outline, 39 pixels a side; its output bubble shares the box's
// right column and is centred 19 rows below the box's top.
inline constexpr int kBoxSide = 39;
inline constexpr int kBubbleCentreRow = 19;   // from the box's top row
inline constexpr int kBubbleRightColumn = 48; // from the box's left column

struct GateSymbol {
    std::string_view name;
    PicturePoint box;  // top-left pixel of the outline
    PicturePoint mark; // top-left pixel of the "&" glyph
    int upperInputRow; // input wires end on the box's left column on these rows
    int lowerInputRow;
    int outputRow;         // the output wire runs along this row ...
    int outputFirstColumn; // ... from this column to the right
};

constexpr int BoxRight(const GateSymbol &gate) { return gate.box.x + kBoxSide - 1; }
constexpr int BoxBottom(const GateSymbol &gate) { return gate.box.y + kBoxSide - 1; }
constexpr int BubbleRow(const GateSymbol &gate) { return gate.box.y + kBubbleCentreRow; }
constexpr int BubbleRight(const GateSymbol &gate) { return gate.box.x + kBubbleRightColumn; }

// Upper drawing: the two-way circuit; lower drawing: the intermediate circuit.
inline constexpr std::array<GateSymbol, 12> kGates{{
    {"A1", {279, 161}, {294, 173}, 166, 194, 180, 327},
    {"A2", {384, 125}, {400, 137}, 130, 158, 144, 432},
    {"A3", {383, 196}, {399, 208}, 201, 229, 215, 431},
    {"A4", {490, 161}, {505, 173}, 165, 194, 180, 538},
    {"B1", {211, 390}, {226, 402}, 395, 423, 409, 258}, // output wire starts inside the ring
    {"B2", {301, 354}, {317, 366}, 359, 387, 373, 349},
    {"B3", {300, 425}, {316, 437}, 430, 458, 444, 348},
    {"B4", {389, 390}, {404, 402}, 394, 423, 409, 437},
    {"B5", {478, 341}, {493, 353}, 346, 374, 360, 526},
    {"B6", {565, 305}, {581, 317}, 310, 338, 324, 613},
    {"B7", {564, 376}, {580, 388}, 381, 409, 395, 612},
    {"B8", {650, 341}, {665, 353}, 345, 374, 360, 698},
}};

// --- Wires ------------------------------------------------------------------------------

enum class Axis : std::uint8_t { Row, Column };

// A straight one-pixel wire: along row `line` over columns first..last, or along column
// `line` over rows first..last.
struct WireSegment {
    Axis axis;
    int line;
    int first;
    int last;

    constexpr bool Covers(int x, int y) const {
        const int along = axis == Axis::Row ? x : y;
        const int across = axis == Axis::Row ? y : x;
        return across == line && along >= first && along <= last;
    }
};

constexpr WireSegment AlongRow(int row, int first, int last) { return {Axis::Row, row, first, last}; }
constexpr WireSegment AlongColumn(int column, int first, int last) {
    return {Axis::Column, column, first, last};
}

// Signal by signal. A switch line's first pixel is its free end, under the switch's wire
// indicator; each drawing's output line ends at a free end under its lamp indicator.
// clang-format off
inline constexpr std::array<WireSegment, 50> kWires{{
    // switch 1: A2 upper input; A1 upper input
    AlongRow(130, 224, 384), AlongColumn(268, 127, 166), AlongRow(166, 268, 279),
    // switch 2: A3 lower input; A1 lower input
    AlongRow(229, 224, 383), AlongColumn(268, 194, 232), AlongRow(194, 268, 279),
    // A1: A2 lower input; A3 upper input
    AlongRow(180, 327, 371), AlongColumn(371, 158, 201), AlongRow(158, 371, 384), AlongRow(201, 371, 383),
    // A2: A4 upper input
    AlongRow(144, 432, 484), AlongColumn(484, 144, 165), AlongRow(165, 484, 490),
    // A3: A4 lower input
    AlongRow(215, 431, 484), AlongColumn(484, 194, 215), AlongRow(194, 484, 490),
    // A4: output line of the upper drawing, lamp A
    AlongRow(180, 538, 588),
    // switch 3: B6 upper input; B5 upper input
    AlongRow(310, 161, 565), AlongColumn(467, 307, 346), AlongRow(346, 467, 478),
    // switch 4: B2 upper input; B1 upper input
    AlongRow(359, 161, 301), AlongColumn(200, 356, 395), AlongRow(395, 200, 211),
    // switch 5: B3 lower input; B1 lower input
    AlongRow(458, 161, 300), AlongColumn(200, 423, 461), AlongRow(423, 200, 211),
    // B1: B2 lower input; B3 upper input
    AlongRow(409, 258, 288), AlongColumn(288, 387, 430), AlongRow(387, 288, 301), AlongRow(430, 288, 300),
    // B2: B4 upper input
    AlongRow(373, 349, 383), AlongColumn(383, 373, 394), AlongRow(394, 383, 389),
    // B3: B4 lower input
    AlongRow(444, 348, 383), AlongColumn(383, 423, 444), AlongRow(423, 383, 389),
    // B4: B7 lower input; B5 lower input
    AlongRow(409, 437, 564), AlongColumn(467, 374, 412), AlongRow(374, 467, 478),
    // B5: B6 lower input; B7 upper input
    AlongRow(360, 526, 552), AlongColumn(552, 338, 381), AlongRow(338, 552, 565), AlongRow(381, 552, 564),
    // B6: B8 upper input
    AlongRow(324, 613, 644), AlongColumn(644, 324, 345), AlongRow(345, 644, 650),
    // B7: B8 lower input
    AlongRow(395, 612, 644), AlongColumn(644, 374, 395), AlongRow(374, 644, 650),
    // B8: output line of the lower drawing, lamp B
    AlongRow(360, 698, 753),
}};
// clang-format on

// Where a branch leaves a wire that runs on. A branch going down starts one row above the
// dot and its through-wire runs along the dot's row -1; a branch going up ends on the
// dot's bottom row and its through-wire runs along the dot's centre row.
inline constexpr std::array<PicturePoint, 6> kJunctionDots{{
    {268, 131}, // switch 1
    {268, 229}, // switch 2
    {467, 311}, // switch 3
    {200, 360}, // switch 4
    {200, 458}, // switch 5
    {467, 409}, // B4
}};

// --- Pixel patterns -----------------------------------------------------------------------

// A small bitmap, 'X' for ink, placed with its top-left character at anchor + offset.
template <std::size_t Rows> struct PixelPattern {
    PicturePoint offset;
    std::array<std::string_view, Rows> rows;
};

// Anchor: the dot's centre pixel.
inline constexpr PixelPattern<7> kDotPattern{{-4, -3},
                                             {{
                                                 "..XXXXX.",
                                                 ".XXXXXXX",
                                                 ".XXXXXXX",
                                                 "XXXXXXXX",
                                                 ".XXXXXXX",
                                                 ".XXXXXXX",
                                                 "..XXXXX.",
                                             }}};

// Anchor: the box's right column on the bubble's centre row. Column 0 is the box's own.
inline constexpr PixelPattern<11> kBubblePattern{{0, -5},
                                                 {{
                                                     "X...XXX....",
                                                     "X.XX...XX..",
                                                     "XX.......X.",
                                                     "XX.......X.",
                                                     "X.........X",
                                                     "X.........X",
                                                     "X.........X",
                                                     "XX.......X.",
                                                     "XX.......X.",
                                                     "X.XX...XX..",
                                                     "X...XXX....",
                                                 }}};

// Anchor: the mark's top-left pixel from the gate table.
inline constexpr PixelPattern<14> kMarkGlyph{{0, 0},
                                             {{
                                                 "..XXXX....",
                                                 ".XX..XX...",
                                                 ".X....X...",
                                                 ".X....X...",
                                                 ".X...XX...",
                                                 "..XXXX....",
                                                 ".XXX......",
                                                 "XX.X....X.",
                                                 "X...X..XX.",
                                                 "X....XXX..",
                                                 "X.....XX..",
                                                 "X.....X...",
                                                 ".X...XXXX.",
                                                 "..XXXX..XX",
                                             }}};

// --- Pixels beside the line art ---------------------------------------------------------

struct GreyPixel {
    PicturePoint at;
    int level;
};

// Dust of the original drawing, kept so the picture stays the one the window was laid
// out on; none of it lies under a control.
inline constexpr std::array<GreyPixel, 7> kStraySpecks{{
    {{1, 5}, 0},
    {{658, 96}, 4},
    {{659, 96}, 0},
    {{681, 136}, 0},
    {{682, 137}, 7},
    {{658, 167}, 0},
    {{659, 167}, 3},
}};

inline constexpr GreyPixel kMidGreyPixel{{552, 384}, 158};

// A worn stretch of B4's output wire: these replace black on row 409.
inline constexpr std::array<GreyPixel, 4> kWornWirePixels{{
    {{551, 409}, 116},
    {{552, 409}, 94},
    {{553, 409}, 101},
    {{554, 409}, 109},
}};

// The faint fringe around the line art: a white pixel that touches ink along an edge takes
// a level that depends on how many of its four edge neighbours are ink. Beside a straight
// wire that is one, so the wires get a seam of 254 on both sides; pixels in the corners of
// the glyphs, bubbles and bends come out a little darker.
inline constexpr std::array<int, 5> kFringeLevelByInkNeighbours{kPaper, 254, 244, 232, 220};

} // namespace schematic
