// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: created before the entry routine runs, it owns the forms,
// runs the message loop and shows the error box for anything a handler throws.
#pragma once

#include "TNotifyEvent.h"
#include "TObject.h"

#include <QApplication>
#include <QString>

#include <exception>
#include <memory>
#include <vector>

class TForm;
class TApplication;

// The one application object, as the entry routine reaches it.
extern TApplication *Application;

// The title of a program run from `executablePath`: the file name, cut at its first
// ".", in lower case after its first character ("/opt/x/ABC.DEF.EXE" gives "Abc").
QString TitleFromExecutablePath(const QString &executablePath);

// The error box text: the message, with "." added when its last character sorts
// after "." (so "Failed" becomes "Failed." but "Done!" stays).
QString ErrorBoxText(const QString &message);

class TApplication : public QApplication, public TObject {
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    // Brings up the application object, runs `entryRoutine` and turns what escapes it
    // into the "Application Error" report. Returns the process's exit code.
    static int Start(int argc, char **argv, void (*entryRoutine)());

    void Initialize() {}

    // Creates a form owned by the application; the first one becomes the main form.
    template <class T> void CreateForm(T *&reference) {
        auto form = std::make_unique<T>();
        reference = form.get();
        AdoptForm(std::move(form));
        reference->DoCreate();
    }

    void Run();
    void Terminate();

    const QString &Title() const { return title_; }
    TForm *MainForm() const { return mainForm_; }

    // The launcher's start-up show value; this desktop's launchers give none (10).
    static int StartupShowCommand;

    // Shows the error box for the exception in flight and goes on.
    static void HandleException();
    void ShowException(const QString &message);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    static int RunEntryRoutine(void (*entryRoutine)());
    // Ends the process where tearing the platform down could hang; returns elsewhere.
    void ExitBeforeWaylandTeardown(int exitCode);
    void AdoptForm(std::unique_ptr<TForm> form);

    QString title_;
    TForm *mainForm_ = nullptr;
    std::vector<std::unique_ptr<TForm>> forms_;
};
