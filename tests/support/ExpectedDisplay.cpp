// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExpectedDisplay.h"

#include "CircuitTruth.h"

#include <cstddef>

namespace {

// Shape number (1-19) of each gate indicator: A1-A4, then B1-B8.
constexpr std::array<int, 4> kTwoWayShapes = {6, 7, 8, 9};
// B1-B4 sit on shapes 15-18 and B5-B8 on shapes 11-14, so shape numbers do not follow gate order.
// Entry g must stay in step with column g of kIntermediate.
constexpr std::array<int, 8> kIntermediateShapes = {15, 16, 17, 18, 11, 12, 13, 14};
constexpr int kLampAShape = 10;
constexpr int kLampBShape = 19;

// Shape numbers start at 1 and the array at 0, so shape 10 is levels[9]. The reference lets the
// caller assign through it.
bool &Level(std::array<bool, 19> &levels, int shapeNumber) {
    return levels[static_cast<std::size_t>(shapeNumber - 1)];
}

bool IsGate(std::size_t index) {
    const int shape = int(index) + 1;
    for (int s : kTwoWayShapes)
        if (s == shape)
            return true;
    for (int s : kIntermediateShapes)
        if (s == shape)
            return true;
    return false;
}

// Lamps and gates are picked out by shape number first; what is left, shapes 1-5, falls through to
// the switch colours. At rest a gate is white, while a lamp or switch wire is silver.
TColor IndicatorColour(std::size_t index, bool level) {
    const int shape = int(index) + 1;
    if (shape == kLampAShape || shape == kLampBShape)
        return level ? clYellow : clSilver;
    if (IsGate(index))
        return level ? clRed : clWhite;
    return level ? clRed : clSilver; // a switch's wire
}

} // namespace

std::array<bool, 19> ExpectedLevels(const SwitchPositions &s) {
    using namespace circuit_truth;
    std::array<bool, 19> levels{};
    for (std::size_t n = 0; n < s.size(); ++n)
        levels[n] = s[n];
    // With switch 1 on and switch 2 off, Row gives 2 and the gates read 1, 0, 1, 1: shapes 6, 8
    // and 9 are on, and so is lamp shape 10, which copies the last gate.
    const auto &twoWay = kTwoWay[Row({s[0], s[1]})];
    for (std::size_t g = 0; g < twoWay.size(); ++g)
        Level(levels, kTwoWayShapes[g]) = twoWay[g];
    Level(levels, kLampAShape) = twoWay.back();

    const auto &intermediate = kIntermediate[Row({s[2], s[3], s[4]})];
    for (std::size_t g = 0; g < intermediate.size(); ++g)
        Level(levels, kIntermediateShapes[g]) = intermediate[g];
    Level(levels, kLampBShape) = intermediate.back();
    return levels;
}

ExpectedDisplay ExpectedDisplayFor(const SwitchPositions &s) {
    ExpectedDisplay display{};
    const std::array<bool, 19> levels = ExpectedLevels(s);
    for (std::size_t i = 0; i < levels.size(); ++i)
        display.indicatorColours[i] = IndicatorColour(i, levels[i]);
    for (std::size_t n = 0; n < s.size(); ++n) {
        display.captions[n] = s[n] ? QStringLiteral("1") : QStringLiteral("0");
        display.captionColours[n] = s[n] ? clRed : clWindowText;
    }
    return display;
}

// Switch 2 gives 2, 6-9 and 10; switch 4 gives 4, 15-18, 11-14 and 19. The caller must keep n
// within 1-5, as nothing here checks it.
std::vector<int> ShapesOfSwitch(int n) {
    std::vector<int> shapes{n}; // shape n shows switch n
    if (n <= 2) {
        shapes.insert(shapes.end(), kTwoWayShapes.begin(), kTwoWayShapes.end());
        shapes.push_back(kLampAShape);
    } else {
        shapes.insert(shapes.end(), kIntermediateShapes.begin(), kIntermediateShapes.end());
        shapes.push_back(kLampBShape);
    }
    return shapes;
}
