// SPDX-License-Identifier: GPL-3.0-or-later
// How the program ends when something outside the click handlers goes wrong: a main
// window that cannot be built, no display to open, the session's end signals. Each
// case runs a real executable as a child process and looks only at what a user or the
// desktop sees of it: the boxes, stderr and the exit code.
#include <QFile>
#include <QProcess>
#include <QTest>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kGenerousMs = 60000;

// The face the font file built into the program names itself with.
const QString kBuiltInFace = QStringLiteral("DejaVu Sans Condensed");

// No child writes a core file, even when it fails the test by crashing; a descriptor
// limit other than 0 is the child's ulimit -n. Under a limit the child starts with the
// standard streams only, as from a desktop launcher: descriptors the test runner leaves
// open would count against it.
void WithoutCoreFiles(QProcess &process, rlim_t descriptorLimit = 0) {
    process.setChildProcessModifier([descriptorLimit] {
        const rlimit none = {0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        if (descriptorLimit != 0) {
            ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
            const rlimit descriptors = {descriptorLimit, descriptorLimit};
            ::setrlimit(RLIMIT_NOFILE, &descriptors);
        }
    });
}

struct Outcome {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QStringList boxes; // "caption|icon|buttons|text" as the probe reports them
    QString standardError;
};

Outcome Collect(QProcess &process) {
    Outcome outcome;
    outcome.finished = process.waitForFinished(kGenerousMs);
    if (!outcome.finished) {
        process.kill();
        process.waitForFinished(kGenerousMs);
    }
    outcome.status = process.exitStatus();
    outcome.exitCode = process.exitCode();
    for (const QString &line :
         QString::fromLocal8Bit(process.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("box|")))
            outcome.boxes << line.mid(4);
    outcome.standardError = QString::fromLocal8Bit(process.readAllStandardError());
    return outcome;
}

Outcome RunProbe(const QString &mode) {
    QProcess process;
    WithoutCoreFiles(process);
    process.start(QStringLiteral(FAULT_PROBE_EXE), {mode});
    return Collect(process);
}

// Whether the process has its own handler for `signal` in place (Linux: SigCgt).
bool CatchesSignal(qint64 pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (!line.startsWith("SigCgt:"))
            continue;
        bool ok = false;
        const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
        return ok && (mask >> (signal - 1)) & 1U;
    }
    return false;
}

// An X display on a local TCP port that takes a connection and never answers.
class SilentDisplay {
public:
    SilentDisplay() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        for (number_ = 50; listener_ >= 0 && number_ < 200; ++number_) {
            sockaddr_in address = {};
            address.sin_family = AF_INET;
            address.sin_port = htons(quint16(6000 + number_));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::bind(listener_, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
                ::listen(listener_, 1) == 0)
                return;
        }
        number_ = -1;
    }
    ~SilentDisplay() {
        HangUp();
        if (listener_ >= 0)
            ::close(listener_);
    }
    SilentDisplay(const SilentDisplay &) = delete;
    SilentDisplay &operator=(const SilentDisplay &) = delete;

    bool Listening() const { return number_ >= 0; }
    int Number() const { return number_; }

    bool TakeConnection(int timeoutMs) {
        pollfd ready = {listener_, POLLIN, 0};
        if (::poll(&ready, 1, timeoutMs) != 1)
            return false;
        connection_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        return connection_ >= 0;
    }

    void HangUp() {
        if (connection_ >= 0)
            ::close(connection_);
        connection_ = -1;
    }

private:
    int listener_ = -1;
    int connection_ = -1;
    int number_ = -1;
};

} // namespace

class TestProcessExit : public QObject {
    Q_OBJECT

private slots:
    void windowThatCannotBeBuiltEndsWithApplicationError();
    void signalDuringStartupIsNotLost();
    void noDisplayEndsWithMessageAndCodeOne_data();
    void noDisplayEndsWithMessageAndCodeOne();
    void signalRightAfterStartEndsWithCodeZero_data();
    void signalRightAfterStartEndsWithCodeZero();
    void handlersAreInPlaceBeforeTheDisplayOpens();
    void quitSignalKeepsItsDefault();
    void sessionEndSignalEndsWithCodeZero_data();
    void sessionEndSignalEndsWithCodeZero();
};

void TestProcessExit::windowThatCannotBeBuiltEndsWithApplicationError() {
    const Outcome outcome = RunProbe(QStringLiteral("unbuildable"));
    QVERIFY2(outcome.finished, "the program ended by itself");
    QCOMPARE(outcome.status, QProcess::NormalExit);
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.boxes.size(), 1);
    const QStringList box = outcome.boxes.first().split(QLatin1Char('|'));
    QCOMPARE(box.value(0), QStringLiteral("Application Error"));
    QCOMPARE(box.value(1), QStringLiteral("critical"));
    QCOMPARE(box.value(2), QStringLiteral("1"));
    QCOMPARE(box.value(3), kBuiltInFace); // a face, not boxes, though fontconfig knows no font
    const QString text = box.value(4);
    QVERIFY2(text.contains(QLatin1String("std::runtime_error")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("schakel_faultprobe")), qPrintable(text));
    QVERIFY2(text.endsWith(QLatin1String("Het venster kan niet worden opgebouwd.")), qPrintable(text));
    QVERIFY2(outcome.standardError.contains(QLatin1String("Application Error: Exception std::runtime_error")),
             qPrintable(outcome.standardError));
}

// SIGTERM comes while FormCreate's error box runs the only event loop: the request to
// end must survive until the message loop would start, and the program ends with 0.
void TestProcessExit::signalDuringStartupIsNotLost() {
    const Outcome outcome = RunProbe(QStringLiteral("signal-in-create"));
    QVERIFY2(outcome.finished, "the program ended by itself");
    QCOMPARE(outcome.status, QProcess::NormalExit);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.boxes.size(), 1);
    QCOMPARE(outcome.boxes.first(),
             QStringLiteral("schakel_faultprobe|critical|1|%1|FormCreate faalt.").arg(kBuiltInFace));
}

void TestProcessExit::noDisplayEndsWithMessageAndCodeOne_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display"); // empty: DISPLAY unset
    QTest::addColumn<QString>("message");

    QTest::newRow("X display that is not there")
        << QStringLiteral("xcb") << QStringLiteral(":9999")
        << QStringLiteral("Application Error: there is no X display :9999");
    QTest::newRow("no DISPLAY at all")
        << QStringLiteral("xcb") << QString() << QStringLiteral("Application Error: no X display is set");
    QTest::newRow("platform that does not exist")
        << QStringLiteral("nosuchplatform") << QStringLiteral(":9999")
        << QStringLiteral("Application Error: there is no Qt platform \"nosuchplatform\"");
}

void TestProcessExit::noDisplayEndsWithMessageAndCodeOne() {
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, message);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (display.isEmpty())
        environment.remove(QStringLiteral("DISPLAY"));
    else
        environment.insert(QStringLiteral("DISPLAY"), display);
    QProcess process;
    process.setProcessEnvironment(environment);
    WithoutCoreFiles(process);
    process.start(QStringLiteral(SCHAKELINGEN_EXE), {});
    const Outcome outcome = Collect(process);

    QVERIFY2(outcome.finished, "the program ended by itself");
    QCOMPARE(outcome.status, QProcess::NormalExit); // no abort, so no core
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2(outcome.standardError.startsWith(message), qPrintable(outcome.standardError));
    QCOMPARE(outcome.standardError.count(QLatin1Char('\n')), 1); // Qt's own lines are replaced by it
}

namespace {

QProcess *StartOffscreen(QProcess &process, rlim_t descriptorLimit = 0) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    WithoutCoreFiles(process, descriptorLimit);
    process.start(QStringLiteral(SCHAKELINGEN_EXE), {});
    return &process;
}

} // namespace

void TestProcessExit::signalRightAfterStartEndsWithCodeZero_data() {
    QTest::addColumn<int>("descriptorLimit"); // 0: none
    QTest::newRow("no descriptor limit") << 0;
    // A plain Qt window with five buttons starts with no more than this.
    QTest::newRow("ulimit -n 8") << 8;
}

// The handlers are the first thing in place: a SIGTERM sent the moment the process can
// take one, long before its window exists, still ends it with 0, also where the
// descriptor limit leaves none for a wake-up of the program's own.
void TestProcessExit::signalRightAfterStartEndsWithCodeZero() {
    QFETCH(int, descriptorLimit);
    QProcess process;
    StartOffscreen(process, rlim_t(descriptorLimit));
    QVERIFY(process.waitForStarted(kGenerousMs));
    const auto pid = static_cast<pid_t>(process.processId());
    QVERIFY(QTest::qWaitFor(
        [&] { return CatchesSignal(pid, SIGTERM) || process.state() != QProcess::Running; }, kGenerousMs));
    QCOMPARE(::kill(pid, SIGTERM), 0);
    const Outcome outcome = Collect(process);

    QVERIFY2(outcome.finished, "the program ended on the signal");
    QCOMPARE(outcome.status, QProcess::NormalExit);
    QCOMPARE(outcome.exitCode, 0);
}

// A display that takes the connection and never answers holds the program inside Qt's
// start, before any window: its handlers must already be in place there, so a SIGTERM
// then does not kill it. When the display hangs up, it ends as any failed start does.
void TestProcessExit::handlersAreInPlaceBeforeTheDisplayOpens() {
    SilentDisplay display;
    QVERIFY(display.Listening());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral("127.0.0.1:%1").arg(display.Number()));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess process;
    process.setProcessEnvironment(environment);
    WithoutCoreFiles(process);
    process.start(QStringLiteral(SCHAKELINGEN_EXE), {});
    QVERIFY(process.waitForStarted(kGenerousMs));
    QVERIFY2(display.TakeConnection(kGenerousMs), "the program opens the display");
    const auto pid = static_cast<pid_t>(process.processId());

    QVERIFY(CatchesSignal(pid, SIGTERM));
    QCOMPARE(::kill(pid, SIGTERM), 0);
    display.HangUp();
    const Outcome outcome = Collect(process);

    QVERIFY2(outcome.finished, "the program ended by itself");
    QCOMPARE(outcome.status, QProcess::NormalExit); // not killed by the signal
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2(outcome.standardError.startsWith(QLatin1String("Application Error: ")),
             qPrintable(outcome.standardError));
}

// SIGQUIT is for debugging: it ends the process by the signal, as by default.
void TestProcessExit::quitSignalKeepsItsDefault() {
    QProcess process;
    StartOffscreen(process);
    QVERIFY(process.waitForStarted(kGenerousMs));
    const auto pid = static_cast<pid_t>(process.processId());
    QVERIFY(QTest::qWaitFor([&] { return CatchesSignal(pid, SIGTERM); }, kGenerousMs));
    QVERIFY(!CatchesSignal(pid, SIGQUIT));
    QCOMPARE(::kill(pid, SIGQUIT), 0);
    const Outcome outcome = Collect(process);

    QVERIFY2(outcome.finished, "the program ended on the signal");
    QCOMPARE(outcome.status, QProcess::CrashExit);
    QCOMPARE(outcome.exitCode, SIGQUIT);
}

void TestProcessExit::sessionEndSignalEndsWithCodeZero_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestProcessExit::sessionEndSignalEndsWithCodeZero() {
    QFETCH(int, signal);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    WithoutCoreFiles(process);
    process.start(QStringLiteral(SCHAKELINGEN_EXE), {});
    QVERIFY(process.waitForStarted(kGenerousMs));
    // Up means: the program has its handler for the signal in place.
    QVERIFY(QTest::qWaitFor([&] { return CatchesSignal(process.processId(), signal); }, kGenerousMs));
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signal), 0);
    const Outcome outcome = Collect(process);

    QVERIFY2(outcome.finished, "the program ended on the signal");
    QCOMPARE(outcome.status, QProcess::NormalExit);
    QCOMPARE(outcome.exitCode, 0);
}

QTEST_GUILESS_MAIN(TestProcessExit)
#include "tst_processexit.moc"
