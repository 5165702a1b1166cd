// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one click inside the program, on Qt's offscreen platform: the handler,
// the repaint that follows when the event loop next runs, and how many pixels that
// repaint covers against the area of the controls that the click changed.
//
//   click_bench [--clicks N] [--smoke] [--no-header]
//
// --smoke checks no target; --no-header continues a table another benchmark began. The
// exit code is 3 when a target was missed.
#include "BuiltInAssets.h"
#include "ControlsSnapshot.h"
#include "PaintLog.h"
#include "ReportTable.h"
#include "Statistics.h"
#include "TApplication.h"
#include "TClientSurface.h"
#include "TForm1.h"
#include "WindowTexts.h"

#include <QWindow>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int clicks = 1000;
    bool smoke = false;
    bool header = true;
};

struct ClickCost {
    std::vector<double> handlerUs, repaintUs, totalUs;
    std::vector<double> repaintedPixels, changedPixels;
    int mismatches = 0;
    std::string firstMismatch;
};

constexpr int kWarmUpClicks = 50;
constexpr int kWholeWindowRepaints = 100;

Options ParseOptions(int argc, char **argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--smoke")
            options.smoke = true;
        else if (flag == "--no-header")
            options.header = false;
        else if (flag == "--clicks" && i + 1 < argc)
            options.clicks = std::stoi(argv[++i]);
        else
            throw std::runtime_error("unknown or incomplete option " + flag);
    }
    return options;
}

double Microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

std::vector<TBitBtn *> ButtonsInTabOrder(const TForm &form) {
    QList<TBitBtn *> found = form.findChildren<TBitBtn *>();
    std::vector<TBitBtn *> buttons(found.begin(), found.end());
    std::sort(buttons.begin(), buttons.end(), [](auto *a, auto *b) { return a->TabOrder() < b->TabOrder(); });
    return buttons;
}

void ShowAndSettle(TForm &form) {
    form.show();
    while (!form.windowHandle() || !form.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

// Clicks the buttons in turn, 1 to 5 and again, as a class might.
ClickCost MeasureClicks(TForm &form, PaintLog &log, int clicks) {
    const std::vector<TBitBtn *> buttons = ButtonsInTabOrder(form);
    for (int i = 0; i < kWarmUpClicks; ++i) {
        buttons[std::size_t(i) % buttons.size()]->Click();
        QCoreApplication::processEvents();
    }
    ClickCost cost;
    for (int i = 0; i < clicks; ++i) {
        TBitBtn *button = buttons[std::size_t(i) % buttons.size()];
        const ControlsSnapshot before(form);
        log.Clear();
        const auto start = Clock::now();
        button->Click();
        const auto handled = Clock::now();
        QCoreApplication::processEvents();
        const auto repainted = Clock::now();
        cost.handlerUs.push_back(Microseconds(handled - start));
        cost.repaintUs.push_back(Microseconds(repainted - handled));
        cost.totalUs.push_back(Microseconds(repainted - start));
        const qint64 changed = before.ChangedPixels(ControlsSnapshot(form));
        cost.repaintedPixels.push_back(double(log.Pixels()));
        cost.changedPixels.push_back(double(changed));
        if (log.Pixels() != changed && cost.mismatches++ == 0)
            cost.firstMismatch = "click " + std::to_string(i + 1) + " on " +
                                 button->objectName().toStdString() + ": changed " + std::to_string(changed) +
                                 " px, repainted " + log.Describe().toStdString();
    }
    return cost;
}

// What the first paint after the window appears costs: everything drawn once. The
// buttons are opaque windows of their own, which a repaint of the surface alone would
// leave as they are, so each is marked too.
double MeasureWholeWindowRepaintUs(TForm &form) {
    QList<QWidget *> widgets = form.Surface()->findChildren<QWidget *>();
    widgets.append(form.Surface());
    std::vector<double> times;
    for (int i = 0; i < kWholeWindowRepaints; ++i) {
        const auto start = Clock::now();
        for (QWidget *widget : widgets)
            widget->update();
        QCoreApplication::processEvents();
        times.push_back(Microseconds(Clock::now() - start));
    }
    return Median(times);
}

double Sum(const std::vector<double> &values) {
    double sum = 0;
    for (double v : values)
        sum += v;
    return sum;
}

ReportTable Summarise(const ClickCost &cost, double wholeWindowUs, const Options &options) {
    const std::string clicks = " (median of " + std::to_string(cost.totalUs.size()) + ")";
    ReportTable table;
    table.Add(
        {"click: handler + repaint (us)" + clicks, FormatNumber(Median(cost.totalUs), 1), "-", "-", "-"});
    table.Add({"click: handler alone (us)", FormatNumber(Median(cost.handlerUs), 1), "-", "-", "-"});
    table.Add({"click: repaint alone (us)", FormatNumber(Median(cost.repaintUs), 1), "-", "-", "-"});
    const double ratio = Sum(cost.repaintedPixels) / std::max(1.0, Sum(cost.changedPixels));
    table.Add({"click: px repainted (ref: changed controls' px)",
               FormatNumber(Median(cost.repaintedPixels), 0), FormatNumber(Median(cost.changedPixels), 0),
               FormatNumber(ratio, 2), "equal in every click",
               options.smoke ? Verdict::NotChecked : Check(cost.mismatches == 0)});
    table.Add({"whole window repaint, as at first show (us)", FormatNumber(wholeWindowUs, 1), "-", "-", "-"});
    return table;
}

} // namespace

int main(int argc, char **argv) {
    Options options;
    try {
        options = ParseOptions(argc, argv);
    } catch (const std::exception &error) {
        std::cerr << "click_bench: " << error.what() << "\n";
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    InitBuiltInAssets();
    TFont::UsePreparedTexts(kWindowTexts); // the texts drawn as the program draws them
    TApplication application(argc, argv);
    Application->CreateForm(Form1);
    ShowAndSettle(*Form1);
    PaintLog log(&application);
    const ClickCost cost = MeasureClicks(*Form1, log, options.clicks);
    const double wholeWindowUs = MeasureWholeWindowRepaintUs(*Form1);
    const ReportTable table = Summarise(cost, wholeWindowUs, options);
    table.Print(std::cout, options.header);
    if (cost.mismatches > 0)
        std::cerr << "click_bench: " << cost.mismatches
                  << " clicks repainted other than what changed; first: " << cost.firstMismatch << "\n";
    return table.AnyMissed() ? 3 : 0;
}
