// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

// The value axis of a chart: a range that holds every value shown and starts and ends on a
// tick, with ticks at 1, 2 or 5 times a power of ten.
struct ChartScale {
    double low = 0;
    double high = 1;
    double step = 1;
    QList<double> ticks; // from low to high, both included
};

// A scale for values from `low` to `high` (in either order) with at most about `max_ticks`
// ticks. An empty or one-point range is widened around its value; non-finite bounds give the
// scale 0 to 1.
ChartScale chart_scale(double low, double high, int max_ticks = 6);
