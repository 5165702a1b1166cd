#include "TSignalWatch.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

std::array<int, 2> signalPipe = {-1, -1};
constexpr std::array<int, 3> kWatchedSignals = {SIGTERM, SIGHUP, SIGINT};

// The interrupted code may be about to read errno, which a failed write would change.
extern "C" void WriteSignalByte(int) {
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

TSignalWatch::TSignalWatch(QObject *parent, std::function<void()> onSignal)
    : QObject(parent), onSignal_(std::move(onSignal)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe.data()) != 0)
        return;
    for (int fd : signalPipe)
        ::fcntl(fd, F_SETFL, O_NONBLOCK); // a signal handler must never block
    notifier_ = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TSignalWatch::Drain);
    struct sigaction action = {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kWatchedSignals)
        ::sigaction(signal, &action, nullptr);
}

TSignalWatch::~TSignalWatch() {
    // The process is ending with exit code 0: a late signal must not turn that into a
    // kill, so from here on the watched signals are ignored.
    struct sigaction action = {};
    action.sa_handler = SIG_IGN;
    for (int signal : kWatchedSignals)
        ::sigaction(signal, &action, nullptr);
    for (int &fd : signalPipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void TSignalWatch::Drain() {
    char buffer[16];
    while (::read(signalPipe[1], buffer, sizeof buffer) > 0) {
    }
    if (onSignal_)
        onSignal_();
}
