// Shared by the window's tests: a freshly built, created main window and a readout of
// everything it shows.
#pragma once

#include "CircuitState.h"
#include "TForm1.h"

#include <QString>

#include <array>
#include <memory>

struct Readout {
    std::array<TColor, 19> fills{};        // Shape1..Shape19
    std::array<QString, 5> captions;       // BitBtn1..BitBtn5
    std::array<TColor, 5> captionColours{}; // BitBtn1..BitBtn5
    bool operator==(const Readout &) const = default;
};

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
        display.fills[i] = shapes[i]->Brush.Color();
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

// What the window must show for the given switch positions (switch n at index n-1),
// from the circuits' gate tables written out by hand, not from the model.
inline Readout ExpectedReadout(const std::array<int, 5> &switches) {
    // A1..A4 for switches 1 and 2 = 00, 01, 10, 11.
    static constexpr int kTwoWay[4][4] = {{1, 1, 1, 0}, {1, 1, 0, 1}, {1, 0, 1, 1}, {0, 1, 1, 0}};
    // B1..B8 for switches 3, 4 and 5 = 000 ... 111.
    static constexpr int kIntermediate[8][8] = {
        {1, 1, 1, 0, 1, 1, 1, 0}, {1, 1, 0, 1, 1, 1, 0, 1}, {1, 0, 1, 1, 1, 1, 0, 1}, {0, 1, 1, 0, 1, 1, 1, 0},
        {1, 1, 1, 0, 1, 0, 1, 1}, {1, 1, 0, 1, 0, 1, 1, 0}, {1, 0, 1, 1, 0, 1, 1, 0}, {0, 1, 1, 0, 1, 0, 1, 1},
    };
    const auto *a = kTwoWay[switches[0] * 2 + switches[1]];
    const auto *b = kIntermediate[switches[2] * 4 + switches[3] * 2 + switches[4]];
    auto gate = [](int level) { return level ? clRed : clWhite; };
    auto lamp = [](int lit) { return lit ? clYellow : clSilver; };
    Readout d;
    for (std::size_t n = 0; n < 5; ++n) {
        d.fills[n] = switches[n] ? clRed : clSilver;
        d.captions[n] = switches[n] ? QStringLiteral("1") : QStringLiteral("0");
        d.captionColours[n] = switches[n] ? clRed : clWindowText;
    }
    for (std::size_t g = 0; g < 4; ++g)
        d.fills[5 + g] = gate(a[g]); // Shape6..Shape9 show A1..A4
    d.fills[9] = lamp(a[3]);         // Shape10: lamp A
    for (std::size_t g = 0; g < 4; ++g) {
        d.fills[14 + g] = gate(b[g]);    // Shape15..Shape18 show B1..B4
        d.fills[10 + g] = gate(b[4 + g]); // Shape11..Shape14 show B5..B8
    }
    d.fills[18] = lamp(b[7]); // Shape19: lamp B
    return d;
}

inline QString Describe(const Readout &d) {
    QString text;
    for (std::size_t i = 0; i < d.fills.size(); ++i)
        text += QStringLiteral("Shape%1=%2 ").arg(i + 1).arg(d.fills[i], 0, 16);
    for (std::size_t i = 0; i < d.captions.size(); ++i)
        text += QStringLiteral("BitBtn%1=%2/%3 ").arg(i + 1).arg(d.captions[i]).arg(d.captionColours[i], 0, 16);
    return text;
}
