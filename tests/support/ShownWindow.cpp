// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownWindow.h"

#include "Form1Layout.h"

#include <QString>

#include <stdexcept>

namespace {

// The number that ends a control's name ("Shape12" gives 12).
std::size_t IndexOf(std::string_view name) {
    // Steps back from the end over the digits: for "Shape12" it stops at 5, the text after that is
    // "12", and the index returned is 11.
    std::size_t digits = name.size();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9')
        --digits;
    const int number =
        QString::fromLatin1(name.substr(digits).data(), qsizetype(name.size() - digits)).toInt();
    // A name without digits at its end leaves an empty text, which toInt turns into 0. Throwing
    // here keeps number - 1 from going negative and wrapping to a huge index.
    if (number < 1)
        throw std::logic_error("a layout row's name ends in no number");
    return static_cast<std::size_t>(number - 1);
}

// The controls of one kind in number order; `value` gives what is kept of each row.
template <class Control, class Value, class Get> std::vector<Value> Collect(Get value) {
    // Each value is stored at the index its name gives, so the table's rows may stand in any
    // order. The vector grows to the highest number found; a number missing below that leaves a
    // null pointer or an empty rectangle, and of two rows with the same number the later one wins.
    std::vector<Value> values;
    // The type of member pointer held in the row's field tells the kind of control, so rows of
    // other kinds are passed over.
    for (const ControlRow &row : kForm1Layout)
        if (auto field = std::get_if<Control * TForm1::*>(&row.field)) {
            const std::size_t index = IndexOf(row.name);
            if (values.size() <= index)
                values.resize(index + 1);
            values[index] = value(row, *field);
        }
    return values;
}

QRect RowRect(const ControlRow &row) { return QRect(row.left, row.top, row.width, row.height); }

} // namespace

// The row's member pointer is applied to this form, so the result holds the form's own controls as
// plain pointers that own nothing.
std::vector<TShape *> ShapesOf(const TForm1 &form) {
    return Collect<TShape, TShape *>([&](const ControlRow &, auto field) { return form.*field; });
}

std::vector<TBitBtn *> ButtonsOf(const TForm1 &form) {
    return Collect<TBitBtn, TBitBtn *>([&](const ControlRow &, auto field) { return form.*field; });
}

std::vector<QRect> ShapeRectsFromLayout() {
    return Collect<TShape, QRect>([](const ControlRow &row, auto) { return RowRect(row); });
}

std::vector<QRect> ButtonRectsFromLayout() {
    return Collect<TBitBtn, QRect>([](const ControlRow &row, auto) { return RowRect(row); });
}

std::vector<QRect> LabelRectsFromLayout() {
    return Collect<TLabel, QRect>([](const ControlRow &row, auto) { return RowRect(row); });
}

Readout ReadOut(const TForm1 &form) {
    Readout display{};
    const auto shapes = ShapesOf(form);
    // The loop runs over the fixed 19 entries and at() checks the index, so a layout with too few
    // shapes throws instead of being read past its end.
    for (std::size_t i = 0; i < display.indicatorColours.size(); ++i)
        display.indicatorColours[i] = shapes.at(i)->Brush.Color();
    const auto buttons = ButtonsOf(form);
    for (std::size_t i = 0; i < display.captions.size(); ++i) {
        display.captions[i] = buttons.at(i)->Caption();
        display.captionColours[i] = buttons.at(i)->Font.Color();
    }
    return display;
}

std::unique_ptr<TForm1> CreateMainWindow() {
    // State is shared by the whole process. Resetting it before the form is built keeps switch
    // positions left by an earlier test out of the new window.
    State = CircuitState{};
    auto form = std::make_unique<TForm1>();
    form->DoCreate();
    return form;
}

Readout ExpectedReadout(const std::array<int, 5> &switches) {
    SwitchPositions positions{};
    // Any non-zero value counts as on.
    for (std::size_t n = 0; n < positions.size(); ++n)
        positions[n] = switches[n] != 0;
    return ExpectedDisplayFor(positions);
}

SwitchPositions SwitchesInModel() {
    SwitchPositions switches{};
    // SwitchField takes the switch number, 1 to 5, and gives a pointer to the member of State that
    // holds that switch.
    for (std::size_t n = 0; n < switches.size(); ++n)
        switches[n] = State.*SwitchField(int(n) + 1) != 0;
    return switches;
}

// Colours are written in hexadecimal. Tests compare these texts rather than the readouts
// themselves, so that a failed comparison prints which shape or button differs.
QString Describe(const Readout &d) {
    QString text;
    for (std::size_t i = 0; i < d.indicatorColours.size(); ++i)
        text += QStringLiteral("Shape%1=%2 ").arg(i + 1).arg(d.indicatorColours[i], 0, 16);
    for (std::size_t i = 0; i < d.captions.size(); ++i)
        text +=
            QStringLiteral("BitBtn%1=%2/%3 ").arg(i + 1).arg(d.captions[i]).arg(d.captionColours[i], 0, 16);
    return text;
}
