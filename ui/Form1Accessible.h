// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the main window's controls, beside the layout: the
// role and name of each control that it finds. Controls not listed stay unnamed.
#pragma once

#include "Form1Layout.h"

#include <QAccessible>

#include <array>
#include <string_view>

struct AccessibleRow {
    ControlField field;
    QAccessible::Role role;
    std::string_view name = {}; // none: a label is called by its caption
};

extern const std::array<AccessibleRow, 21> kForm1Accessible;

// The row of `field`, or null when the control is not told.
const AccessibleRow *AccessibleRowOf(const ControlField &field);
