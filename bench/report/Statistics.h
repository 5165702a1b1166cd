// SPDX-License-Identifier: GPL-3.0-or-later
// Summaries of repeated measurements. The machine is shared and noisy, so the middle
// value is reported, never the mean.
#pragma once

#include <vector>

double Median(std::vector<double> values);
double Maximum(const std::vector<double> &values);
