// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessSample.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The value of the "key:" line of a /proc status file, 0 when there is none.
long StatusField(const std::filesystem::path &status, const std::string &key) {
    std::ifstream in(status);
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0 && line.size() > key.size() && line[key.size()] == ':')
            return std::stol(line.substr(key.size() + 1));
    return 0;
}

// utime + stime of the whole thread group: fields 14 and 15 of /proc/<pid>/stat,
// counted after the command name, which may itself hold spaces and parentheses.
long CpuTicks(const std::filesystem::path &stat) {
    std::ifstream in(stat);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto nameEnd = text.rfind(')');
    if (nameEnd == std::string::npos)
        return 0;
    std::istringstream fields(text.substr(nameEnd + 1));
    std::string field;
    long ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number)
        if (number == 14 || number == 15)
            ticks += std::stol(field);
    return ticks;
}

} // namespace

ProcessSample ReadProcessSample(pid_t pid) {
    namespace fs = std::filesystem;
    const fs::path process = fs::path("/proc") / std::to_string(pid);
    ProcessSample sample;
    std::error_code error;
    if (!fs::exists(process, error))
        return sample;
    sample.residentKiB = StatusField(process / "status", "VmRSS");
    sample.peakResidentKiB = StatusField(process / "status", "VmHWM");
    sample.cpuTicks = CpuTicks(process / "stat");
    // The status file of the process counts only its main thread's switches; Qt's X
    // connection reads events on a thread of its own, so every thread is counted.
    for (const fs::directory_entry &task : fs::directory_iterator(process / "task", error))
        sample.voluntarySwitches[static_cast<pid_t>(std::stol(task.path().filename().string()))] =
            StatusField(task.path() / "status", "voluntary_ctxt_switches");
    return sample;
}

long WakeupsBetween(const ProcessSample &before, const ProcessSample &after) {
    long wakeups = 0;
    for (const auto &[thread, switches] : after.voluntarySwitches) {
        const auto earlier = before.voluntarySwitches.find(thread);
        wakeups += switches - (earlier == before.voluntarySwitches.end() ? 0 : earlier->second);
    }
    for (const auto &[thread, switches] : before.voluntarySwitches)
        if (!after.voluntarySwitches.count(thread))
            ++wakeups;
    return wakeups;
}
