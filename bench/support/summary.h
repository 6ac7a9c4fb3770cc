// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <QList>

// A benchmark quotes the median of repeated runs and how far they spread, never one run.
namespace Bench {

// The value at fraction p of the way from the smallest (0) to the largest (1), read between the
// two nearest samples.
inline double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const double position = p * double(values.size() - 1);
    const auto below = qsizetype(position);
    const qsizetype above = std::min(below + 1, values.size() - 1);
    return values.at(below) + (position - double(below)) * (values.at(above) - values.at(below));
}

struct Summary {
    qsizetype count = 0;
    double median = 0;
    double lowest = 0;
    double highest = 0;
    double lowerQuartile = 0;
    double upperQuartile = 0;
};

inline Summary summarise(const QList<double> &values)
{
    return {values.size(),           percentile(values, 0.5),  percentile(values, 0.0),
            percentile(values, 1.0), percentile(values, 0.25), percentile(values, 0.75)};
}

} // namespace Bench
