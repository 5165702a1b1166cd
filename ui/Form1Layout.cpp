// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1Layout.h"

#include "IconArtwork.h"
#include "SchematicDrawing.h"

namespace {
// Shape6 to Shape19 use this; Shape1 to Shape5 name no shape and keep the default of the row type.
// The round indicators sit over the ends of output wires, so their positions follow the schematic,
// whose pixels are shown shifted by Image1's left and top (100, 25). Shape6, for example, covers
// picture columns 328 to 347 and rows 170 to 189, and A1's output wire starts at column 327 on row
// 180. Moving a gate or a wire in the geometry tables means moving its indicator here too.
constexpr auto circle = TShapeType::stCircle;
// Caption of Label1. Its row states a box of 597 by 25 and a font height of -21 as plain numbers,
// not derived from this text, so check them when the wording changes. The accessible table gives
// the label no name of its own, which makes this text what a screen reader is told.
constexpr std::string_view kTitleLine = "Wisselschakeling en kruisschakeling met NAND  (NIET EN)- blokken";
// Caption of Label2, with a box of 538 by 20 and font height -16 that are likewise independent of
// the text's length.
constexpr std::string_view kNandRule =
    "NAND-blok ; de uitgang is gelijk aan 0 enkel als alle ingangen gelijk zijn aan 1";
} // namespace

// The designated initialisers must stay in the order in which WindowProperties declares its
// members, or the code does not compile. The size has to leave room for the rows below: Image1
// reaches furthest, to column 100 + 817 = 917 and row 25 + 537 = 562. A negative font height
// follows the Windows convention of giving the character height without internal leading; the two
// labels state larger ones in their own rows. The icon is held by address, so WindowIcon must
// outlive each use of these properties.
const WindowProperties kForm1Window = {
    .left = 521,
    .top = 288,
    .width = 999,
    .height = 675,
    .caption = "Wisselschakeling - Kruisschakeling - Tavrik",
    .fontName = "MS Sans Serif",
    .fontHeight = -11,
    .icon = &WindowIcon,
};

// clang-format off
const std::array<ControlRow, 27> kForm1Layout = {{
    {.field = &TForm1::Image1,  .name = "Image1",  .left = 100, .top = 25,  .width = 817, .height = 537, .picture = &kSchematicDrawing},
    {.field = &TForm1::Shape1,  .name = "Shape1",  .left = 310, .top = 145, .width = 15, .height = 20, .brushColor = clSilver},
    {.field = &TForm1::Shape2,  .name = "Shape2",  .left = 310, .top = 244, .width = 15, .height = 20, .brushColor = clSilver},
    {.field = &TForm1::Shape3,  .name = "Shape3",  .left = 247, .top = 325, .width = 15, .height = 20, .brushColor = clSilver},
    {.field = &TForm1::Shape4,  .name = "Shape4",  .left = 247, .top = 374, .width = 15, .height = 20, .brushColor = clSilver},
    {.field = &TForm1::Shape5,  .name = "Shape5",  .left = 247, .top = 473, .width = 15, .height = 20, .brushColor = clSilver},
    {.field = &TForm1::Shape6,  .name = "Shape6",  .left = 428, .top = 195, .width = 20, .height = 20, .shape = circle},
    {.field = &TForm1::Shape7,  .name = "Shape7",  .left = 532, .top = 159, .width = 20, .height = 20, .shape = circle},
    {.field = &TForm1::Shape8,  .name = "Shape8",  .left = 532, .top = 230, .width = 20, .height = 20, .shape = circle},
    {.field = &TForm1::Shape9,  .name = "Shape9",  .left = 638, .top = 195, .width = 20, .height = 20, .shape = circle},
    {.field = &TForm1::Shape10, .name = "Shape10", .left = 680, .top = 190, .width = 30, .height = 30, .brushColor = clSilver, .shape = circle},
    {.field = &TForm1::Shape11, .name = "Shape11", .left = 627, .top = 375, .width = 20, .height = 20, .shape = circle},
    {.field = &TForm1::Shape12, .name = "Shape12", .left = 715, .top = 339, .width = 20, .height = 20, .shape = circle},
    {.field = &TForm1::Shape13, .name = "Shape13", .left = 715, .top = 410, .width = 20, .height = 20, .shape = circle},
    {.field = &TForm1::Shape14, .name = "Shape14", .left = 800, .top = 375, .width = 20, .height = 20, .shape = circle},
    {.field = &TForm1::Shape15, .name = "Shape15", .left = 360, .top = 424, .width = 20, .height = 20, .shape = circle},
    {.field = &TForm1::Shape16, .name = "Shape16", .left = 450, .top = 388, .width = 20, .height = 20, .shape = circle},
    {.field = &TForm1::Shape17, .name = "Shape17", .left = 450, .top = 459, .width = 20, .height = 20, .shape = circle},
    {.field = &TForm1::Shape18, .name = "Shape18", .left = 538, .top = 424, .width = 20, .height = 20, .shape = circle},
    {.field = &TForm1::Shape19, .name = "Shape19", .left = 840, .top = 370, .width = 30, .height = 30, .brushColor = clSilver, .shape = circle},
    {.field = &TForm1::Label1,  .name = "Label1",  .left = 240, .top = 40,  .width = 597, .height = 25, .caption = kTitleLine, .fontHeight = -21},
    {.field = &TForm1::Label2,  .name = "Label2",  .left = 272, .top = 88,  .width = 538, .height = 20, .caption = kNandRule, .fontHeight = -16},
    {.field = &TForm1::BitBtn1, .name = "BitBtn1", .left = 294, .top = 145, .width = 20, .height = 20, .caption = "0", .tabOrder = 0, .onClick = &TForm1::BitBtn1Click},
    {.field = &TForm1::BitBtn2, .name = "BitBtn2", .left = 294, .top = 244, .width = 20, .height = 20, .caption = "0", .tabOrder = 1, .onClick = &TForm1::BitBtn2Click},
    {.field = &TForm1::BitBtn3, .name = "BitBtn3", .left = 232, .top = 325, .width = 20, .height = 20, .caption = "0", .tabOrder = 2, .onClick = &TForm1::BitBtn3Click},
    {.field = &TForm1::BitBtn4, .name = "BitBtn4", .left = 232, .top = 374, .width = 20, .height = 20, .caption = "0", .tabOrder = 3, .onClick = &TForm1::BitBtn4Click},
    {.field = &TForm1::BitBtn5, .name = "BitBtn5", .left = 232, .top = 473, .width = 20, .height = 20, .caption = "0", .tabOrder = 4, .onClick = &TForm1::BitBtn5Click},
}};
// clang-format on
