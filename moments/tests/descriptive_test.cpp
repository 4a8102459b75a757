// SPDX-License-Identifier: GPL-3.0-or-later
#include "descriptive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// ---- An independent computation: the series written out, each value repeated fᵢ times, and
// every figure by the formula a textbook or a spreadsheet's help gives for a plain list. ----

struct Brute {
    std::optional<long double> mean, mu2, mu3, mu4, var1, sd, sd1, cv, g1, G1, g2, G2, se1, se2, jb,
        p, median, mode;
    // raw[k] holds the moment of order k + 1, the same layout as Descriptive::raw.
    std::optional<long double> raw[4];
};

// The frequency is cut to a whole number, so the comparison holds only for series with whole
// frequencies. {{1, 2}, {5, 2}} becomes 1, 1, 5, 5.
std::vector<long double> expanded(const Series& series) {
    std::vector<long double> v;
    for (const SeriesValue& s : series) {
        for (int i = 0; i < static_cast<int>(s.f); ++i) {
            v.push_back(s.x);
        }
    }
    return v;
}

// Needs at least one value, since it divides by n and indexes the sorted list. A figure that is
// undefined for the series stays empty, and expect_same then requires describe to leave it empty
// too.
Brute brute_force(const Series& series) {
    const std::vector<long double> v = expanded(series);
    Brute b;
    const long double n = v.size();
    long double sum = 0;
    for (const long double x : v) {
        sum += x;
    }
    const long double mean = sum / n;
    b.mean = mean;
    // Indexed by the power itself, so m[2] is the sum of squared deviations and m[0] stays unused.
    long double m[5] = {};
    for (const long double x : v) {
        for (int k = 1; k <= 4; ++k) {
            m[k] += std::pow(x - mean, k);
        }
    }
    for (int k = 1; k <= 4; ++k) {
        long double r = 0;
        for (const long double x : v) {
            r += std::pow(x, k);
        }
        b.raw[k - 1] = r / n;
    }
    b.mu2 = m[2] / n;
    b.mu3 = m[3] / n;
    b.mu4 = m[4] / n;
    b.sd = std::sqrt(*b.mu2);
    // The coefficient divides by the mean, so a mean of 0 leaves it empty.
    if (mean != 0) {
        b.cv = *b.sd / mean * 100;
    }
    if (n >= 2) {
        b.var1 = m[2] / (n - 1);
        b.sd1 = std::sqrt(*b.var1);
    }
    // The shape figures divide by powers of the spread. A positive μ2 also implies n ≥ 2, so sd1
    // has been set before it is read below.
    if (*b.mu2 > 0) {
        b.g1 = *b.mu3 / std::pow(*b.mu2, 1.5L);
        b.g2 = *b.mu4 / (*b.mu2 * *b.mu2) - 3;
        b.jb = n / 6 * (*b.g1 * *b.g1 + *b.g2 * *b.g2 / 4);
        // The upper tail of the chi-squared distribution with 2 degrees of freedom, which has this
        // closed form.
        b.p = std::exp(-*b.jb / 2);
        // The spreadsheets' SKEW and KURT, written with the sample deviation s.
        long double z3 = 0;
        long double z4 = 0;
        for (const long double x : v) {
            z3 += std::pow((x - mean) / *b.sd1, 3);
            z4 += std::pow((x - mean) / *b.sd1, 4);
        }
        // The factor n − 2 in the divisors rules out n = 2. For n = 3 the standard error is
        // √(6·3·2 / (1·4·6)) = √1.5 ≈ 1.224745, the figure the worked rows are tested against.
        if (n >= 3) {
            b.G1 = n / ((n - 1) * (n - 2)) * z3;
            b.se1 = std::sqrt(6 * n * (n - 1) / ((n - 2) * (n + 1) * (n + 3)));
        }
        // Here n − 3 is a divisor as well. se1 is already set, because n ≥ 4 passes the condition
        // above too.
        if (n >= 4) {
            b.G2 = n * (n + 1) / ((n - 1) * (n - 2) * (n - 3)) * z4 -
                   3 * (n - 1) * (n - 1) / ((n - 2) * (n - 3));
            b.se2 = 2 * *b.se1 * std::sqrt((n * n - 1) / ((n - 3) * (n + 5)));
        }
    }
    std::vector<long double> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t half = sorted.size() / 2;
    // An even count averages the two middle values: for 1, 1, 5, 5 half is 2, which gives (1 + 5)
    // / 2 = 3.
    b.median = sorted.size() % 2 ? sorted[half] : (sorted[half - 1] + sorted[half]) / 2;
    // Counts by value and not by series entry, so a value listed twice, as {4, 1} and {4, 3},
    // counts 4 times.
    std::map<long double, int> counts;
    for (const long double x : v) {
        ++counts[x];
    }
    int best = 0;
    int ties = 0;
    // ties counts how many values share the best count so far and restarts at 1 when a greater
    // count appears. For {{1, 3}, {2, 3}, {3, 1}} it ends at 2, so there is no single mode.
    for (const auto& [x, c] : counts) {
        if (c > best) {
            best = c;
            ties = 1;
            b.mode = x;
        } else if (c == best) {
            ++ties;
        }
    }
    if (ties > 1) {
        b.mode.reset();
    }
    return b;
}

// Equal within the rounding of a 64-bit result, measured against `scale` (the size of the
// figure's terms) where the figure itself is near 0.
void expect_same(const std::optional<double>& actual, const std::optional<long double>& expected,
                 long double scale, const char* what) {
    // A failed ASSERT returns from this helper only. That keeps the dereferences below from
    // reading an empty optional, while the caller goes on to its next figure.
    ASSERT_EQ(actual.has_value(), expected.has_value()) << what;
    if (actual) {
        // A scale of 0 makes the tolerance purely relative, so an expected 0 must then be met
        // exactly.
        const long double tolerance = 1e-12L * std::max(std::fabs(*expected), scale);
        EXPECT_LE(std::fabs(*actual - *expected), tolerance)
            << what << ": " << *actual << " against " << static_cast<double>(*expected);
    }
}

// Each figure gets the scale of the terms it is summed from: powers of the largest |x| for raw
// moments, powers of the largest deviation for central ones, and 1 for the dimensionless shape
// figures.
void check_against_brute_force(const Series& series) {
    const Descriptive d = describe(series);
    const Brute b = brute_force(series);
    const auto v = expanded(series);
    EXPECT_EQ(d.n, static_cast<double>(v.size()));
    long double size = 0;
    long double spread = 0;
    for (const long double x : v) {
        size = std::max(size, std::fabs(x));
        spread = std::max(spread, std::fabs(x - *b.mean));
    }
    expect_same(d.mean, b.mean, size, "mean");
    for (int k = 0; k < 4; ++k) {
        expect_same(d.raw[k], b.raw[k], std::pow(size, k + 1), "raw moment");
    }
    // The first central moment is 0 by definition, so only rounding in proportion to the spread is
    // allowed.
    expect_same(d.central[0], 0.0L, spread, "μ1");
    expect_same(d.central[1], b.mu2, spread * spread, "μ2");
    expect_same(d.central[2], b.mu3, std::pow(spread, 3), "μ3");
    expect_same(d.central[3], b.mu4, std::pow(spread, 4), "μ4");
    expect_same(d.variance, b.mu2, spread * spread, "variance (÷n)");
    expect_same(d.sample_variance, b.var1, spread * spread, "variance (÷(n−1))");
    expect_same(d.deviation, b.sd, spread, "σ");
    expect_same(d.sample_deviation, b.sd1, spread, "s");
    // The scale is 0, so a series without spread must give a coefficient of exactly 0.
    expect_same(d.variation_percent, b.cv, 0, "coefficient of variation");
    expect_same(d.g1, b.g1, 1, "g1");
    expect_same(d.G1, b.G1, 1, "G1");
    expect_same(d.g2, b.g2, 1, "g2");
    expect_same(d.G2, b.G2, 1, "G2");
    expect_same(d.se_skewness, b.se1, 1, "SE of skewness");
    expect_same(d.se_excess, b.se2, 1, "SE of excess");
    expect_same(d.jarque_bera, b.jb, 1, "Jarque-Bera");
    expect_same(d.jarque_bera_p, b.p, 1, "p of Jarque-Bera");
    expect_same(d.median, b.median, size, "median");
    expect_same(d.mode, b.mode, size, "mode");
}

// The smallest positive float, used to check that the powers of such values do not vanish in the
// computation.
const float tiny = std::numeric_limits<float>::denorm_min();

struct SeriesCase {
    const char* name;
    Series series;
};

// Each entry is a value and its frequency. Three tests loop over this list, so a new case must be
// non-empty with whole frequencies, or brute_force cannot serve as the reference. The sizes from 1
// to 4 cover the points where the sample figures begin to exist.
const SeriesCase cases[] = {
    {"n = 1", {{5, 1}}},
    {"n = 2", {{1, 1}, {3, 1}}},
    {"n = 3, the worked rows' X", {{1, 1}, {2, 1}, {4, 1}}},
    {"n = 4", {{1, 1}, {2, 1}, {3, 1}, {7, 1}}},
    {"σ = 0", {{0.1f, 1}, {0.1f, 1}, {0.1f, 1}}},
    {"σ = 0 with frequencies", {{2.5, 3}, {2.5, 4}}},
    {"one value measured 5 times", {{3, 5}}},
    {"frequencies, the worked rows", {{1, 4}, {2, 5}, {4, 7}}},
    {"frequencies giving n = 4", {{1, 1}, {2, 3}}},
    {"frequencies giving n = 2", {{-7, 2}}},
    {"negative values and fractions", {{-2.5, 2}, {0.125, 1}, {3, 3}, {-1, 1}}},
    {"the median between two values", {{1, 2}, {5, 2}}},
    {"two values share the greatest frequency", {{1, 3}, {2, 3}, {3, 1}}},
    {"a symmetric series", {{0.1f, 1}, {0.2f, 2}, {0.3f, 1}}},
    {"large values", {{999, 999}, {-999, 1}, {500, 20}}},
    {"values unsorted with a repeated value", {{4, 1}, {1, 2}, {4, 3}, {2, 1}}},
    {"subnormal values", {{tiny, 1}, {2 * tiny, 1}, {3 * tiny, 2}}},
    {"large single floats", {{3e38f, 1}, {1e38f, 2}}},
};

} // namespace

TEST(Descriptive, AgreesWithTheSeriesWrittenOut) {
    for (const SeriesCase& c : cases) {
        // Adds the case's name to a failure message, which would otherwise point only at the
        // shared helper.
        SCOPED_TRACE(c.name);
        check_against_brute_force(c.series);
    }
}

// Checks against fixed numbers, so a mistake made alike in describe and in brute_force would still
// show.
TEST(Descriptive, TheWorkedRowsGiveTheAnchorsFigures) {
    const Descriptive d = describe({{1, 1}, {2, 1}, {4, 1}});
    EXPECT_EQ(d.n, 3);
    EXPECT_NEAR(*d.g1, 0.381802, 5e-7);
    EXPECT_NEAR(*d.G1, 0.935220, 5e-7);
    EXPECT_NEAR(*d.g2, -1.5, 1e-12);
    EXPECT_FALSE(d.G2.has_value()); // n < 4
    EXPECT_FALSE(d.se_excess.has_value());
    EXPECT_NEAR(*d.se_skewness, 1.224745, 5e-7);
    EXPECT_NEAR(*d.jarque_bera, 0.354136, 5e-7);
    EXPECT_NEAR(*d.jarque_bera_p, 0.837723, 5e-7);
    EXPECT_EQ(*d.median, 2);
    EXPECT_FALSE(d.mode.has_value()); // each value once
    // The sums of powers of 1, 2 and 4 are 7, 21, 73 and 273, each divided by n = 3.
    const double nu[] = {7.0 / 3, 7, 73.0 / 3, 91};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(*d.raw[k], nu[k], 1e-12) << k + 1;
    }
    EXPECT_NEAR(*d.central[1], 1.55556, 5e-6);
    EXPECT_NEAR(*d.central[2], 0.740741, 5e-7);
    EXPECT_NEAR(*d.central[3], 3.62963, 5e-6);

    // Here Σfᵢxᵢ = 4 + 10 + 28 = 42 and 42 / 16 = 2.625. The divisor is a power of two, so these
    // figures are exact in binary and can be compared with EXPECT_EQ.
    const Descriptive w = describe({{1, 4}, {2, 5}, {4, 7}});
    EXPECT_EQ(w.n, 16);
    EXPECT_EQ(*w.mean, 2.625);
    EXPECT_EQ(*w.central[1], 1.609375);
    EXPECT_EQ(*w.central[2], -0.01171875);
    // Of the 16 values the 8th and 9th are both 2, since the 2s fill places 5 to 9.
    EXPECT_EQ(*w.median, 2);
    EXPECT_EQ(*w.mode, 4);
}

// The zeros are compared exactly: even a rounding residue in the variance would make the shape
// figures appear, as quotients of noise.
TEST(Descriptive, EqualValuesHaveNoSpreadAndNoShape) {
    for (const Series& s : {Series{{0.1f, 1}, {0.1f, 1}, {0.1f, 1}}, Series{{0.7f, 13}}}) {
        const Descriptive d = describe(s);
        EXPECT_EQ(*d.mean, s[0].x);
        EXPECT_EQ(*d.variance, 0);
        EXPECT_EQ(*d.deviation, 0);
        EXPECT_EQ(*d.variation_percent, 0);
        // The standard errors depend on n alone, yet they are expected to be empty along with the
        // shape figures they belong to.
        for (const auto* f : {&d.g1, &d.G1, &d.g2, &d.G2, &d.se_skewness, &d.se_excess,
                              &d.jarque_bera, &d.jarque_bera_p}) {
            EXPECT_FALSE(f->has_value());
        }
        // In the first series three entries of frequency 1 hold the same value. A mode is still
        // expected, so describe has to add up frequencies of equal values.
        EXPECT_EQ(*d.mode, s[0].x);
    }
}

TEST(Descriptive, NoFiguresWithoutValuesOrWithAValueThatIsNotFinite) {
    for (const Series& s : {Series{}, Series{{1, 1}, {NAN, 1}}, Series{{INFINITY, 2}}}) {
        const Descriptive d = describe(s);
        // The optionals are tested for presence, so one figure that exists is enough to fail, even
        // if its value is 0.
        EXPECT_FALSE(d.mean || d.variance || d.median || d.mode || d.raw[0]);
    }
    EXPECT_FALSE(describe({{-3, 1}, {3, 1}}).variation_percent.has_value()); // mean 0
}

// Figures of the distribution must not depend on whether counts are 1, 2 or 1000, 2000. Those that
// use n − 1 and the like do change, and can even appear: n = 1 doubled gains a sample variance.
// They are left to the brute-force check.
TEST(Descriptive, MultiplyingEveryFrequencyChangesNoFigureOfTheDistribution) {
    for (const SeriesCase& c : cases) {
        const Descriptive d = describe(c.series);
        for (const double factor : {2.0, 3.0, 7.0, 1000.0}) {
            SCOPED_TRACE(std::string(c.name) + " × " + std::to_string(factor));
            Series scaled = c.series;
            for (SeriesValue& v : scaled) {
                v.f *= factor;
            }
            const Descriptive s = describe(scaled);
            EXPECT_EQ(s.n, d.n * factor);
            // Equal to the rounding of the sums, measured against the size of their terms.
            const double spread = d.deviation ? *d.deviation : 0;
            auto same = [](const std::optional<double>& a, const std::optional<double>& b,
                           double scale, const char* what) {
                ASSERT_EQ(a.has_value(), b.has_value()) << what;
                if (a) {
                    EXPECT_NEAR(*a, *b, 1e-12 * std::max(std::fabs(*b), scale)) << what;
                }
            };
            same(s.mean, d.mean, spread, "mean");
            for (int k = 0; k < 4; ++k) {
                same(s.raw[k], d.raw[k], 0, "raw moment");
                same(s.central[k], d.central[k], std::pow(spread, k + 1), "central moment");
            }
            same(s.deviation, d.deviation, 0, "σ");
            same(s.variation_percent, d.variation_percent, 0, "coefficient of variation");
            same(s.g1, d.g1, 1, "g1");
            same(s.g2, d.g2, 1, "g2");
            same(s.median, d.median, 0, "median");
            same(s.mode, d.mode, 0, "mode");
            // The figures for a sample of n = Σfᵢ follow the larger n, as the series written
            // out does (written out only where that stays small).
            if (s.n <= 1e4) {
                // Series of up to 10000 values are written out. The worked rows with n = 16
                // qualify at × 7 but not at × 1000, where n is 16000.
                check_against_brute_force(scaled);
            }
        }
    }
}

// Any origin and step in the units of the values (an origin of 2 beside values of 1E-45 would
// leave nothing of them in uᵢ at any precision).
TEST(Descriptive, MomentsAboutAnyOriginGiveTheSameFigures) {
    for (const SeriesCase& c : cases) {
        const Descriptive d = describe(c.series);
        // The largest |x| of the series becomes the unit for A and h. For 1, 2, 4 it is 4, so a =
        // 0.7 and h = 0.5 mean an origin of 2.8 and a step of 2, and x = 4 gives u = 0.6.
        double unit = 0;
        for (const SeriesValue& v : c.series) {
            unit = std::max(unit, std::fabs(v.x));
        }
        for (const double a : {0.0, 0.7, -3.5, 100.0}) {
            // The negative step flips the sign of each uᵢ, so the odd moments come back right only
            // if the step's sign is kept in the return to x.
            for (const double h : {1.0, 0.5, -2.0, 3.0, 1e-3}) {
                const double origin = a * unit;
                const double step = h * unit;
                SCOPED_TRACE(std::string(c.name) + ", A = " + std::to_string(origin) +
                             ", h = " + std::to_string(step));
                const OriginMoments o = moments_about_origin(c.series, origin, step);
                ASSERT_EQ(o.u.size(), c.series.size());
                long double m[4] = {};
                for (std::size_t i = 0; i < c.series.size(); ++i) {
                    const long double u = (static_cast<long double>(c.series[i].x) - origin) / step;
                    EXPECT_NEAR(o.u[i], static_cast<double>(u),
                                1e-12 * std::max(1.0L, std::fabs(u)));
                    for (int k = 0; k < 4; ++k) {
                        m[k] += c.series[i].f * std::pow(u, k + 1);
                    }
                }
                for (int k = 0; k < 4; ++k) {
                    // The divisor is the total frequency d.n and not the number of entries,
                    // because each term above was weighted by its frequency.
                    const long double mk = m[k] / d.n;
                    EXPECT_NEAR(*o.conditional[k], static_cast<double>(mk),
                                1e-12 * static_cast<double>(std::max(1.0L, std::fabs(mk))));
                }
                const double spread = std::sqrt(*d.central[1]);
                EXPECT_NEAR(*o.mean, *d.mean, 1e-12 * std::max(std::fabs(*d.mean), spread));
                // The two arrays are offset: o.central starts at μ2 while d.central starts at μ1,
                // hence k against k + 1 and a tolerance in the power k + 2 of the spread.
                for (int k = 0; k < 3; ++k) {
                    EXPECT_NEAR(*o.central[k], *d.central[k + 1],
                                1e-12 *
                                    std::max(std::fabs(*d.central[k + 1]), std::pow(spread, k + 2)))
                        << "μ" << k + 2;
                }
            }
        }
    }
    EXPECT_FALSE(moments_about_origin({{1, 1}}, 0, 0).mean.has_value()); // h = 0
}

TEST(Descriptive, SheppardsCorrections) {
    const Descriptive d = describe({{1, 1}, {2, 1}, {4, 1}});
    const SheppardMoments s = sheppard_corrections(d, 2);
    // With h = 2 the variance loses h²/12, so 14/9 becomes about 1.2222.
    EXPECT_NEAR(*s.mu2, 14.0 / 9 - 4.0 / 12, 1e-14);
    // The third moment has no correction, so it must come through unchanged to the last bit.
    EXPECT_EQ(*s.mu3, *d.central[2]);
    // The terms are μ4 − μ2·h²/2 + 7h⁴/240, or 3.62963 − 3.11111 + 0.46667 ≈ 0.98519. μ2 here is
    // the uncorrected variance.
    EXPECT_NEAR(*s.mu4, 98.0 / 27 - 14.0 / 9 * 4 / 2 + 7.0 * 16 / 240, 1e-14);
    // A width that is not positive and finite gives no corrections instead of meaningless ones.
    for (const double h : {0.0, -1.0, double(NAN), double(INFINITY)}) {
        EXPECT_FALSE(sheppard_corrections(d, h).mu2.has_value()) << h;
    }
    // An empty series has no moments to correct, so even a valid width yields nothing.
    EXPECT_FALSE(sheppard_corrections(describe({}), 1).mu2.has_value());
}

TEST(Descriptive, TheWorkingWeighsEveryTermAndAddsUpToTheFigures) {
    const Working w = series_working({{1, 4}, {2, 5}, {4, 7}});
    EXPECT_EQ(w.n, 16);
    EXPECT_EQ(w.mean, 2.625);
    ASSERT_EQ(w.lines.size(), 3u);
    // The powers carry the frequency: 7·4, 7·16, 7·64 and 7·256.
    EXPECT_EQ(w.lines[2].power, (std::array<double, 4>{28, 112, 448, 1792}));
    // The deviation itself is unweighted, 1 − 2.625, while the powers of it in dev_power include
    // the frequency 4.
    EXPECT_EQ(w.lines[0].deviation, -1.625);
    EXPECT_EQ(w.lines[0].dev_power[1], 4 * 1.625 * 1.625);
    EXPECT_EQ(w.power_sums, (std::array<double, 4>{42, 136, 492, 1876}));
    // −6.5 − 3.125 + 9.625 = 0: weighted deviations from the mean cancel, here without any
    // rounding.
    EXPECT_EQ(w.dev_power_sums[0], 0);
    // Index 1 is the sum of squares, 25.75, and dividing it by 16 gives the same variance that
    // describe reports for these rows.
    EXPECT_EQ(w.dev_power_sums[1] / w.n, 1.609375);
    EXPECT_EQ(w.dev_power_sums[2] / w.n, -0.01171875);
    // Every fᵢ = 1: the plain powers.
    const Working plain = series_working({{1, 1}, {2, 1}, {4, 1}});
    EXPECT_EQ(plain.lines[2].power, (std::array<double, 4>{4, 16, 64, 256}));
}
