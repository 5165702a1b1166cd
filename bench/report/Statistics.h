// Summaries of repeated measurements. The machine is shared and noisy, so the middle
// value is reported, never the mean.
#pragma once

#include <vector>

double Median(std::vector<double> values);
double Maximum(const std::vector<double> &values);
