// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as every test folder sees it: the window as the application creates
// it, its shapes and switch buttons in number order as the layout table lists them, and
// a readout of everything it shows in the form of the expected display.
#pragma once

#include "CircuitState.h"
#include "ExpectedDisplay.h"
#include "TForm1.h"

#include <QList>
#include <QRect>
#include <QString>

#include <array>
#include <memory>
#include <vector>

// Shape1 to Shape19 and BitBtn1 to BitBtn5, at index number - 1.
std::vector<TShape *> ShapesOf(const TForm1 &form);
std::vector<TBitBtn *> ButtonsOf(const TForm1 &form);

// The rectangles the layout table gives the shapes, buttons and labels, in number order.
std::vector<QRect> ShapeRectsFromLayout();
std::vector<QRect> ButtonRectsFromLayout();
std::vector<QRect> LabelRectsFromLayout();

// What the window shows, read from its controls.
using Readout = ExpectedDisplay;
Readout ReadOut(const TForm1 &form);

// The window as the application creates it: built from the layout, then FormCreate.
std::unique_ptr<TForm1> CreateMainWindow();

// What the window must show for the given switch positions (switch n at index n-1).
Readout ExpectedReadout(const std::array<int, 5> &switches);

// The switch positions the model holds now.
SwitchPositions SwitchesInModel();

QString Describe(const Readout &display);
