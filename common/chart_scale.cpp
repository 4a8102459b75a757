// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_scale.h"

#include <algorithm>
#include <cmath>

namespace {

// Moves the ends of the axis out where a value lies closer to them than the room, a share of
// the whole axis's length. Moving one end lengthens the axis and so the room the other needs:
// the length is found as the fixed point of that rule (it grows by at most 2 × chart_room of
// each step, so a few rounds settle it to the last bit).
void widen_for_room(ChartScale& scale, double low, double high, ScaleEnds ends) {
    const bool low_is_base = ends == ScaleEnds::bars && low == 0;
    const bool high_is_base = ends == ScaleEnds::bars && high == 0;
    const double tick_low = scale.low;
    const double tick_high = scale.high;
    double span = tick_high - tick_low;
    for (int round = 0; round < 64; ++round) {
        const double room = chart_room * span;
        scale.low = low_is_base ? tick_low : std::min(tick_low, low - room);
        scale.high = high_is_base ? tick_high : std::max(tick_high, high + room);
        const double wider = scale.high - scale.low;
        if (wider <= span) {
            break;
        }
        span = wider;
    }
}

} // namespace

ChartScale chart_scale(double low, double high, ScaleEnds ends, int max_ticks) {
    ChartScale scale;
    if (!std::isfinite(low) || !std::isfinite(high)) {
        scale.ticks = {0.0, 1.0};
        return scale;
    }
    if (low > high) {
        std::swap(low, high);
    }
    const double value_low = low;
    const double value_high = high;
    if (low == high && low == 0 && ends == ScaleEnds::bars) {
        high = 1;
    } else if (low == high) {
        const double pad = low == 0 ? 1.0 : std::abs(low) * 0.1;
        low -= pad;
        high += pad;
    }
    const int intervals = std::max(1, max_ticks - 1);
    const double rough = (high - low) / intervals;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double multiple = 10;
    for (const double m : {1.0, 2.0, 5.0}) {
        if (power * m >= rough) {
            multiple = m;
            break;
        }
    }
    // Tick i is i * multiple * power; below 1 it is divided by the whole 1 / power instead, so
    // that 3 ticks of 0.1 give 0.3 and not 0.30000000000000004.
    const double inverse = power < 1 ? std::round(1 / power) : 0;
    auto tick = [&](double i) {
        return inverse > 0 ? i * multiple / inverse : i * multiple * power;
    };
    scale.step = tick(1);
    const double first = std::floor(low / scale.step);
    const double last = std::ceil(high / scale.step);
    scale.low = tick(first);
    scale.high = tick(last);
    widen_for_room(scale, value_low, value_high, ends);
    for (double i = first; i <= last; ++i) {
        scale.ticks.append(i == 0 ? 0.0 : tick(i));
    }
    return scale;
}
