// SPDX-License-Identifier: GPL-3.0-or-later
// Compile-time cross-checks between the geometry tables: a typo that would leave a wire
// short of its gate or a mark outside its box stops the build instead of the picture.
#include "SchematicGeometry.h"

#include <algorithm>

namespace schematic {

namespace {

constexpr bool AnyWire(auto predicate) { return std::any_of(kWires.begin(), kWires.end(), predicate); }

// The wire's last pixel must be on the outline itself: A1's upper input runs along row 166 to
// column 279, which is its box.x.
constexpr bool EndsOnLeftColumn(const GateSymbol &gate, int row) {
    return AnyWire([&](const WireSegment &wire) {
        return wire.axis == Axis::Row && wire.line == row && wire.last == gate.box.x;
    });
}

constexpr bool OutputLeavesBubble(const GateSymbol &gate) {
    const bool onBubbleRow = gate.outputRow == BubbleRow(gate);
    // The wire may start on the ring's outermost column or one pixel inside it. A1 starts at 279 +
    // 48 = 327; B1 starts at 258, one short of 211 + 48 = 259.
    const bool atRing =
        gate.outputFirstColumn == BubbleRight(gate) || gate.outputFirstColumn == BubbleRight(gate) - 1;
    return onBubbleRow && atRing && AnyWire([&](const WireSegment &wire) {
               return wire.axis == Axis::Row && wire.line == gate.outputRow &&
                      wire.first == gate.outputFirstColumn;
           });
}

// Strict comparisons keep the glyph off the outline as well as inside it. For A1 the 10-column
// glyph ends at 294 + 9 = 303, left of the box's right column 317.
constexpr bool MarkInsideBox(const GateSymbol &gate) {
    const int width = static_cast<int>(kMarkGlyph.rows[0].size());
    const int height = static_cast<int>(kMarkGlyph.rows.size());
    return gate.mark.x > gate.box.x && gate.mark.x + width - 1 < BoxRight(gate) && gate.mark.y > gate.box.y &&
           gate.mark.y + height - 1 < BoxBottom(gate);
}

constexpr bool GatesFitTheirWires() {
    return std::all_of(kGates.begin(), kGates.end(), [](const GateSymbol &gate) {
        return EndsOnLeftColumn(gate, gate.upperInputRow) && EndsOnLeftColumn(gate, gate.lowerInputRow) &&
               OutputLeavesBubble(gate) && MarkInsideBox(gate);
    });
}

constexpr bool WiresInsideDrawnArea() {
    return std::all_of(kWires.begin(), kWires.end(), [](const WireSegment &wire) {
        // A reversed range would draw nothing, since DrawWires counts upwards from first to last.
        if (wire.first > wire.last)
            return false;
        // Testing both ends is enough, because a straight segment between two points of a
        // rectangle cannot leave it. For a column wire, line is the x coordinate, so the arguments
        // swap.
        if (wire.axis == Axis::Row)
            return kDrawnArea.Contains(wire.first, wire.line) && kDrawnArea.Contains(wire.last, wire.line);
        return kDrawnArea.Contains(wire.line, wire.first) && kDrawnArea.Contains(wire.line, wire.last);
    });
}

constexpr bool DotsOnWires() {
    return std::all_of(kJunctionDots.begin(), kJunctionDots.end(), [](const PicturePoint &dot) {
        // Only the dot's centre is tested: {268, 131} passes through the column wire 268, which
        // covers rows 127 to 166.
        return AnyWire([&](const WireSegment &wire) { return wire.Covers(dot.x, dot.y); });
    });
}

static_assert(GatesFitTheirWires(), "every gate input ends on its box and every output leaves its bubble");
static_assert(WiresInsideDrawnArea(), "the wires stay inside the drawn area");
static_assert(DotsOnWires(), "every junction dot sits on a wire");

} // namespace

} // namespace schematic
