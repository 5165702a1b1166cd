// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowRun.h"

#include "ChildProcess.h"
#include "ProcessSample.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kLongestStartup = std::chrono::seconds(20);
constexpr auto kSettleStep = std::chrono::milliseconds(100);
constexpr int kQuietStepsToSettle = 5; // half a second without a tick or a wakeup
constexpr auto kLongestSettle = std::chrono::seconds(5);

// After the map the program still paints, and the window manager frames, focuses and
// configures the window; the memory is read once all of that is over: when neither
// its CPU time nor its wakeups have moved for a while.
bool WaitUntilQuiet(ChildProcess &child) {
    const auto deadline = Clock::now() + kLongestSettle;
    ProcessSample last = ReadProcessSample(child.Pid());
    int quietSteps = 0;
    while (Clock::now() < deadline && child.Running()) {
        std::this_thread::sleep_for(kSettleStep);
        const ProcessSample now = ReadProcessSample(child.Pid());
        const bool quiet = now.cpuTicks == last.cpuTicks && WakeupsBetween(last, now) == 0;
        quietSteps = quiet ? quietSteps + 1 : 0;
        last = now;
        if (quietSteps >= kQuietStepsToSettle)
            return true;
    }
    return false;
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

} // namespace

WindowRun MeasureWindowRun(const WindowProgram &program, std::chrono::seconds idlePeriod) {
    WindowRun run;
    auto watch = std::make_unique<XWindowWatch>(); // watching before the program starts
    ChildProcess child(program.path);
    const std::optional<XWindowWatch::Shown> shown =
        watch->WaitUntilShown(program.window, Clock::now() + kLongestStartup);
    watch.reset(); // the watch's own connection stays out of the idle period
    if (!shown)
        throw std::runtime_error("no window \"" + program.window.name + "\" of class " +
                                 program.window.windowClass + " became viewable and drawn: " + program.path);
    run.startupMs = Milliseconds(shown->viewable - child.SpawnedAt());
    run.firstFrameMs = Milliseconds(shown->firstFrame - child.SpawnedAt());

    run.settled = WaitUntilQuiet(child);
    const ProcessSample settled = ReadProcessSample(child.Pid());
    run.residentKiB = double(settled.residentKiB);
    run.peakResidentKiB = double(settled.peakResidentKiB);
    run.threads = settled.Threads();

    std::this_thread::sleep_for(idlePeriod);
    const ProcessSample idle = ReadProcessSample(child.Pid());
    if (!child.Running())
        throw std::runtime_error(program.path + " ended by itself");
    run.idleTicks = double(idle.cpuTicks - settled.cpuTicks);
    run.idleSwitches = double(WakeupsBetween(settled, idle));
    child.Stop();
    return run;
}
