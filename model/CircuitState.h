// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit model: logic levels, the two-input NAND gate and the one state record
// that holds every switch position and gate output of both lighting circuits.
//
// It covers the two-way circuit (switches 1-2, gates A1-A4, lamp A = A4) and the
// intermediate circuit (switches 3-5, gates B1-B8, lamp B = B8). It knows nothing of
// windows, controls or colours; the main window reads the fields of `State` directly.
#pragma once

#include <cstdint>

using LogicLevel = std::uint8_t; // always 0 or 1

// Seventeen levels, in this order: switches 1-5, A1-A4, B1-B8.
struct CircuitState {
    LogicLevel Switch1, Switch2, Switch3, Switch4, Switch5;
    LogicLevel A1, A2, A3, A4;
    LogicLevel B1, B2, B3, B4, B5, B6, B7, B8;
};
static_assert(sizeof(CircuitState) == 17, "seventeen one-byte levels, no padding");

// The one state of the program, in static storage and zero-initialised.
extern CircuitState State;

// 0 exactly when both inputs are 1.
constexpr LogicLevel Nand(LogicLevel a, LogicLevel b) { return static_cast<LogicLevel>((a & b) ^ 1U); }

// Switch n (1-5) as a member of the state; nullptr for any other number.
LogicLevel CircuitState::*SwitchField(int n);

void ResetState();           // switches 1-5 become 0; the gates are left alone
void ToggleSwitch(int n);    // inverts switch n; a number outside 1-5 changes nothing
void EvaluateTwoWay();       // recomputes A1-A4 from switches 1 and 2
void EvaluateIntermediate(); // recomputes B1-B8 from switches 3, 4 and 5
