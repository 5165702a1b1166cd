// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportTable.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ostream>

namespace {

// Lays out benchmark rows as a Markdown table of fixed column widths. Print sends the titles, a
// rule of dashes and then the stored rows through PrintLine, which pairs cells with kColumns by
// position, so a row's cells must follow the order of that array.
struct Column {
    const char *title;
    std::size_t width;
};

constexpr std::array<Column, 6> kColumns = {{
    {"figure", 52},
    {"program", 16},
    {"reference", 16},
    {"ratio", 6},
    {"target", 20},
    {"result", 6},
}};

const char *VerdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::Met:
        return "met";
    case Verdict::Missed:
        return "MISSED";
    case Verdict::NotChecked:
        break;
    }
    return "-";
}

void PrintLine(std::ostream &out, const std::array<std::string, kColumns.size()> &cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string &cell = cells[i];
        // The min keeps the unsigned subtraction from wrapping: a 60-character figure in the
        // 52-wide column gets no padding and is printed whole, pushing the rest of its line to the
        // right.
        out << "| " << cell << std::string(kColumns[i].width - std::min(kColumns[i].width, cell.size()), ' ')
            << ' ';
    }
    out << "|\n";
}

} // namespace

bool ReportTable::AnyMissed() const {
    return std::any_of(rows_.begin(), rows_.end(),
                       [](const ReportRow &row) { return row.verdict == Verdict::Missed; });
}

void ReportTable::Print(std::ostream &out, bool withHeader) const {
    if (withHeader) {
        std::array<std::string, kColumns.size()> titles, rules;
        for (std::size_t i = 0; i < kColumns.size(); ++i) {
            titles[i] = kColumns[i].title;
            rules[i] = std::string(kColumns[i].width, '-');
        }
        PrintLine(out, titles);
        PrintLine(out, rules);
    }
    for (const ReportRow &row : rows_)
        PrintLine(out,
                  {row.figure, row.program, row.reference, row.ratio, row.target, VerdictText(row.verdict)});
    out.flush();
}

std::string FormatNumber(double value, int decimals) {
    char text[64];
    // Rounds to the digits asked for, so 12.34 with one decimal gives 12.3; text beyond 63
    // characters would be cut.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

Verdict Check(bool met) { return met ? Verdict::Met : Verdict::Missed; }
