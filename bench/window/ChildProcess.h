// SPDX-License-Identifier: GPL-3.0-or-later
// A program started for measuring: spawned directly, with no shell in between, so the
// moment just before exec is known; stopped with SIGTERM (SIGKILL if it lingers) at the
// latest when the object goes.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

class ChildProcess {
public:
    using Clock = std::chrono::steady_clock;

    // Throws std::runtime_error when the program cannot be started.
    explicit ChildProcess(const std::string &path);
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    pid_t Pid() const { return pid_; }
    Clock::time_point SpawnedAt() const { return spawnedAt_; }
    bool Running();
    void Stop();

private:
    bool Reap(int options);

    pid_t pid_ = -1;
    bool reaped_ = false;
    Clock::time_point spawnedAt_;
};
