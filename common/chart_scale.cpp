// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_scale.h"

#include <algorithm>
#include <cmath>

ChartScale chart_scale(double low, double high, int max_ticks) {
    ChartScale scale;
    if (!std::isfinite(low) || !std::isfinite(high)) {
        scale.ticks = {0.0, 1.0};
        return scale;
    }
    if (low > high) {
        std::swap(low, high);
    }
    if (low == high) {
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
    for (double i = first; i <= last; ++i) {
        scale.ticks.append(i == 0 ? 0.0 : tick(i));
    }
    return scale;
}
