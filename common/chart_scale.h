// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

// The value axis of a chart: ticks at 1, 2 or 5 times a power of ten that take in every value
// shown, and a range a little wider than the values, so that a marker on the lowest or the
// highest one is drawn whole inside the plot.
struct ChartScale {
    double low = 0;
    double high = 1;
    double step = 1;
    QList<double> ticks; // from the tick at or below the lowest value to the one at or above
                         // the highest, all between low and high
};

// The share of the axis's length left beyond the lowest and the highest value: 5 px of a plot
// 100 px high, more than a point's marker and its outline need.
inline constexpr double chart_room = 0.05;

// What the ends of the axis are for.
enum class ScaleEnds {
    markers, // points and lines: room beyond the values at both ends
    bars,    // bars stand on zero: an end at zero stays on the axis, room beyond the other end
};

// A scale for values from `low` to `high` (in either order) with at most about `max_ticks`
// ticks. An empty or one-point range is widened around its value (bars of zero get 0 to 1);
// non-finite bounds give the scale 0 to 1.
ChartScale chart_scale(double low, double high, ScaleEnds ends = ScaleEnds::markers,
                       int max_ticks = 6);
