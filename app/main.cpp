// SPDX-License-Identifier: GPL-3.0-or-later
// The entry routine: bring up the application, create the main window, run, end.
#include "BuiltInAssets.h"
#include "TApplication.h"
#include "TForm1.h"
#include "WindowTexts.h"

namespace {
void EntryRoutine() {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
}
} // namespace

int main(int argc, char *argv[]) {
    InitBuiltInAssets(); // the icons and the font, before the application object loads them
    TFont::UsePreparedTexts(kWindowTexts);
    return TApplication::Start(argc, argv, EntryRoutine);
}
