// What the window must show for given switch positions, worked out from the circuits'
// truth tables and the colour rules alone, so that a check never reads the program's
// own gate values.
#pragma once

#include "TColor.h"

#include <QString>

#include <array>

using SwitchPositions = std::array<bool, 5>; // switch 1 to switch 5

struct ExpectedDisplay {
    std::array<TColor, 19> indicatorColours; // Shape1 to Shape19
    std::array<QString, 5> captions;         // BitBtn1 to BitBtn5
    std::array<TColor, 5> captionColours;
    bool operator==(const ExpectedDisplay &) const = default;
};

ExpectedDisplay ExpectedDisplayFor(const SwitchPositions &switches);
