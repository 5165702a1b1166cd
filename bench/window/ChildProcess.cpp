// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

// Starts a program and sees to its end. Running and Stop both learn of the exit through Reap,
// which records it in reaped_, so that no signal is sent to a process ID the system may have given
// to another process.
extern char **environ;

namespace {
constexpr auto kGraceBeforeKill = std::chrono::seconds(3);
constexpr auto kReapPoll = std::chrono::milliseconds(5);
} // namespace

ChildProcess::ChildProcess(const std::string &path) {
    // The argument array needs writable characters, hence the copy.
    std::string argument0 = path;
    char *argv[] = {argument0.data(), nullptr};
    spawnedAt_ = Clock::now();
    const int error = posix_spawn(&pid_, path.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + path + ": " + std::strerror(error));
    }
}

ChildProcess::~ChildProcess() { Stop(); }

bool ChildProcess::Reap(int options) {
    if (reaped_ || pid_ <= 0)
        return true;
    int status = 0;
    if (waitpid(pid_, &status, options) == pid_)
        reaped_ = true;
    return reaped_;
}

bool ChildProcess::Running() { return !Reap(WNOHANG); }

void ChildProcess::Stop() {
    if (!Running())
        return;
    kill(pid_, SIGTERM);
    const auto deadline = Clock::now() + kGraceBeforeKill;
    // Running also collects the child, so the wait ends soon after it exits.
    while (Running() && Clock::now() < deadline)
        std::this_thread::sleep_for(kReapPoll);
    if (Running())
        kill(pid_, SIGKILL);
    // Without WNOHANG this blocks until the killed child is collected, leaving no zombie.
    Reap(0);
}
