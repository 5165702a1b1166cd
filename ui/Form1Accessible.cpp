// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1Accessible.h"

#include <algorithm>

namespace {
// The table gives this role to fourteen rows: the twelve gates and the two lamps.
constexpr auto graphic = QAccessible::Graphic; // a gate output or a lamp, its state in the description
// Used for Label1 and Label2, whose rows leave the name at its empty default.
constexpr auto text = QAccessible::StaticText;
constexpr auto checkBox = QAccessible::CheckBox; // a switch, checked at 1
} // namespace

// clang-format off
const std::array<AccessibleRow, 21> kForm1Accessible = {{
    {&TForm1::BitBtn1, checkBox, "Schakelaar 1"},
    {&TForm1::BitBtn2, checkBox, "Schakelaar 2"},
    {&TForm1::BitBtn3, checkBox, "Schakelaar 3"},
    {&TForm1::BitBtn4, checkBox, "Schakelaar 4"},
    {&TForm1::BitBtn5, checkBox, "Schakelaar 5"},
    {&TForm1::Shape6,  graphic,  "Poort A1"},
    {&TForm1::Shape7,  graphic,  "Poort A2"},
    {&TForm1::Shape8,  graphic,  "Poort A3"},
    {&TForm1::Shape9,  graphic,  "Poort A4"},
    {&TForm1::Shape10, graphic,  "Lamp A"},
    {&TForm1::Shape15, graphic,  "Poort B1"},
    {&TForm1::Shape16, graphic,  "Poort B2"},
    {&TForm1::Shape17, graphic,  "Poort B3"},
    {&TForm1::Shape18, graphic,  "Poort B4"},
    {&TForm1::Shape11, graphic,  "Poort B5"},
    {&TForm1::Shape12, graphic,  "Poort B6"},
    {&TForm1::Shape13, graphic,  "Poort B7"},
    {&TForm1::Shape14, graphic,  "Poort B8"},
    {&TForm1::Shape19, graphic,  "Lamp B"},
    {&TForm1::Label1,  text},
    {&TForm1::Label2,  text},
}};
// clang-format on

const AccessibleRow *AccessibleRowOf(const ControlField &field) {
    // A linear search by field, so the order of the rows is free; if a field were listed twice,
    // the first row would win.
    const auto found = std::find_if(kForm1Accessible.begin(), kForm1Accessible.end(),
                                    [&field](const AccessibleRow &row) { return row.field == field; });
    // The pointer leads into the constant table, so the caller does not own it and must not delete
    // it. Controls that have a layout row but none here, such as Image1 and Shape1 to Shape5, give
    // null, which the caller has to check for.
    return found == kForm1Accessible.end() ? nullptr : &*found;
}
