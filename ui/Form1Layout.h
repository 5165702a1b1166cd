// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout as data: the window's stored properties and its 27 controls
// in creation order, each with the properties the layout stores for it.
#pragma once

#include "IconDesign.h"
#include "TColor.h"
#include "TForm1.h"

#include <array>
#include <string_view>
#include <variant>

// clang-format off
using ControlField = std::variant<TImage *TForm1::*, TShape *TForm1::*, TLabel *TForm1::*, TBitBtn *TForm1::*>;
// clang-format on
using ClickHandler = void (TForm1::*)(TObject *);

struct ControlRow {
    ControlField field;
    std::string_view name;
    int left, top, width, height;
    TColor brushColor = clWhite;                // shapes
    TShapeType shape = TShapeType::stRectangle; // shapes
    std::string_view caption = {};              // labels and buttons
    int fontHeight = 0;                         // labels with a font of their own
    int tabOrder = -1;                          // buttons
    ClickHandler onClick = nullptr;             // buttons
    const TImage::Drawing *picture = nullptr;   // the picture
};

struct WindowProperties {
    int left, top, width, height; // outer frame, screen coordinates
    std::string_view caption;
    std::string_view fontName;
    int fontHeight;
    const IconDesign *icon;
};

extern const WindowProperties kForm1Window;
extern const std::array<ControlRow, 27> kForm1Layout;
