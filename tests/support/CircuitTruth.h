// SPDX-License-Identifier: GPL-3.0-or-later
// The two circuits as truth tables, written down by hand from the NAND wiring, so that
// no check reads the model's or the window's own gate values. The one copy for every
// test folder.
#pragma once

#include <array>
#include <cstddef>

namespace circuit_truth {

// Gate outputs A1-A4 for switches 1 and 2, rows in the order 00, 01, 10, 11.
inline constexpr std::array<std::array<bool, 4>, 4> kTwoWay = {{
    {1, 1, 1, 0},
    {1, 1, 0, 1},
    {1, 0, 1, 1},
    {0, 1, 1, 0},
}};

// Gate outputs B1-B8 for switches 3, 4 and 5, rows in the order 000 to 111.
inline constexpr std::array<std::array<bool, 8>, 8> kIntermediate = {{
    {1, 1, 1, 0, 1, 1, 1, 0},
    {1, 1, 0, 1, 1, 1, 0, 1},
    {1, 0, 1, 1, 1, 1, 0, 1},
    {0, 1, 1, 0, 1, 1, 1, 0},
    {1, 1, 1, 0, 1, 0, 1, 1},
    {1, 1, 0, 1, 0, 1, 1, 0},
    {1, 0, 1, 1, 0, 1, 1, 0},
    {0, 1, 1, 0, 1, 0, 1, 1},
}};

// The row of a table for switch positions, the first switch the highest bit.
constexpr std::size_t Row(std::initializer_list<bool> switches) {
    std::size_t row = 0;
    for (bool on : switches)
        row = row * 2 + (on ? 1U : 0U);
    return row;
}

} // namespace circuit_truth
