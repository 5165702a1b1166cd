// SPDX-License-Identifier: GPL-3.0-or-later
// How the window shows the circuit: one colour (or caption, or word for a screen reader)
// per level, for each kind of indicator. Nothing here is read back from a control.
#pragma once

#include "CircuitState.h"
#include "TColor.h"

#include <string_view>

constexpr TColor WireColour(LogicLevel level) { return level ? clRed : clSilver; }
constexpr TColor GateColour(LogicLevel level) { return level ? clRed : clWhite; }
constexpr TColor LampColour(LogicLevel lit) { return lit ? clYellow : clSilver; }
constexpr std::string_view SwitchCaption(LogicLevel level) { return level ? "1" : "0"; }
constexpr TColor SwitchCaptionColour(LogicLevel level) { return level ? clRed : clWindowText; }
constexpr std::string_view GateDescription(LogicLevel level) { return level ? "1" : "0"; }
constexpr std::string_view LampDescription(LogicLevel lit) { return lit ? "brandt" : "uit"; }
