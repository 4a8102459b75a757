// SPDX-License-Identifier: GPL-3.0-or-later
#include "descriptive.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// The sums run in long double: a value of the table is a 32-bit float, so its powers up to the
// 4th and their sums over 50 rows lose nothing that a 64-bit result would show.
using Real = long double;

std::optional<double> finite(Real value) {
    const auto d = static_cast<double>(value);
    return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

bool usable(const Series& series) {
    return !series.empty() && std::all_of(series.begin(), series.end(), [](const SeriesValue& v) {
        return std::isfinite(v.x) && std::isfinite(v.f) && v.f > 0;
    });
}

Real total_frequency(const Series& series) {
    Real n = 0;
    for (const SeriesValue& v : series) {
        n += v.f;
    }
    return n;
}

// The weighted mean of `values`, with one corrective pass (the deviations from a rounded mean
// add up to its error). Equal values have exactly their value as the mean, so that no rounding
// makes up a spread where there is none.
Real mean_of(const std::vector<Real>& values, const Series& series, Real n) {
    if (std::all_of(values.begin(), values.end(), [&](Real v) { return v == values.front(); })) {
        return values.front();
    }
    Real sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        sum += series[i].f * values[i];
    }
    Real mean = sum / n;
    Real error = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        error += series[i].f * (values[i] - mean);
    }
    return mean + error / n;
}

// Σfᵢ(vᵢ − m)ᵏ for k = 1 to 4, term by term. The odd sums of deviations cancel: the first is 0
// by the mean's definition, and a third smaller than the rounding error of its terms is taken
// as the 0 it stands for (a symmetric series has no skewness, not one of 1E-17).
struct CentralSums {
    std::vector<std::array<Real, 4>> terms;
    std::array<Real, 4> sums{};
};

CentralSums central_sums(const std::vector<Real>& values, const Series& series, Real mean) {
    CentralSums c;
    Real size_of_third = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Real d = values[i] - mean;
        std::array<Real, 4> t{};
        Real p = series[i].f;
        for (int k = 0; k < 4; ++k) {
            p *= d;
            t[k] = p;
            c.sums[k] += p;
        }
        size_of_third += std::fabs(t[2]);
        c.terms.push_back(t);
    }
    c.sums[0] = 0;
    const Real tolerance = 64 * DBL_EPSILON * static_cast<Real>(values.size());
    if (std::fabs(c.sums[2]) <= tolerance * size_of_third) {
        c.sums[2] = 0;
    }
    return c;
}

std::vector<Real> values_of(const Series& series) {
    std::vector<Real> v;
    for (const SeriesValue& s : series) {
        v.push_back(s.x);
    }
    return v;
}

// The series sorted by value, equal values merged with their frequencies added.
Series grouped(Series series) {
    std::sort(series.begin(), series.end(),
              [](const SeriesValue& a, const SeriesValue& b) { return a.x < b.x; });
    Series g;
    for (const SeriesValue& v : series) {
        if (!g.empty() && g.back().x == v.x) {
            g.back().f += v.f;
        } else {
            g.push_back(v);
        }
    }
    return g;
}

// The middle of the ordered series: the value at which the cumulative frequency passes n/2;
// where it reaches n/2 exactly, the mean of that value and the next (n even, the two middle
// values differ).
double median_of(const Series& g, Real n) {
    Real cumulative = 0;
    for (std::size_t i = 0; i < g.size(); ++i) {
        cumulative += g[i].f;
        if (cumulative > n / 2) {
            return g[i].x;
        }
        if (cumulative == n / 2 && i + 1 < g.size()) {
            return static_cast<double>((static_cast<Real>(g[i].x) + g[i + 1].x) / 2);
        }
    }
    return g.back().x;
}

std::optional<double> mode_of(const Series& g) {
    const auto top = std::max_element(
        g.begin(), g.end(), [](const SeriesValue& a, const SeriesValue& b) { return a.f < b.f; });
    const auto shared =
        std::count_if(g.begin(), g.end(), [&](const SeriesValue& v) { return v.f == top->f; });
    return shared == 1 ? std::optional<double>(top->x) : std::nullopt;
}

void shape(Descriptive& d, Real n, Real mu2, Real mu3, Real mu4) {
    if (!(mu2 > 0)) {
        return;
    }
    const Real g1 = mu3 / (mu2 * std::sqrt(mu2));
    const Real g2 = mu4 / (mu2 * mu2) - 3;
    d.g1 = finite(g1);
    d.g2 = finite(g2);
    if (n >= 3) {
        d.G1 = finite(g1 * std::sqrt(n * (n - 1)) / (n - 2));
        d.se_skewness = finite(std::sqrt(6 * n * (n - 1) / ((n - 2) * (n + 1) * (n + 3))));
    }
    if (n >= 4) {
        d.G2 = finite(((n + 1) * g2 + 6) * (n - 1) / ((n - 2) * (n - 3)));
        const Real se1 = std::sqrt(6 * n * (n - 1) / ((n - 2) * (n + 1) * (n + 3)));
        d.se_excess = finite(2 * se1 * std::sqrt((n * n - 1) / ((n - 3) * (n + 5))));
    }
    if (d.g1 && d.g2) {
        const Real jb = n / 6 * (g1 * g1 + g2 * g2 / 4);
        d.jarque_bera = finite(jb);
        d.jarque_bera_p = finite(std::exp(-jb / 2));
    }
}

} // namespace

Descriptive describe(const Series& series) {
    Descriptive d;
    d.n = static_cast<double>(total_frequency(series));
    if (!usable(series)) {
        return d;
    }
    const Real n = total_frequency(series);
    const std::vector<Real> values = values_of(series);
    const Real mean = mean_of(values, series, n);
    d.mean = finite(mean);
    if (!d.mean) {
        return d;
    }
    std::array<Real, 4> raw{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        Real p = series[i].f;
        for (int k = 0; k < 4; ++k) {
            p *= values[i];
            raw[k] += p;
        }
    }
    const CentralSums c = central_sums(values, series, mean);
    for (int k = 0; k < 4; ++k) {
        d.raw[k] = finite(raw[k] / n);
        d.central[k] = finite(c.sums[k] / n);
    }
    const Real mu2 = c.sums[1] / n;
    d.variance = finite(mu2);
    d.deviation = finite(std::sqrt(mu2));
    if (n > 1) {
        d.sample_variance = finite(c.sums[1] / (n - 1));
        d.sample_deviation = finite(std::sqrt(c.sums[1] / (n - 1)));
    }
    if (mean != 0) {
        d.variation_percent = finite(std::sqrt(mu2) / mean * 100);
    }
    shape(d, n, mu2, c.sums[2] / n, c.sums[3] / n);
    const Series g = grouped(series);
    d.median = median_of(g, n);
    d.mode = mode_of(g);
    return d;
}

SheppardMoments sheppard_corrections(const Descriptive& figures, double h) {
    SheppardMoments s;
    if (!std::isfinite(h) || h <= 0 || !figures.central[1] || !figures.central[3]) {
        return s;
    }
    const Real mu2 = *figures.central[1];
    const Real hh = static_cast<Real>(h) * h;
    s.mu2 = finite(mu2 - hh / 12);
    s.mu3 = figures.central[2];
    s.mu4 = finite(*figures.central[3] - mu2 * hh / 2 + 7 * hh * hh / 240);
    return s;
}

Working series_working(const Series& series) {
    Working w;
    w.n = static_cast<double>(total_frequency(series));
    if (series.empty()) {
        return w;
    }
    const Real n = total_frequency(series);
    const std::vector<Real> values = values_of(series);
    const Real mean = mean_of(values, series, n);
    w.mean = static_cast<double>(mean);
    const CentralSums c = central_sums(values, series, mean);
    std::array<Real, 4> power_sums{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        WorkingLine line;
        line.x = series[i].x;
        line.f = series[i].f;
        line.deviation = static_cast<double>(values[i] - mean);
        Real p = series[i].f;
        for (int k = 0; k < 4; ++k) {
            p *= values[i];
            power_sums[k] += p;
            line.power[k] = static_cast<double>(p);
            line.dev_power[k] = static_cast<double>(c.terms[i][k]);
        }
        w.lines.push_back(line);
    }
    for (int k = 0; k < 4; ++k) {
        w.power_sums[k] = static_cast<double>(power_sums[k]);
        w.dev_power_sums[k] = static_cast<double>(c.sums[k]);
    }
    return w;
}

OriginMoments moments_about_origin(const Series& series, double origin, double step) {
    OriginMoments o;
    if (!usable(series) || !std::isfinite(origin) || !std::isfinite(step) || step == 0) {
        return o;
    }
    const Real n = total_frequency(series);
    std::vector<Real> u;
    for (const SeriesValue& v : series) {
        u.push_back((static_cast<Real>(v.x) - origin) / step);
    }
    std::array<Real, 4> sums{};
    for (std::size_t i = 0; i < u.size(); ++i) {
        std::array<double, 4> t{};
        Real p = series[i].f;
        for (int k = 0; k < 4; ++k) {
            p *= u[i];
            sums[k] += p;
            t[k] = static_cast<double>(p);
        }
        o.u.push_back(static_cast<double>(u[i]));
        o.terms.push_back(t);
    }
    for (int k = 0; k < 4; ++k) {
        o.sums[k] = static_cast<double>(sums[k]);
        o.conditional[k] = finite(sums[k] / n);
    }
    // The way back, x̄ = A + h·m₁ and μₖ = hᵏ·(the central moments of u), which the textbook
    // writes through the conditional moments (μ₂ = h²(m₂ − m₁²), ...). Taken from the
    // deviations of u rather than by those differences, it stays exact for an origin far from
    // the values, where the differences would cancel.
    const Real mean_u = mean_of(u, series, n);
    const CentralSums c = central_sums(u, series, mean_u);
    o.mean = finite(origin + step * mean_u);
    Real scale = step;
    for (int k = 1; k < 4; ++k) {
        scale *= step;
        o.central[k - 1] = finite(scale * c.sums[k] / n);
    }
    return o;
}
