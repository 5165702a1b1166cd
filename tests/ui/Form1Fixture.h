// Shared by the window's tests: a freshly built, created main window and a readout of
// everything it shows.
#pragma once

#include "CircuitState.h"
#include "ExpectedDisplay.h"
#include "TForm1.h"

#include <QString>

#include <array>
#include <memory>

// What the window shows, read from its controls, in the form of the expected display.
using Readout = ExpectedDisplay;

inline std::array<TShape *, 19> ShapesOf(const TForm1 &form) {
    return {form.Shape1,  form.Shape2,  form.Shape3,  form.Shape4,  form.Shape5,  form.Shape6,  form.Shape7,
            form.Shape8,  form.Shape9,  form.Shape10, form.Shape11, form.Shape12, form.Shape13, form.Shape14,
            form.Shape15, form.Shape16, form.Shape17, form.Shape18, form.Shape19};
}

inline std::array<TBitBtn *, 5> ButtonsOf(const TForm1 &form) {
    return {form.BitBtn1, form.BitBtn2, form.BitBtn3, form.BitBtn4, form.BitBtn5};
}

inline Readout ReadOut(const TForm1 &form) {
    Readout display;
    const auto shapes = ShapesOf(form);
    for (std::size_t i = 0; i < shapes.size(); ++i)
        display.indicatorColours[i] = shapes[i]->Brush.Color();
    const auto buttons = ButtonsOf(form);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        display.captions[i] = buttons[i]->Caption();
        display.captionColours[i] = buttons[i]->Font.Color();
    }
    return display;
}

// The window as the application creates it: built from the layout, then FormCreate.
inline std::unique_ptr<TForm1> CreateMainWindow() {
    State = CircuitState{};
    auto form = std::make_unique<TForm1>();
    form->DoCreate();
    return form;
}

// What the window must show for the given switch positions (switch n at index n-1).
inline Readout ExpectedReadout(const std::array<int, 5> &switches) {
    SwitchPositions positions{};
    for (std::size_t n = 0; n < positions.size(); ++n)
        positions[n] = switches[n] != 0;
    return ExpectedDisplayFor(positions);
}

inline QString Describe(const Readout &d) {
    QString text;
    for (std::size_t i = 0; i < d.indicatorColours.size(); ++i)
        text += QStringLiteral("Shape%1=%2 ").arg(i + 1).arg(d.indicatorColours[i], 0, 16);
    for (std::size_t i = 0; i < d.captions.size(); ++i)
        text += QStringLiteral("BitBtn%1=%2/%3 ").arg(i + 1).arg(d.captions[i]).arg(d.captionColours[i], 0, 16);
    return text;
}
