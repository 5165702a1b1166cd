// SPDX-License-Identifier: GPL-3.0-or-later
// A program built on the same application object as the real one, whose start-up goes
// wrong in the way its first argument names. The fault tests run it as a child process.
// A timer reports every modal box on stdout and presses its OK button, so nothing waits
// for a person; the boxes themselves are the ones a user would see.
//
//   unbuildable      the main window's constructor throws
//   signal-in-create FormCreate is interrupted by SIGTERM, then throws, so the signal
//                    arrives while the error box of FormCreate holds the only event loop
#include "BuiltInAssets.h"
#include "TApplication.h"
#include "TForm.h"

#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

const char *mode = "";

class TUnbuildableForm : public TForm {
public:
    TUnbuildableForm() { throw std::runtime_error("Het venster kan niet worden opgebouwd"); }
};

class TFailingCreateForm : public TForm {
public:
    TFailingCreateForm() {
        OnCreate = [](TObject *) {
            std::raise(SIGTERM);
            throw std::runtime_error("FormCreate faalt");
        };
    }
};

// One line per box: "box|caption|icon|buttons|face|text", the face being the one the
// box's text is drawn in (empty where none was found) and the text's line breaks "\n".
const char *IconName(QMessageBox::Icon icon) { return icon == QMessageBox::Critical ? "critical" : "other"; }

void ReportAndCloseModalBoxes() {
    auto *closer = new QTimer(Application);
    closer->setInterval(20);
    QObject::connect(closer, &QTimer::timeout, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QString text = box->text();
        text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        std::printf("box|%s|%s|%d|%s|%s\n", qPrintable(box->windowTitle()), IconName(box->icon()),
                    int(box->buttons().size()), qPrintable(QFontInfo(box->font()).family()),
                    qPrintable(text));
        std::fflush(stdout);
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    closer->start();
}

void EntryRoutine() {
    Application->Initialize();
    ReportAndCloseModalBoxes();
    if (std::strcmp(mode, "unbuildable") == 0) {
        TUnbuildableForm *form = nullptr;
        Application->CreateForm(form);
    } else if (std::strcmp(mode, "signal-in-create") == 0) {
        TFailingCreateForm *form = nullptr;
        Application->CreateForm(form);
    }
    Application->Run();
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc > 1)
        mode = argv[1];
    InitBuiltInAssets();
    return TApplication::Start(argc, argv, EntryRoutine);
}
