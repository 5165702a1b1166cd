// SPDX-License-Identifier: GPL-3.0-or-later
#include "TStartupCheck.h"

#include "TX11Display.h"

#include <QByteArray>
#include <QRegularExpression>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/mman.h>
#include <sys/resource.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Checks whether the process can start Qt, and words the reason when it cannot. Before Qt starts,
// a bad scale factor is dropped from the environment, and descriptors and threads are measured
// against the limits by counting and by really starting threads. After a fatal message from Qt,
// the same probes run first, and only then is the message text matched for a missing plugin or an
// unreachable display. In the shortage checks an empty string means that nothing is wrong.
constexpr auto kScaleFactorVariable = "QT_SCALE_FACTOR";
constexpr double kSmallestScale = 0.5;
constexpr double kLargestScale = 8.0;
// Threads besides the main one that run at the same time: Qt's X event reader and its
// D-Bus connection (the accessibility bridge waits for that one forever if it fails).
constexpr int kOtherThreadsNeeded = 2;
// The descriptors the program opens besides those open when it checks (the standard
// streams and, where the limit left one for it, the signal counter): the fewest it starts
// and runs with under ulimit -n, as many as a plain Qt window needs.
constexpr int kDescriptorsNeeded = 5;
// A reservation that fits anywhere that can hold the program at all.
constexpr size_t kMemoryProbeBytes = size_t(64) << 20;

QString LimitText(rlim_t limit) {
    return limit == RLIM_INFINITY ? QStringLiteral("unlimited") : QString::number(qulonglong(limit));
}

// A limit that cannot be read counts as unlimited, so a failed query never reports a shortage by
// itself.
rlim_t SoftLimit(int resource) {
    rlimit limit = {};
    return ::getrlimit(resource, &limit) == 0 ? limit.rlim_cur : RLIM_INFINITY;
}

// Maps address space without access or reserved swap, so the probe commits no memory; it fails
// when the address-space limit has less than 64 MiB left.
bool CanReserveMemory() {
    void *block =
        ::mmap(nullptr, kMemoryProbeBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (block == MAP_FAILED)
        return false;
    ::munmap(block, kMemoryProbeBytes);
    return true;
}

QString MemoryShortage() {
    const rlim_t limit = SoftLimit(RLIMIT_AS);
    // The limit is in bytes and ulimit -v in kB: 104857600 is shown as 102400 kB.
    if (limit != RLIM_INFINITY)
        return QStringLiteral("not enough memory: the address-space limit (ulimit -v) is %1 kB.")
            .arg(qulonglong(limit / 1024));
    return QStringLiteral("not enough memory to start.");
}

QString DescriptorShortage(int inUse) {
    return QStringLiteral(
               "too few file descriptors: the limit (ulimit -n) is %1 with %2 in use, and this program "
               "needs %3 more.")
        .arg(LimitText(SoftLimit(RLIMIT_NOFILE)))
        .arg(inUse)
        .arg(kDescriptorsNeeded);
}

// Tries each number below the limit; F_GETFD changes nothing and fails on a number that is not
// open.
int OpenDescriptorsBelow(rlim_t limit) {
    int open = 0;
    for (rlim_t fd = 0; fd < limit; ++fd)
        if (::fcntl(int(fd), F_GETFD) != -1)
            ++open;
    return open;
}

// Only EMFILE, the process's own limit, counts as a shortage. Any other failure to open the file,
// such as a missing /dev/null, still returns true.
bool CanOpenDescriptor() {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno != EMFILE;
    ::close(fd);
    return true;
}

// Whether the limit leaves the program `extra` descriptors beyond those it needs.
bool DescriptorsLeft(int extra) {
    const rlim_t limit = SoftLimit(RLIMIT_NOFILE);
    // A limit of four times the need skips the count: 20 with no extra, 24 with one.
    if (limit == RLIM_INFINITY || limit >= rlim_t(kDescriptorsNeeded + extra) * 4)
        return true;
    // With a limit of 8 and 3 open, 3 + 5 + 0 = 8 still fits, but one extra makes 9 and does not.
    return rlim_t(OpenDescriptorsBelow(limit) + kDescriptorsNeeded + extra) <= limit;
}

// Fewer free descriptors than the program needs: Qt's plugin loader, the X connection or
// the event loop's wake-up descriptor fail one after the other.
QString CheckDescriptors() {
    if (DescriptorsLeft(0))
        return {};
    return DescriptorShortage(OpenDescriptorsBelow(SoftLimit(RLIMIT_NOFILE)));
}

// Starts the threads that must run side by side, each waiting for the next to exist.
bool CanStartThreads() {
    std::mutex hold;
    std::vector<std::thread> threads;
    bool started = true;
    {
        // Holding the mutex keeps each new thread blocked until all have been started. Without it
        // the first could end before the second begins, and a limit that allows just one more
        // thread would go unnoticed.
        const std::lock_guard<std::mutex> lock(hold);
        try {
            for (int i = 0; i < kOtherThreadsNeeded; ++i)
                threads.emplace_back([&hold] { const std::lock_guard<std::mutex> wait(hold); });
        } catch (const std::system_error &) {
            started = false;
        }
    }
    // The lock is released by now, so the threads can finish; joining under it would deadlock.
    // Those started before a failure must be joined too, since destroying a joinable thread
    // terminates the program.
    for (std::thread &thread : threads)
        thread.join();
    return started;
}

QString CheckThreads() {
    if (CanStartThreads())
        return {};
    // A new thread needs address space for its stack, so a failed start may come from memory. That
    // is ruled out before the thread limit is blamed.
    if (!CanReserveMemory())
        return MemoryShortage();
    return QStringLiteral(
               "no more threads can be started: the limit on processes and threads (ulimit -u, "
               "here %1, or a control group's pids.max) is reached; this program needs %2 threads.")
        .arg(LimitText(SoftLimit(RLIMIT_NPROC)))
        .arg(kOtherThreadsNeeded + 1);
}

// The Debian package that holds a platform plugin of Qt 6.
QString PackageOfPlatform(const QString &platform) {
    // The prefix also covers variants such as "wayland-egl".
    if (platform.startsWith(QLatin1String("wayland")))
        return QStringLiteral("qt6-wayland");
    if (platform == QLatin1String("eglfs") || platform == QLatin1String("minimalegl"))
        return QStringLiteral("libqt6opengl6");
    if (platform == QLatin1String("vnc"))
        return QStringLiteral("qt6-qpa-plugins");
    const QStringList inGui = {QStringLiteral("xcb"), QStringLiteral("offscreen"), QStringLiteral("minimal"),
                               QStringLiteral("linuxfb"), QStringLiteral("vkkhrdisplay")};
    // An empty result marks a name not known here, which PlatformFailure reports as a platform
    // that does not exist.
    return inGui.contains(platform) ? QStringLiteral("libqt6gui6") : QString();
}

// The earliest matching line wins. An empty result can mean either no match or an empty capture,
// so a caller that must tell them apart needs a second test.
QString FirstCapture(const QStringList &lines, const QRegularExpression &pattern) {
    for (const QString &line : lines)
        if (const QRegularExpressionMatch match = pattern.match(line); match.hasMatch())
            return match.captured(1);
    return {};
}

bool AnyContains(const QStringList &lines, const QString &text) {
    for (const QString &line : lines)
        if (line.contains(text))
            return true;
    return false;
}

QString PlatformList(const QString &fatal) {
    // The lazy capture leaves out the closing full stop: "Available platform plugins are: xcb,
    // offscreen." becomes "offscreen, xcb" after sorting.
    static const QRegularExpression available(
        QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"),
        QRegularExpression::MultilineOption);
    QStringList platforms =
        available.match(fatal).captured(1).split(QStringLiteral(", "), Qt::SkipEmptyParts);
    platforms.sort();
    return platforms.isEmpty() ? QStringLiteral("none") : platforms.join(QStringLiteral(", "));
}

QString DisplayFailure(const QString &display) {
    if (display.isEmpty())
        return QStringLiteral(
            "no X display is set (DISPLAY is empty): start the program in a desktop session.");
    // Reached after Qt failed to connect: if a plain socket connection is accepted all the same,
    // the server is running and the refusal is put down to authorisation.
    if (TX11Display::Listens(display))
        return QStringLiteral(
                   "the X display %1 refused the connection: this user is not authorised to use it "
                   "(see XAUTHORITY and xauth).")
            .arg(display);
    return QStringLiteral("there is no X display %1: no X server answers there (DISPLAY=%1).").arg(display);
}

} // namespace

void TStartupCheck::IgnoreBadScaleFactor() {
    if (!qEnvironmentVariableIsSet(kScaleFactorVariable))
        return;
    // A copy, so the warning can still show the value after the variable is removed.
    const QByteArray value = qgetenv(kScaleFactorVariable);
    bool ok = false;
    const double factor = value.toDouble(&ok);
    if (ok && std::isfinite(factor) && factor >= kSmallestScale && factor <= kLargestScale)
        return;
    qunsetenv(kScaleFactorVariable);
    std::fprintf(stderr, "Warning: %s=%s is ignored: it must be a number from 0.5 to 8.\n",
                 kScaleFactorVariable, value.constData());
    std::fflush(stderr);
}

bool TStartupCheck::HasDescriptorToSpare() { return DescriptorsLeft(1); }

QString TStartupCheck::ResourceShortage() {
    // Threads are tried only once the descriptors suffice, so at most one reason is returned.
    if (QString shortage = CheckDescriptors(); !shortage.isEmpty())
        return shortage;
    return CheckThreads();
}

QString TStartupCheck::PlatformFailure(const QString &fatal, const QStringList &earlier) {
    // The fatal message goes last, so a capture from an earlier message takes precedence.
    const QStringList lines = QStringList(earlier) << fatal;
    // Shortages come first because they can surface as plugin or display errors. Either sign is
    // enough: the system's error text in a message, which follows the locale and so is taken from
    // strerror, or a probe that fails now.
    if (AnyContains(lines, QString::fromLocal8Bit(std::strerror(EMFILE))) || !CanOpenDescriptor())
        return DescriptorShortage(OpenDescriptorsBelow(SoftLimit(RLIMIT_NOFILE)));
    if (AnyContains(lines, QString::fromLocal8Bit(std::strerror(ENOMEM))) || !CanReserveMemory())
        return MemoryShortage();
    static const QRegularExpression notFound(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    // A known name, such as "wayland", leads to the package to install; an unknown one leads to
    // the list of platforms that Qt found.
    if (const QString platform = FirstCapture(lines, notFound); !platform.isEmpty()) {
        if (const QString package = PackageOfPlatform(platform); !package.isEmpty())
            return QStringLiteral("the Qt platform plugin \"%1\" this session needs is not installed (Debian "
                                  "package %2).")
                .arg(platform, package);
        return QStringLiteral(
                   "there is no Qt platform \"%1\" (QT_QPA_PLATFORM or -platform); the platforms are: %2.")
            .arg(platform, PlatformList(fatal));
    }
    if (AnyContains(lines, QStringLiteral("Failed to create wl_display")))
        return QStringLiteral("no Wayland compositor answers at WAYLAND_DISPLAY=%1.")
            .arg(qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0")));
    static const QRegularExpression noDisplay(QStringLiteral("could not connect to display ?(.*)$"));
    // The text is searched for separately because the captured name may be empty, which
    // DisplayFailure explains as an unset DISPLAY.
    if (AnyContains(lines, QStringLiteral("could not connect to display")))
        return DisplayFailure(FirstCapture(lines, noDisplay).trimmed());
    // Only the first line of Qt's message is kept, so the reason stays on one line.
    return QStringLiteral("the graphical platform could not be started: %1")
        .arg(fatal.section(QLatin1Char('\n'), 0, 0));
}
