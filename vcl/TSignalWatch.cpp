// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSignalWatch.h"

#include "TStartupCheck.h"

#include <QSocketNotifier>
#include <QTimer>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// A signal handler may only touch lock-free atomics and call async-signal-safe functions.
static_assert(std::atomic<int>::is_always_lock_free);

std::atomic<int> signalsPending{0};
// One descriptor, not a pair, and only where the limit leaves one to spare: the program
// must start under a descriptor limit as low as a plain Qt window's.
std::atomic<int> signalCounter{-1};
bool handlersInstalled = false;
constexpr std::array<int, 3> kWatchedSignals = {SIGTERM, SIGHUP, SIGINT};
// Without the counter the event loop looks at the pending flag this often; it is an
// interval of the loop's own timers, no descriptor, and well inside the second an
// ended session gives a program.
constexpr int kLookIntervalMs = 200;

// The interrupted code may be about to read errno, which a failed write would change.
extern "C" void CountSignal(int) {
    const int savedErrno = errno;
    signalsPending.store(1);
    if (const int counter = signalCounter.load(); counter >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(counter, &one, sizeof one);
    }
    errno = savedErrno;
}

} // namespace

void TSignalWatch::InstallHandlers() {
    if (handlersInstalled)
        return;
    handlersInstalled = true;
    // Non-blocking: a signal handler must never block.
    if (TStartupCheck::HasDescriptorToSpare())
        signalCounter.store(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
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
    if (const int counter = signalCounter.load(); counter >= 0) {
        auto *notifier = new QSocketNotifier(counter, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &TSignalWatch::Drain);
        return;
    }
    auto *look = new QTimer(this);
    look->setInterval(kLookIntervalMs);
    connect(look, &QTimer::timeout, this, &TSignalWatch::Drain);
    look->start();
}

TSignalWatch::~TSignalWatch() {
    // The process is ending with exit code 0: a late signal must not turn that into a
    // kill, so from here on the watched signals are ignored.
    struct sigaction action = {};
    action.sa_handler = SIG_IGN;
    for (int signal : kWatchedSignals)
        ::sigaction(signal, &action, nullptr);
    if (const int counter = signalCounter.exchange(-1); counter >= 0)
        ::close(counter);
    handlersInstalled = false;
}

// The handler raises the flag before it writes the counter, so a wake-up always finds it.
void TSignalWatch::Drain() {
    if (const int counter = signalCounter.load(); counter >= 0) {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t read = ::read(counter, &count, sizeof count);
    }
    if (signalsPending.exchange(0) != 0 && onSignal_)
        onSignal_();
}
