#include "ExpectedDisplay.h"

#include <cstddef>

namespace {

// Gate outputs A1-A4 for switches 1 and 2, rows in the order 00, 01, 10, 11.
constexpr std::array<std::array<bool, 4>, 4> kTwoWayTable = {{
    {1, 1, 1, 0},
    {1, 1, 0, 1},
    {1, 0, 1, 1},
    {0, 1, 1, 0},
}};

// Gate outputs B1-B8 for switches 3, 4 and 5, rows in the order 000 to 111.
constexpr std::array<std::array<bool, 8>, 8> kIntermediateTable = {{
    {1, 1, 1, 0, 1, 1, 1, 0},
    {1, 1, 0, 1, 1, 1, 0, 1},
    {1, 0, 1, 1, 1, 1, 0, 1},
    {0, 1, 1, 0, 1, 1, 1, 0},
    {1, 1, 1, 0, 1, 0, 1, 1},
    {1, 1, 0, 1, 0, 1, 1, 0},
    {1, 0, 1, 1, 0, 1, 1, 0},
    {0, 1, 1, 0, 1, 0, 1, 1},
}};

// Shape number (1-19) of each gate indicator: A1-A4, then B1-B8.
constexpr std::array<int, 4> kTwoWayShapes = {6, 7, 8, 9};
constexpr std::array<int, 8> kIntermediateShapes = {15, 16, 17, 18, 11, 12, 13, 14};
constexpr int kLampAShape = 10;
constexpr int kLampBShape = 19;

std::size_t Row(std::initializer_list<bool> bits) {
    std::size_t row = 0;
    for (bool bit : bits)
        row = row * 2 + (bit ? 1U : 0U);
    return row;
}

TColor &Indicator(ExpectedDisplay &display, int shapeNumber) {
    return display.indicatorColours[static_cast<std::size_t>(shapeNumber - 1)];
}

} // namespace

ExpectedDisplay ExpectedDisplayFor(const SwitchPositions &s) {
    ExpectedDisplay display{};
    for (std::size_t n = 0; n < s.size(); ++n) {
        display.indicatorColours[n] = s[n] ? clRed : clSilver;
        display.captions[n] = s[n] ? QStringLiteral("1") : QStringLiteral("0");
        display.captionColours[n] = s[n] ? clRed : clWindowText;
    }
    const auto &twoWay = kTwoWayTable[Row({s[0], s[1]})];
    for (std::size_t g = 0; g < twoWay.size(); ++g)
        Indicator(display, kTwoWayShapes[g]) = twoWay[g] ? clRed : clWhite;
    Indicator(display, kLampAShape) = twoWay.back() ? clYellow : clSilver;

    const auto &intermediate = kIntermediateTable[Row({s[2], s[3], s[4]})];
    for (std::size_t g = 0; g < intermediate.size(); ++g)
        Indicator(display, kIntermediateShapes[g]) = intermediate[g] ? clRed : clWhite;
    Indicator(display, kLampBShape) = intermediate.back() ? clYellow : clSilver;
    return display;
}
