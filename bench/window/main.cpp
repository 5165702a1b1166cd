// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the program and the bare Qt window alternately in the X server of $DISPLAY and
// prints, pair by pair and then as medians, their start-up, memory and idle cost.
//
//   window_bench --program PATH --program-name WM_NAME --program-class CLASS
//                --baseline PATH --baseline-name WM_NAME --baseline-class CLASS
//                [--iterations N] [--idle-seconds S] [--smoke]
//
// --smoke makes one pair without a warm-up and checks no target. The exit code is 3
// when a target was missed.
#include "ReportTable.h"
#include "Statistics.h"
#include "WindowRun.h"

#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Turns the command line into two programs to measure, runs them in pairs and reports the raw
// pairs, then a table judged against the targets. main hands the parsed options to RunPairs and
// passes the resulting vector to PrintPairs and Summarise, neither of which changes it. Summarise
// picks one figure at a time through a small field function and lets a row builder reduce it over
// the pairs. Progress goes to standard error and the report to standard output, so the report can
// be redirected alone. Exceptions thrown on the way end in main with exit code 1.
struct Options {
    WindowProgram program;
    WindowProgram baseline;
    int iterations = 10;
    int idleSeconds = 5;
    bool smoke = false;
};

// The two runs of a pair are made back to back, so their ratio compares figures taken under
// similar conditions. baselineFirst is kept for the printed pairs, where an effect of the order
// would show.
struct Pair {
    WindowRun baseline;
    WindowRun program;
    bool baselineFirst = true;
};

// Upper limits for the median ratio of program to baseline: at 1.10, a baseline of 200 ms allows
// the program 220 ms.
constexpr double kStartupRatioTarget = 1.10;
constexpr double kResidentRatioTarget = 1.10;

Options ParseOptions(int argc, char **argv) {
    Options options;
    // The numbers stay text while the flags are read, since the map points to strings only. They
    // are converted at the end even when their flags were not given, so these defaults win over
    // those in Options.
    std::string iterations = "10", idleSeconds = "5";
    const std::map<std::string, std::string *> valued = {
        {"--program", &options.program.path},
        {"--program-name", &options.program.window.name},
        {"--program-class", &options.program.window.windowClass},
        {"--baseline", &options.baseline.path},
        {"--baseline-name", &options.baseline.window.name},
        {"--baseline-class", &options.baseline.window.windowClass},
        {"--iterations", &iterations},
        {"--idle-seconds", &idleSeconds},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--smoke") {
            options.smoke = true;
        } else if (valued.count(flag) && i + 1 < argc) {
            *valued.at(flag) = argv[++i];
        } else {
            // A known flag in last place also lands here, because no value follows it. Elsewhere a
            // flag takes the next argument as its value, even one that looks like a flag.
            throw std::runtime_error("unknown or incomplete option " + flag);
        }
    }
    if (options.program.path.empty() || options.baseline.path.empty())
        throw std::runtime_error("--program and --baseline are needed");
    // A smoke run ignores the --iterations text. Otherwise text that does not start with a number
    // makes std::stoi throw, which main reports.
    options.iterations = options.smoke ? 1 : std::stoi(iterations);
    options.idleSeconds = std::stoi(idleSeconds);
    return options;
}

std::vector<Pair> RunPairs(const Options &options) {
    const auto idle = std::chrono::seconds(options.idleSeconds);
    if (!options.smoke) { // the first start of each fills the disk and font caches
        std::cerr << "warm-up\n";
        // The warm-up results are dropped. With the default 10 pairs this makes 22 runs in all.
        MeasureWindowRun(options.baseline, idle);
        MeasureWindowRun(options.program, idle);
    }
    std::vector<Pair> pairs;
    for (int i = 0; i < options.iterations; ++i) {
        std::cerr << "pair " << i + 1 << " of " << options.iterations << "\n";
        Pair pair;
        pair.baselineFirst = i % 2 == 0; // neither always goes first
        if (pair.baselineFirst) {
            pair.baseline = MeasureWindowRun(options.baseline, idle);
            pair.program = MeasureWindowRun(options.program, idle);
        } else {
            pair.program = MeasureWindowRun(options.program, idle);
            pair.baseline = MeasureWindowRun(options.baseline, idle);
        }
        pairs.push_back(pair);
    }
    return pairs;
}

double MiB(double kib) { return kib / 1024.0; }

void PrintPairs(const std::vector<Pair> &pairs) {
    // Both heading lines and the row format below share one set of widths and must change
    // together: an idle cell fills 4 + 1 + 5 = 10 characters to match %10s, and a thread cell 3 +
    // 1 + 3 = 7 to match %7s.
    std::printf("%-4s %-8s | %8s %8s %6s | %8s %8s %6s | %8s %8s %6s | %10s %10s | %7s\n", "pair", "first",
                "viewable", "ms", "ratio", "drawn", "ms", "ratio", "VmRSS", "MiB", "ratio", "idle ticks",
                "wakeups", "threads");
    std::printf("%-4s %-8s | %8s %8s %6s | %8s %8s %6s | %8s %8s %6s | %10s %10s | %7s\n", "", "", "baseline",
                "program", "", "baseline", "program", "", "baseline", "program", "", "prog/base", "prog/base",
                "p/b");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const Pair &p = pairs[i];
        // The time and memory columns put the baseline first, the idle and thread cells the
        // program. Ratios are program over baseline, so a value above 1 means the program costs
        // more. One unsettled run is enough to flag the pair.
        std::printf("%-4zu %-8s | %8.1f %8.1f %6.2f | %8.1f %8.1f %6.2f | %8.1f %8.1f %6.2f | %4.0f/%-5.0f "
                    "%4.0f/%-5.0f | %3d/%-3d%s\n",
                    i + 1, p.baselineFirst ? "baseline" : "program", p.baseline.startupMs,
                    p.program.startupMs, p.program.startupMs / p.baseline.startupMs, p.baseline.firstFrameMs,
                    p.program.firstFrameMs, p.program.firstFrameMs / p.baseline.firstFrameMs,
                    MiB(p.baseline.residentKiB), MiB(p.program.residentKiB),
                    p.program.residentKiB / p.baseline.residentKiB, p.program.idleTicks, p.baseline.idleTicks,
                    p.program.idleSwitches, p.baseline.idleSwitches, p.program.threads, p.baseline.threads,
                    p.program.settled && p.baseline.settled ? "" : "  (did not settle)");
    }
    std::printf("\n");
}

std::vector<double> Collect(const std::vector<Pair> &pairs,
                            const std::function<double(const Pair &)> &value) {
    std::vector<double> values;
    for (const Pair &pair : pairs)
        values.push_back(value(pair));
    return values;
}

// A row comparing the program with the baseline: medians of each, and the median of
// the ratios of the pairs, which cancels what the machine did to both in one pair.
ReportRow RatioRow(const std::vector<Pair> &pairs, std::string figure, double (*field)(const WindowRun &),
                   double scale, int decimals, std::optional<double> ratioTarget, bool checkTargets) {
    const double program = Median(Collect(pairs, [&](const Pair &p) { return field(p.program); }));
    const double baseline = Median(Collect(pairs, [&](const Pair &p) { return field(p.baseline); }));
    // This can differ from the ratio of the two medians above. For baselines 100, 200, 300 and
    // programs 110, 180, 360 the pair ratios are 1.1, 0.9 and 1.2, with median 1.1, while the
    // medians 180 and 200 would give 0.9.
    const double ratio =
        Median(Collect(pairs, [&](const Pair &p) { return field(p.program) / field(p.baseline); }));
    ReportRow row{std::move(figure),
                  FormatNumber(program * scale, decimals),
                  FormatNumber(baseline * scale, decimals),
                  FormatNumber(ratio, 2),
                  "-",
                  Verdict::NotChecked};
    if (ratioTarget) {
        row.target = "ratio <= " + FormatNumber(*ratioTarget, 2);
        // The unrounded ratio is compared, so 1.104 misses a limit of 1.10. A smoke run still
        // shows the target but leaves the verdict at NotChecked.
        if (checkTargets)
            row.verdict = Check(ratio <= *ratioTarget);
    }
    return row;
}

// Idle figures must be zero in every run, so the row shows the median and the largest.
ReportRow IdleRow(const std::vector<Pair> &pairs, std::string figure, double (*field)(const WindowRun &),
                  bool checkTargets) {
    const auto program = Collect(pairs, [&](const Pair &p) { return field(p.program); });
    const auto baseline = Collect(pairs, [&](const Pair &p) { return field(p.baseline); });
    auto cell = [](const std::vector<double> &values) {
        return FormatNumber(Median(values), 0) + " (max " + FormatNumber(Maximum(values), 0) + ")";
    };
    // There is no ratio, since a baseline of 0 would be the divisor. Only the program's maximum
    // decides: ticks of 0, 0 and 1 have the median 0 but miss the target.
    return {std::move(figure), cell(program),
            cell(baseline),    "-",
            "0 in every run",  checkTargets ? Check(Maximum(program) == 0) : Verdict::NotChecked};
}

// The program may start no thread that the bare window does not: in every run the same count.
ReportRow ThreadsRow(const std::vector<Pair> &pairs, bool checkTargets) {
    const auto program = Collect(pairs, [](const Pair &p) { return double(p.program.threads); });
    const auto baseline = Collect(pairs, [](const Pair &p) { return double(p.baseline.threads); });
    // Compared pair by pair, because the summary can hide a difference: 3 and 4 threads against 4
    // and 3 give the same median and maximum, yet neither pair is equal.
    bool equal = true;
    for (const Pair &pair : pairs)
        equal = equal && pair.program.threads == pair.baseline.threads;
    auto cell = [](const std::vector<double> &values) {
        return FormatNumber(Median(values), 0) + " (max " + FormatNumber(Maximum(values), 0) + ")";
    };
    return {"threads once shown", cell(program),
            cell(baseline),       "-",
            "equal in every run", checkTargets ? Check(equal) : Verdict::NotChecked};
}

ReportTable Summarise(const std::vector<Pair> &pairs, const Options &options) {
    const bool check = !options.smoke;
    const std::string idle = "idle " + std::to_string(options.idleSeconds) + " s: ";
    ReportTable table;
    // The field arguments are lambdas without captures, which convert to the plain function
    // pointers the row builders take; one with a capture would not compile.
    table.Add(RatioRow(
        pairs, "start-up: exec to window viewable (ms)", [](const WindowRun &r) { return r.startupMs; }, 1.0,
        1, kStartupRatioTarget, check));
    table.Add(RatioRow(
        pairs, "start-up: exec to first frame drawn (ms)", [](const WindowRun &r) { return r.firstFrameMs; },
        1.0, 1, kStartupRatioTarget, check));
    table.Add(RatioRow(
        pairs, "memory once shown: VmRSS (MiB)", [](const WindowRun &r) { return r.residentKiB; }, 1.0 / 1024,
        1, kResidentRatioTarget, check));
    // The peak has no limit, so its verdict stays NotChecked.
    table.Add(RatioRow(
        pairs, "memory peak: VmHWM (MiB)", [](const WindowRun &r) { return r.peakResidentKiB; }, 1.0 / 1024,
        1, std::nullopt, check));
    table.Add(IdleRow(
        pairs, idle + "CPU ticks (utime+stime)", [](const WindowRun &r) { return r.idleTicks; }, check));
    table.Add(IdleRow(
        pairs, idle + "wakeups (voluntary ctxt switches)", [](const WindowRun &r) { return r.idleSwitches; },
        check));
    table.Add(ThreadsRow(pairs, check));
    return table;
}

} // namespace

int main(int argc, char **argv) {
    try {
        const Options options = ParseOptions(argc, argv);
        const std::vector<Pair> pairs = RunPairs(options);
        PrintPairs(pairs);
        const ReportTable table = Summarise(pairs, options);
        // PrintPairs writes with printf and the table goes to std::cout; the output keeps its
        // order because the two are synchronised by default.
        table.Print(std::cout, true);
        return table.AnyMissed() ? 3 : 0;
    } catch (const std::exception &error) {
        std::cerr << "window_bench: " << error.what() << "\n";
        return 1;
    }
}
