// SPDX-License-Identifier: GPL-3.0-or-later
// What /proc tells of a running process at one moment: its memory, the CPU time it has
// used and how often its threads went to sleep and woke.
#pragma once

#include <sys/types.h>

#include <map>

struct ProcessSample {
    long residentKiB = 0;                    // VmRSS
    long peakResidentKiB = 0;                // VmHWM
    long cpuTicks = 0;                       // utime + stime of the process, ended threads included
    std::map<pid_t, long> voluntarySwitches; // voluntary_ctxt_switches of each thread

    int Threads() const { return static_cast<int>(voluntarySwitches.size()); }
};

// A sample of process `pid`; all zero once the process is gone.
ProcessSample ReadProcessSample(pid_t pid);

// How often the threads went to sleep and woke between two samples. A thread that
// started meanwhile counts all its switches; one that ended counts once, for the
// wakeup in which it ended (its last figures are gone with it).
long WakeupsBetween(const ProcessSample &before, const ProcessSample &after);
