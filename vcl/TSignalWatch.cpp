#include "TSignalWatch.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// One descriptor, not a pair: the program must start under a descriptor limit as low as
// a plain Qt window's.
int signalCounter = -1;
constexpr std::array<int, 3> kWatchedSignals = {SIGTERM, SIGHUP, SIGINT};

// The interrupted code may be about to read errno, which a failed write would change.
extern "C" void CountSignal(int) {
    const int savedErrno = errno;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalCounter, &one, sizeof one);
    errno = savedErrno;
}

} // namespace

void TSignalWatch::InstallHandlers() {
    if (signalCounter >= 0)
        return;
    // Non-blocking: a signal handler must never block.
    signalCounter = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (signalCounter < 0)
        return;
    struct sigaction action = {};
    action.sa_handler = CountSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kWatchedSignals)
        ::sigaction(signal, &action, nullptr);
}

TSignalWatch::TSignalWatch(QObject *parent, std::function<void()> onSignal)
    : QObject(parent), onSignal_(std::move(onSignal)) {
    InstallHandlers();
    if (signalCounter < 0)
        return;
    notifier_ = new QSocketNotifier(signalCounter, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TSignalWatch::Drain);
}

TSignalWatch::~TSignalWatch() {
    // The process is ending with exit code 0: a late signal must not turn that into a
    // kill, so from here on the watched signals are ignored.
    struct sigaction action = {};
    action.sa_handler = SIG_IGN;
    for (int signal : kWatchedSignals)
        ::sigaction(signal, &action, nullptr);
    if (signalCounter >= 0)
        ::close(signalCounter);
    signalCounter = -1;
}

void TSignalWatch::Drain() {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(signalCounter, &count, sizeof count);
    if (onSignal_)
        onSignal_();
}
