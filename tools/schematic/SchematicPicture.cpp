// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchematicPicture.h"

#include "SchematicGeometry.h"

#include <array>

namespace schematic {

namespace {

// All three channels get the same level, which is why LevelAt can read red alone.
void Put(QImage &picture, int x, int y, int level) { picture.setPixel(x, y, qRgb(level, level, level)); }

int LevelAt(const QImage &picture, int x, int y) { return qRed(picture.pixel(x, y)); }

template <std::size_t Rows>
void PutPattern(QImage &picture, const PixelPattern<Rows> &pattern, PicturePoint anchor) {
    // The offset moves from the anchor to the pattern's top-left character: a dot centred on {268,
    // 131} starts at {264, 128}. Characters other than 'X' write nothing, so ink already drawn
    // beneath them stays.
    const int top = anchor.y + pattern.offset.y;
    const int left = anchor.x + pattern.offset.x;
    for (std::size_t row = 0; row < Rows; ++row)
        for (std::size_t column = 0; column < pattern.rows[row].size(); ++column)
            if (pattern.rows[row][column] == 'X')
                Put(picture, left + static_cast<int>(column), top + static_cast<int>(row), kInk);
}

void DrawBoxes(QImage &picture) {
    for (const GateSymbol &gate : kGates)
        for (int i = 0; i < kBoxSide; ++i) {
            Put(picture, gate.box.x + i, gate.box.y, kInk);
            Put(picture, gate.box.x + i, BoxBottom(gate), kInk);
            Put(picture, gate.box.x, gate.box.y + i, kInk);
            Put(picture, BoxRight(gate), gate.box.y + i, kInk);
        }
}

void DrawMarks(QImage &picture) {
    for (const GateSymbol &gate : kGates)
        PutPattern(picture, kMarkGlyph, gate.mark);
}

void DrawBubbles(QImage &picture) {
    // Column 0 of the pattern falls on the box's right edge. For A1 the anchor is {317, 180}, so
    // the bubble spans columns 317 to 327 and meets the output wire at 327.
    for (const GateSymbol &gate : kGates)
        PutPattern(picture, kBubblePattern, {BoxRight(gate), BubbleRow(gate)});
}

void DrawWires(QImage &picture) {
    for (const WireSegment &wire : kWires)
        for (int along = wire.first; along <= wire.last; ++along) {
            if (wire.axis == Axis::Row)
                Put(picture, along, wire.line, kInk);
            else
                Put(picture, wire.line, along, kInk);
        }
}

void DrawJunctionDots(QImage &picture) {
    for (const PicturePoint &centre : kJunctionDots)
        PutPattern(picture, kDotPattern, centre);
}

// Counts the left, right, upper and lower neighbours that are exactly kInk, giving 0 to 4, the
// index range of the fringe table. The pixel must not lie on the picture's border, since all four
// neighbours are read.
int InkNeighbours(const QImage &picture, int x, int y) {
    static constexpr std::array<PicturePoint, 4> kEdgeNeighbours{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    int count = 0;
    for (const PicturePoint &step : kEdgeNeighbours)
        if (LevelAt(picture, x + step.x, y + step.y) == kInk)
            ++count;
    return count;
}

// Reads only ink, which the fringe never is, so the fringe can be written in place.
void DrawFringe(QImage &picture) {
    // The drawn area starts at column 1 and row 5 and ends well inside the picture, so each
    // neighbour read exists. Paper without ink beside it gets kPaper again and stays white.
    for (int y = kDrawnArea.top; y <= kDrawnArea.bottom; ++y)
        for (int x = kDrawnArea.left; x <= kDrawnArea.right; ++x)
            if (LevelAt(picture, x, y) == kPaper)
                Put(picture, x, y,
                    kFringeLevelByInkNeighbours[static_cast<std::size_t>(InkNeighbours(picture, x, y))]);
}

void DrawStraySpecks(QImage &picture) {
    for (const GreyPixel &speck : kStraySpecks)
        Put(picture, speck.at.x, speck.at.y, speck.level);
}

void DrawWornWire(QImage &picture) {
    for (const GreyPixel &worn : kWornWirePixels)
        Put(picture, worn.at.x, worn.at.y, worn.level);
}

} // namespace

QImage DrawSchematic() {
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB888);
    // A new QImage has undefined contents, and DrawFringe recognises untouched pixels by their
    // kPaper level.
    picture.fill(qRgb(kPaper, kPaper, kPaper));
    // The five line art passes write only kInk, so their order among themselves does not matter,
    // but all must come before the fringe.
    DrawBoxes(picture);
    DrawMarks(picture);
    DrawBubbles(picture);
    DrawWires(picture);
    DrawJunctionDots(picture);
    // The fringe follows the finished line art, before the worn pixels stop being ink.
    DrawFringe(picture);
    // Some specks have level 0, the same as ink; drawn before the fringe they would gain a grey
    // seam of their own.
    DrawStraySpecks(picture);
    Put(picture, kMidGreyPixel.at.x, kMidGreyPixel.at.y, kMidGreyPixel.level);
    // Rows 408 and 410 have their seam by now; had these pixels been greyed earlier, they would
    // not have counted as ink there.
    DrawWornWire(picture);
    return picture;
}

} // namespace schematic
