// SPDX-License-Identifier: GPL-3.0-or-later
// One run of a windowed program in the X server: start it, time it to its window being
// viewable and to its first frame drawn, let it settle, read its memory, leave it alone for the idle period
// and read what it did meanwhile, then stop it.
#pragma once

#include "XWindowWatch.h"

#include <chrono>
#include <string>

struct WindowProgram {
    std::string path;
    WindowIdentity window;
};

struct WindowRun {
    double startupMs = 0;    // exec to the window viewable
    double firstFrameMs = 0; // exec to the first frame drawn into it
    double residentKiB = 0;
    double peakResidentKiB = 0;
    double idleTicks = 0;
    double idleSwitches = 0;
    int threads = 0;
    bool settled = false; // went quiet before the memory was read
};

// Throws std::runtime_error when the window does not appear or the program dies.
WindowRun MeasureWindowRun(const WindowProgram &program, std::chrono::seconds idlePeriod);
