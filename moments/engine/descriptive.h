// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The textbook figures of a series of values xᵢ with frequencies fᵢ (a discrete variation
// series; every fᵢ is 1 for a plain list of values), computed exactly in floating point, not by
// the integer steps of the moment messages. n = Σfᵢ throughout, so a series with frequencies
// gives the figures of the list in which each value is repeated fᵢ times. Plain C++: the
// summary window and the tests call it directly.

#include <array>
#include <optional>
#include <vector>

// One value of a series and its frequency (positive).
struct SeriesValue {
    double x = 0;
    double f = 1;
};
using Series = std::vector<SeriesValue>;

// Nothing where a figure has no meaning: no values, a value that is not finite, n too small
// for the formula, σ = 0 for the figures of shape, a mean of 0 for the coefficient of
// variation.
struct Descriptive {
    double n = 0; // Σfᵢ
    std::optional<double> mean;
    std::array<std::optional<double>, 4> raw;     // νₖ = Σfᵢxᵢᵏ / n
    std::array<std::optional<double>, 4> central; // μₖ = Σfᵢ(xᵢ − x̄)ᵏ / n; μ₁ = 0
    std::optional<double> variance;               // μ₂ (÷n)
    std::optional<double> sample_variance;        // Σfᵢ(xᵢ − x̄)² / (n − 1), n ≥ 2
    std::optional<double> deviation;              // σ = √μ₂
    std::optional<double> sample_deviation;       // s = √(sample variance)
    std::optional<double> variation_percent;      // σ / x̄ · 100
    std::optional<double> g1;                     // μ₃ / μ₂^(3/2)
    std::optional<double> G1;                     // g₁·√(n(n−1)) / (n−2), n ≥ 3
    std::optional<double> g2;                     // μ₄ / μ₂² − 3
    std::optional<double> G2;            // ((n+1)g₂ + 6)(n−1) / ((n−2)(n−3)), n ≥ 4
    std::optional<double> se_skewness;   // √(6n(n−1) / ((n−2)(n+1)(n+3))), n ≥ 3
    std::optional<double> se_excess;     // 2·SE(G₁)·√((n²−1) / ((n−3)(n+5))), n ≥ 4
    std::optional<double> jarque_bera;   // n/6·(g₁² + g₂²/4)
    std::optional<double> jarque_bera_p; // e^(−JB/2), χ² with 2 degrees of freedom
    std::optional<double> median;
    std::optional<double> mode; // nothing when several values share the greatest frequency
};

Descriptive describe(const Series& series);

// The central moments of a series grouped in intervals of width h, with the values taken as the
// intervals' midpoints, corrected by Sheppard's rule.
struct SheppardMoments {
    std::optional<double> mu2; // μ₂ − h²/12
    std::optional<double> mu3; // μ₃
    std::optional<double> mu4; // μ₄ − μ₂h²/2 + 7h⁴/240
};
SheppardMoments sheppard_corrections(const Descriptive& figures, double h);

// The working, line by line: with frequencies every term is weighted (fᵢxᵢᵏ, fᵢ(xᵢ − x̄)ᵏ);
// without them fᵢ = 1 and the terms are the plain powers.
struct WorkingLine {
    double x = 0;
    double f = 1;
    std::array<double, 4> power{};     // fᵢxᵢ to fᵢxᵢ⁴
    double deviation = 0;              // xᵢ − x̄
    std::array<double, 4> dev_power{}; // fᵢ(xᵢ − x̄) to fᵢ(xᵢ − x̄)⁴
};
struct Working {
    double n = 0;    // Σfᵢ
    double mean = 0; // x̄, the same as the figures'
    std::vector<WorkingLine> lines;
    std::array<double, 4> power_sums{};
    std::array<double, 4> dev_power_sums{};
};
Working series_working(const Series& series);

// The method of moments about an origin: uᵢ = (xᵢ − A)/h, the conditional moments
// mₖ = Σfᵢuᵢᵏ / n, and the way back to x̄ = A + h·m₁ and μ₂…μ₄. Nothing for h = 0 or values
// that are not finite.
struct OriginMoments {
    std::vector<double> u;
    std::vector<std::array<double, 4>> terms; // fᵢuᵢ to fᵢuᵢ⁴
    std::array<double, 4> sums{};
    std::array<std::optional<double>, 4> conditional; // m₁ to m₄
    std::optional<double> mean;
    std::array<std::optional<double>, 3> central; // μ₂, μ₃, μ₄
};
OriginMoments moments_about_origin(const Series& series, double origin, double step);
