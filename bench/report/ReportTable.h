// SPDX-License-Identifier: GPL-3.0-or-later
// The one table that every benchmark prints into: a row per figure with the program's
// value, what it is compared with, their ratio, the target and whether it was met. The
// rows are Markdown, so the printed table pastes into a README as it is.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

enum class Verdict { NotChecked, Met, Missed };

struct ReportRow {
    std::string figure;
    std::string program;
    std::string reference;
    std::string ratio;
    std::string target;
    Verdict verdict = Verdict::NotChecked;
};

class ReportTable {
public:
    void Add(ReportRow row) { rows_.push_back(std::move(row)); }
    bool AnyMissed() const;
    // Without the header the rows continue a table that another benchmark began.
    void Print(std::ostream &out, bool withHeader) const;

private:
    std::vector<ReportRow> rows_;
};

// `value` with `decimals` digits after the point.
std::string FormatNumber(double value, int decimals);
Verdict Check(bool met);
