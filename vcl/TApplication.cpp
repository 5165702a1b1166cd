// SPDX-License-Identifier: GPL-3.0-or-later
#include "TApplication.h"

#include "IconArtwork.h"
#include "IconImage.h"
#include "TFont.h"
#include "TForm.h"
#include "TSignalWatch.h"
#include "TStartupCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>
#include <vector>

TApplication *Application = nullptr;
int TApplication::StartupShowCommand = 10;

namespace {

QtMessageHandler previousMessageHandler = nullptr;
bool platformReady = false;
// Set by Terminate(); kept, so that a request made before the message loop runs (a
// signal handled while an error box from FormCreate is open) still ends the program.
bool terminateRequested = false;

// What Qt says while the platform comes up is held back: if the platform fails, one line
// that names the cause replaces it; if not, it is passed on as it came.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;

void WriteToStderr(const QString &text) {
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

void PassOn(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (previousMessageHandler)
        previousMessageHandler(type, context, message);
}

void PassOnHeldMessages() {
    for (const HeldMessage &held : heldMessages)
        PassOn(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category.constData()), held.text);
    heldMessages.clear();
}

QStringList HeldTexts() {
    QStringList texts;
    for (const HeldMessage &held : heldMessages)
        texts << held.text;
    return texts;
}

// Qt's answer to a fatal error, such as no display to open, is to abort and dump core.
// The program instead reports it and ends with exit code 1.
void ExitOnFatalMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type != QtFatalMsg) {
        if (platformReady)
            PassOn(type, context, message);
        else
            heldMessages.push_back({type, QByteArray(context.category), message});
        return;
    }
    if (!platformReady)
        WriteToStderr(QStringLiteral("Application Error: ") +
                      TStartupCheck::PlatformFailure(message, HeldTexts()));
    else
        WriteToStderr(QStringLiteral("Application Error: ") + message);
    std::_Exit(1);
}

QString CurrentExceptionClass() {
    const std::type_info *type = abi::__cxa_current_exception_type();
    if (!type)
        return QStringLiteral("unknown");
    int status = 0;
    char *demangled = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    const QString name = QString::fromLatin1(status == 0 && demangled ? demangled : type->name());
    std::free(demangled);
    return name;
}

// Must be called inside a catch block.
QString CurrentExceptionMessage() {
    try {
        throw;
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QStringLiteral("Unknown exception");
    }
}

// Qt's own default font would find no face, with only the built-in font known, and draw
// boxes. Qt draws text of its own only in the error boxes and, on Wayland, in the title
// bar it draws itself, so those get the built-in font, and only then: registering it
// starts FreeType and costs about 1 MiB, which the main window, whose texts are drawn
// ahead, does without.
void GiveQtTheBuiltInFont() { QApplication::setFont(TFont::BuiltInDefault(QApplication::font())); }

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

} // namespace

QString TitleFromExecutablePath(const QString &executablePath) {
    const QString path = QDir::fromNativeSeparators(executablePath);
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (const auto dot = name.indexOf(QLatin1Char('.')); dot >= 0)
        name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

QString ErrorBoxText(const QString &message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {
    platformReady = true;
    PassOnHeldMessages();
    Application = this;
    SetEventExceptionHandler(HandleException);
    title_ = TitleFromExecutablePath(applicationFilePath());
    setApplicationName(title_); // the desktop's name of the program (taskbar, WM_CLASS)
    setWindowIcon(QIcon(QPixmap::fromImage(IconImage(MainIcon))));
    setQuitOnLastWindowClosed(true);
    if (OnWayland())
        GiveQtTheBuiltInFont();
    new TSignalWatch(this, [this] { Terminate(); });
}

TApplication::~TApplication() {
    forms_.clear(); // the windows go before the application they belong to
    if (Application == this) {
        Application = nullptr;
        SetEventExceptionHandler(nullptr);
    }
}

int TApplication::Start(int argc, char **argv, void (*entryRoutine)()) {
    TSignalWatch::InstallHandlers();
    previousMessageHandler = qInstallMessageHandler(ExitOnFatalMessage);
    TStartupCheck::IgnoreBadScaleFactor();
    if (const QString shortage = TStartupCheck::ResourceShortage(); !shortage.isEmpty()) {
        WriteToStderr(QStringLiteral("Application Error: ") + shortage);
        return 1;
    }
    // Qt's own event loop, not GLib's: GLib aborts with a core dump where it cannot have
    // a descriptor for its wake-ups; Qt's reports that as a fatal error.
    qputenv("QT_NO_GLIB", "1");
    static int qtArgc;
    qtArgc = argc; // Qt keeps a reference to it for the application's life
    TFont::UseOnlyBuiltInFont();
    TApplication application(qtArgc, argv);
    const int exitCode = RunEntryRoutine(entryRoutine);
    application.ExitBeforeWaylandTeardown(exitCode);
    return exitCode;
}

int TApplication::RunEntryRoutine(void (*entryRoutine)()) {
    try {
        entryRoutine();
    } catch (...) {
        const QString text = QStringLiteral("Exception %1 in module %2.\n%3")
                                 .arg(CurrentExceptionClass(), QFileInfo(applicationFilePath()).fileName(),
                                      ErrorBoxText(CurrentExceptionMessage()));
        WriteToStderr(QStringLiteral("Application Error: ") + text);
        GiveQtTheBuiltInFont();
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"), text, QMessageBox::Ok);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
        return 1;
    }
    return 0;
}

// Qt 6.4's Wayland plugin can hang for good while the application object goes: the
// display's destructor waits for its event thread, and that thread waits in
// wl_display_read_events for a read no other thread completes. A bare QApplication with
// one QWidget, closed from its title bar, hangs the same way, with either event loop.
// Once the loop has returned and the windows and our own objects are gone, nothing is
// left to save, so on Wayland the process ends here with its exit code and the
// compositor drops the connection. The application object is not destroyed.
void TApplication::ExitBeforeWaylandTeardown(int exitCode) {
    if (!OnWayland())
        return;
    forms_.clear();
    // The signal watch's destructor keeps a late signal from turning exit code 0 into a kill.
    qDeleteAll(findChildren<TSignalWatch *>(Qt::FindDirectChildrenOnly));
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form) {
    if (!mainForm_)
        mainForm_ = form.get();
    form->winId(); // the window exists in the windowing system from now on, hidden
    forms_.push_back(std::move(form));
}

void TApplication::Run() {
    if (!mainForm_ || terminateRequested)
        return;
    mainForm_->ShowWithCommand(StartupShowCommand);
    exec();
}

// quit() only ends a loop that is already running, so the request is also kept for Run().
void TApplication::Terminate() {
    terminateRequested = true;
    quit();
}

void TApplication::HandleException() {
    const QString message = CurrentExceptionMessage();
    if (Application)
        Application->ShowException(message);
    else
        WriteToStderr(ErrorBoxText(message));
}

void TApplication::ShowException(const QString &message) {
    const QPointer<QWidget> interrupted = activeWindow();
    GiveQtTheBuiltInFont();
    QMessageBox box(QMessageBox::Critical, title_, ErrorBoxText(message), QMessageBox::Ok, mainForm_);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // The window the error interrupted takes the keys again, also where no window
    // manager hands the activation back when the box goes.
    if (interrupted && interrupted->isVisible())
        interrupted->activateWindow();
}

bool TApplication::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException();
        return true;
    }
}
