// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: both lighting circuits over their schematic, five switch buttons and
// the indicators that show every switch, gate output and lamp.
#pragma once

#include "TBitBtn.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "TShape.h"

class TForm1 : public TForm {
    Q_OBJECT

public:
    TForm1();

    TImage *Image1 = nullptr;
    TShape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr, *Shape5 = nullptr;
    TShape *Shape6 = nullptr, *Shape7 = nullptr, *Shape8 = nullptr, *Shape9 = nullptr, *Shape10 = nullptr;
    TShape *Shape11 = nullptr, *Shape12 = nullptr, *Shape13 = nullptr, *Shape14 = nullptr, *Shape15 = nullptr;
    TShape *Shape16 = nullptr, *Shape17 = nullptr, *Shape18 = nullptr, *Shape19 = nullptr;
    TBitBtn *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr,
            *BitBtn5 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr;

    void FormCreate(TObject *Sender);
    void BitBtn1Click(TObject *Sender);
    void BitBtn2Click(TObject *Sender);
    void BitBtn3Click(TObject *Sender);
    void BitBtn4Click(TObject *Sender);
    void BitBtn5Click(TObject *Sender);

private:
    void BuildFromLayout();
    void ShowSwitchClick(int switchNumber);
};

// The module's reference to the main window; null until it is created.
extern TForm1 *Form1;
