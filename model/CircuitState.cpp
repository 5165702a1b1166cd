// SPDX-License-Identifier: GPL-3.0-or-later
#include "CircuitState.h"

#include <array>

CircuitState State{};

namespace {
constexpr std::array<LogicLevel CircuitState::*, 5> kSwitches = {
    &CircuitState::Switch1, &CircuitState::Switch2, &CircuitState::Switch3,
    &CircuitState::Switch4, &CircuitState::Switch5,
};
} // namespace

LogicLevel CircuitState::*SwitchField(int n) {
    if (n < 1 || n > static_cast<int>(kSwitches.size()))
        return nullptr;
    return kSwitches[static_cast<std::size_t>(n - 1)];
}

void ResetState() {
    for (auto field : kSwitches)
        State.*field = 0;
}

void ToggleSwitch(int n) {
    // No caller passes another number; ignoring it keeps every field a level.
    if (auto field = SwitchField(n))
        State.*field ^= 1U;
}

// Each gate is stored before the next step reads it, so nothing depends on what the
// gate fields held before the call.
void EvaluateTwoWay() {
    State.A1 = Nand(State.Switch1, State.Switch2);
    State.A2 = Nand(State.Switch1, State.A1);
    State.A3 = Nand(State.Switch2, State.A1);
    State.A4 = Nand(State.A2, State.A3);
}

// Two exclusive-or stages wired like the two-way circuit: B1-B4 combine switches 4
// and 5, B5-B8 combine switch 3 with B4.
void EvaluateIntermediate() {
    State.B1 = Nand(State.Switch4, State.Switch5);
    State.B2 = Nand(State.Switch4, State.B1);
    State.B3 = Nand(State.Switch5, State.B1);
    State.B4 = Nand(State.B2, State.B3);
    State.B5 = Nand(State.Switch3, State.B4);
    State.B6 = Nand(State.Switch3, State.B5);
    State.B7 = Nand(State.B4, State.B5);
    State.B8 = Nand(State.B6, State.B7);
}
