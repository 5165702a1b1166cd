// The entry routine: bring up the application, create the main window, run, end.
#include "TApplication.h"
#include "TForm1.h"

namespace {
void EntryRoutine() {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
}
} // namespace

int main(int argc, char *argv[]) { return TApplication::Start(argc, argv, EntryRoutine); }
