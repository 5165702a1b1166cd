// SPDX-License-Identifier: GPL-3.0-or-later
// What the window must show for given switch positions, worked out from the circuits'
// truth tables and the colour rules alone, so that a check never reads the program's
// own gate values.
#pragma once

#include "TColor.h"

#include <QString>

#include <array>
#include <vector>

using SwitchPositions = std::array<bool, 5>; // switch 1 to switch 5

struct ExpectedDisplay {
    std::array<TColor, 19> indicatorColours; // Shape1 to Shape19
    std::array<QString, 5> captions;         // BitBtn1 to BitBtn5
    std::array<TColor, 5> captionColours;
    bool operator==(const ExpectedDisplay &) const = default;
};

ExpectedDisplay ExpectedDisplayFor(const SwitchPositions &switches);

// The level each indicator shows (Shape1 to Shape19): its switch, gate output or lamp.
std::array<bool, 19> ExpectedLevels(const SwitchPositions &switches);

// The shapes (numbers 1-19) that show switch `n` (1-5), its circuit's gates and lamp:
// all that a click of switch n may change.
std::vector<int> ShapesOfSwitch(int n);
