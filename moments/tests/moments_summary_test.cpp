// SPDX-License-Identifier: GPL-3.0-or-later
#include "moments_summary.h"
#include "summary_lines.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <initializer_list>
#include <random>
#include <vector>

namespace {

// Checks the moments summary of a measurement table against hand-worked figures and against a
// second computation written here. Rows fills a table, summarize_moments and moments_working turn
// it into figures, and check_against_independent compares those with the stepped and exact
// helpers. Two kinds of moment are kept apart throughout: those of the messages, whose running
// sums are rounded at every step, and the exact ones. The other tests pin shown texts, the dashes
// for figures that have no value, and a whole table under Russian settings. The tests share no
// state except the two constant locales, which differ in their decimal separator.
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale russian(QLocale::Russian, QLocale::Russia);

// A measurement table in the form the summary functions take: the rows, the number of the next
// free row and the counts as text. The three must stay in step, so rows go in through add.
struct Rows {
    meas_table_t table{};
    // Counts from 1 and points one past the last filled row, so an empty table has 1 here and n()
    // gives 0.
    qint16 next_row = 1;
    QStringList num_texts;

    // Writes at next_row - 1 because the table is indexed from 0. There is no check against the
    // table's capacity, so callers must keep the number of rows within it; the largest table built
    // here has 50.
    void add(qint16 num, float x, float y) {
        table[next_row - 1] = {num, x, y};
        ++next_row;
        num_texts.append(QString::number(num));
    }
    int n() const { return next_row - 1; }
    // Widens the stored floats without loss, so the reference figures start from the very values
    // the summary reads, not from the decimals a test wrote: 0.1f stays the float nearest to 0.1.
    std::vector<long double> column(bool use_x) const {
        std::vector<long double> v;
        for (int i = 0; i < n(); ++i) {
            v.push_back(use_x ? table[i].xi : table[i].yi);
        }
        return v;
    }
};

Rows worked_rows() {
    Rows r;
    r.add(4, 1, 3);
    r.add(5, 2, 3);
    r.add(7, 4, 3);
    return r;
}

// ---- An independent computation of every figure ----

// The message routines' arithmetic as the program's description gives it: a running sum taken
// to the nearest integer (halves to even) at every step, the quotient rounded to 5 places.
double stepped_raw(const std::vector<long double>& v, int k) {
    // With 1, 2, 4 and k = 3 the sums are 1, 9, 73 and the result is 24.33333. Rounding matters
    // once values are fractions: for 0.5 alone and k = 1 the sum 0.5 goes to the even 0, so the
    // moment is 0 and not 0.5.
    double s = 0;
    for (const long double x : v) {
        s = std::nearbyint(std::pow(static_cast<double>(x), k) + s);
    }
    return std::nearbyint(s / static_cast<double>(v.size()) * 1e5) / 1e5;
}

float stepped_central(const std::vector<long double>& v, int k) {
    float m = 0;
    for (const long double x : v) {
        m += static_cast<float>(x);
    }
    m /= static_cast<float>(v.size());
    // The sum is held in double although the mean is a float: the deviation is formed and raised
    // in double, and only the finished quotient is narrowed to float.
    double s = 0;
    for (const long double x : v) {
        s = std::nearbyint(std::pow(static_cast<double>(x) - m, k) + s);
    }
    return static_cast<float>(std::nearbyint(s / static_cast<double>(v.size()) * 1e5) / 1e5);
}

// Reference figures in long double, so that their own rounding stays below the tolerances they are
// compared with where that type is wider than double.
struct Exact {
    long double mean = 0;
    // Indexed by the order itself: mu[2] is the variance. Places 0 and 1 are never filled and stay
    // 0.
    long double mu[5] = {};
};

// Takes two passes, since the deviations need the finished mean. The column must not be empty, as
// the sums are divided by its size.
Exact exact(const std::vector<long double>& v) {
    Exact e;
    for (const long double x : v) {
        e.mean += x;
    }
    e.mean /= v.size();
    for (const long double x : v) {
        for (int k = 2; k <= 4; ++k) {
            e.mu[k] += std::pow(x - e.mean, k);
        }
    }
    for (int k = 2; k <= 4; ++k) {
        e.mu[k] /= v.size();
    }
    return e;
}

void expect_near(double actual, long double expected, const char* what) {
    // The tolerance is relative for large figures and absolute for those below 1: 9.1e-8 for an
    // expected 91, but 1e-9 for an expected 0, where a purely relative tolerance would demand
    // exact equality.
    EXPECT_NEAR(actual, static_cast<double>(expected), 1e-9 * std::max(1.0L, std::fabs(expected)))
        << what;
}

// Needs at least one row, because the references divide by the number of rows. A failed ASSERT
// leaves only this function, so a caller's loop goes on to its next table.
void check_against_independent(const Rows& r) {
    const MomentsSummary s = summarize_moments(r.table, r.next_row, r.num_texts);
    ASSERT_EQ(s.rows, r.n());
    long double num_sum = 0;
    for (int i = 0; i < r.n(); ++i) {
        num_sum += r.table[i].num;
    }
    // The mean count is a whole number with halves taken to even: 4, 5, 7 give 5.33 and so 5,
    // while counts 2 and 3 would give 2.5 and so 2.
    EXPECT_EQ(s.mean_num, static_cast<qint16>(std::nearbyint(num_sum / r.n())));
    for (const bool use_x : {true, false}) {
        SCOPED_TRACE(use_x ? "X" : "Y");
        const ColumnFigures& f = use_x ? s.x : s.y;
        const auto v = r.column(use_x);
        for (int k = 1; k <= 4; ++k) {
            // Stops here if a moment is absent, since the lines below dereference both optionals.
            ASSERT_TRUE(f.raw[k - 1] && f.central[k - 1]) << k;
            // 5 places, or the double's own precision for the large fourth powers.
            const double raw = stepped_raw(v, k);
            // Allows a difference of one unit in the fifth place. Above about 1e10 the relative
            // part takes over: a fourth power near 999⁴, about 1e12, is allowed about 1e-3.
            EXPECT_NEAR(*f.raw[k - 1], raw, std::max(1.01e-5, std::fabs(raw) * 1e-15)) << k;
            EXPECT_FLOAT_EQ(*f.central[k - 1], stepped_central(v, k)) << k;
        }
        const Exact e = exact(v);
        const long double sigma = std::sqrt(e.mu[2]);
        expect_near(*f.exact.mean, e.mean, "mean");
        expect_near(*f.exact.variance, e.mu[2], "variance");
        expect_near(*f.exact.deviation, sigma, "deviation");
        // Without spread the shape figures would be 0 / 0, so there is no reference to compare.
        // That they are then absent is checked in MeaninglessFiguresAreDashes.
        if (sigma > 0) {
            expect_near(*f.exact.g1, e.mu[3] / std::pow(sigma, 3), "skewness");
            expect_near(*f.exact.g2, e.mu[4] / std::pow(sigma, 4) - 3, "excess");
        }
        // The quotient keeps the sign of the mean, so a column with a negative mean is expected to
        // have a negative coefficient.
        if (e.mean != 0) {
            expect_near(*f.exact.variation_percent, sigma / e.mean * 100, "variation");
        }

        const Working w = moments_working(r.table, r.next_row, use_x);
        // The lines are indexed by row below, so a wrong number of them has to end the check here.
        ASSERT_EQ(static_cast<int>(w.lines.size()), r.n());
        expect_near(w.mean, e.mean, "working mean");
        // sums[0] gathers powers of the values and sums[1] powers of the deviations; order k
        // stands at index k - 1 in all these arrays.
        long double sums[2][4] = {};
        long double magnitude[4] = {}; // the sums of the terms' sizes, for the rounding error
        for (int i = 0; i < r.n(); ++i) {
            const WorkingLine& line = w.lines[i];
            EXPECT_EQ(line.x, static_cast<double>(v[i]));
            expect_near(line.deviation, v[i] - e.mean, "deviation of a row");
            for (int k = 1; k <= 4; ++k) {
                expect_near(line.power[k - 1], std::pow(v[i], k), "power");
                expect_near(line.dev_power[k - 1], std::pow(v[i] - e.mean, k), "deviation power");
                sums[0][k - 1] += std::pow(v[i], k);
                sums[1][k - 1] += std::pow(v[i] - e.mean, k);
                magnitude[k - 1] += std::fabs(std::pow(v[i] - e.mean, k));
            }
        }
        // Here k is the index, so the order is k + 1. For 1, 2, 4 the deviations −4/3, −1/3 and
        // 5/3 cancel to 0 while their sizes add up to 10/3, which gives a tolerance of about
        // 4.3e-12.
        for (int k = 0; k < 4; ++k) {
            expect_near(w.power_sums[k], sums[0][k], "sum of powers");
            // Terms of both signs cancel (the deviations sum to 0): the rounding error is
            // measured against the sizes of the terms.
            EXPECT_NEAR(w.dev_power_sums[k], static_cast<double>(sums[1][k]),
                        static_cast<double>(1e-12L * (1 + magnitude[k])))
                << "sum of deviation powers " << k;
        }
    }
}

} // namespace

TEST(MomentsSummary, WorkedRowsGiveTheMessagesDigits) {
    const Rows r = worked_rows();
    const MomentsSummary s = summarize_moments(r.table, r.next_row, r.num_texts);
    EXPECT_EQ(s.rows, 3);
    EXPECT_EQ(s.mean_num, 5);
    EXPECT_EQ(shown_raw(s.x.raw[0], english), "2.33333");
    EXPECT_EQ(shown_raw(s.x.raw[0], russian), "2,33333");
    EXPECT_EQ(shown_raw(s.x.raw[2], english), "24.33333");
    // The message form of a central moment has a space in the sign's place and no 0 before the
    // point, and takes no locale. The steps for order 1 are −1.33 to −1, −1.33 to −1 and 0.67 to
    // 1, hence 1 / 3 where an exact first central moment would be 0.
    EXPECT_EQ(shown_central(s.x.central[0]), " .33333");
    EXPECT_EQ(shown_central(s.x.central[1]), " 1.66667");
    EXPECT_EQ(shown_central(s.y.central[1]), " 0");
    EXPECT_EQ(shown_raw(s.y.raw[1], english), "9");
}

TEST(MomentsSummary, WorkedRowsGiveTheTextbookFigures) {
    const Rows r = worked_rows();
    const MomentsSummary s = summarize_moments(r.table, r.next_row, r.num_texts);
    // X = 1, 2, 4: x̄ = 7/3, μ2 = 14/9, μ3 = 20/27, μ4 = 98/27, so μ4 / μ2² = 1.5. Every figure
    // with 6 significant digits.
    const QStringList x = {"2.33333",  "1.55556",  "2.33333", "1.24722", "1.52753", "53.4522",
                           "0.381802", "0.93522",  "-1.5",    "—",       "1.22474", "—",
                           "0.354136", "0.837723", "2",       "—"};
    const auto figures = derived_figures(s.x);
    // Figures, expected texts and names are matched by position, so their numbers must agree
    // before the loop indexes them.
    ASSERT_EQ(figures.size(), x.size());
    // Some figures follow from earlier ones: G₁ = 0.381802·√6 = 0.93522, and Jarque–Bera =
    // 3/6·(g₁² + g₂²/4) = 0.354136 with p = exp(−0.354136 / 2) = 0.837723. G₂ and its standard
    // error are dashes because three rows are too few, and the mode because no value repeats.
    for (int i = 0; i < x.size(); ++i) {
        EXPECT_EQ(shown_figure(figures[i], english), x[i]) << derived_names()[i].toStdString();
    }
    // Y = 3, 3, 3: no spread.
    EXPECT_EQ(shown_figure(s.y.exact.mean, english), "3");
    EXPECT_EQ(shown_figure(s.y.exact.variance, english), "0");
    EXPECT_EQ(shown_figure(s.y.exact.deviation, english), "0");
    // The coefficient is 0 / 3 and so exists, whereas skewness and excess would divide by a
    // deviation of 0.
    EXPECT_EQ(shown_figure(s.y.exact.variation_percent, english), "0");
    EXPECT_EQ(shown_figure(s.y.exact.g1, english), "—");
    EXPECT_EQ(shown_figure(s.y.exact.g2, english), "—");
    EXPECT_EQ(shown_figure(s.y.exact.mode, english), "3");
    check_against_independent(r);
}

TEST(MomentsSummary, WorkedRowsWorkingLinesAndSums) {
    const Rows r = worked_rows();
    const Working w = moments_working(r.table, r.next_row, true);
    ASSERT_EQ(w.lines.size(), 3u);
    // The last row is 4 with the deviation 5/3, whose powers are 25/9, 125/27 and 625/81.
    EXPECT_EQ(working_line_texts(w.lines[2], english),
              QStringList({"4", "16", "64", "256", "1.66667", "2.77778", "4.62963", "7.71605"}));
    // The flag picks the row below the lines: false gives the sums, true the sums divided by n. So
    // 14/3 appears here as 4.66667 and below as the variance 1.55556.
    EXPECT_EQ(working_sum_texts(w, false, english),
              QStringList({"7", "21", "73", "273", "0", "4.66667", "2.22222", "10.8889"}));
    EXPECT_EQ(
        working_sum_texts(w, true, english),
        QStringList({"2.33333", "7", "24.3333", "91", "0", "1.55556", "0.740741", "3.62963"}));
}

TEST(MomentsSummary, RandomRowsAgreeWithAnIndependentComputation) {
    // The fixed seed makes a failing round repeatable with the same standard library. The
    // distributions may map the generator's output differently in another one, so the tables can
    // differ there.
    std::mt19937 random(20261222);
    // Starts at 1 because the reference figures do not exist for an empty table.
    std::uniform_int_distribution<int> count(1, 50);
    std::uniform_int_distribution<int> value(-999, 999);
    std::uniform_int_distribution<int> num(1, 999);
    for (int round = 0; round < 200; ++round) {
        Rows r;
        const int n = count(random);
        // Some tables hold only whole values of one sign, as typed; others mix in fractions.
        const bool fractions = round % 3 == 0;
        for (int i = 0; i < n; ++i) {
            // An eighth is exact in binary, so 5 / 8 is stored as exactly 0.625 and the references
            // see no conversion error. Such fractions make the rounded sums of the messages part
            // from the exact ones.
            const float x = static_cast<float>(value(random)) / (fractions ? 8.0f : 1.0f);
            // Y lies between 1 and 1000, so its mean is never 0 and its coefficient of variation
            // is compared in every round; X can have either sign.
            const float y = static_cast<float>(std::abs(value(random)) + 1);
            r.add(static_cast<qint16>(num(random)), x, y);
        }
        SCOPED_TRACE(round);
        check_against_independent(r);
    }
}

TEST(MomentsSummary, MeaninglessFiguresAreDashes) {
    struct Case {
        const char* name;
        std::vector<float> xs;
        // mean stands for variance and deviation too, and skewness for g1 and g2, as each group is
        // present or absent together.
        bool mean, variation, skewness;
    };
    const Case cases[] = {
        {"no rows", {}, false, false, false},
        {"one row", {5}, true, true, false},
        {"equal values", {0.1f, 0.1f, 0.1f}, true, true, false},
        {"mean of 0", {-3, 3}, true, false, true},
        {"zero values", {0, 0}, true, false, false},
        {"a value that is not a number", {1, NAN}, false, false, false},
        {"an infinite value", {1, INFINITY}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows r;
        for (const float x : c.xs) {
            // Both columns get the same values, so the scan of the texts below meets the case in X
            // and in Y.
            r.add(1, x, x);
        }
        const MomentsSummary s = summarize_moments(r.table, r.next_row, r.num_texts);
        const Descriptive& d = s.x.exact;
        EXPECT_EQ(d.mean.has_value(), c.mean);
        EXPECT_EQ(d.variance.has_value(), c.mean);
        EXPECT_EQ(d.deviation.has_value(), c.mean);
        EXPECT_EQ(d.variation_percent.has_value(), c.variation);
        EXPECT_EQ(d.g1.has_value(), c.skewness);
        EXPECT_EQ(d.g2.has_value(), c.skewness);
        if (c.mean && !c.skewness) {
            // Compared exactly: a tiny residue in the deviation of three times 0.1f would turn the
            // skewness and excess into noise instead of leaving them out.
            EXPECT_EQ(*d.deviation, 0.0);
        }
        // Every text of the summary is a number or «—», never "nan" or "inf".
        for (const QStringList& line : moments_summary_table(s, english)) {
            for (const QString& cell : line) {
                EXPECT_FALSE(cell.contains("nan", Qt::CaseInsensitive) ||
                             cell.contains("inf", Qt::CaseInsensitive))
                    << cell.toStdString();
            }
        }
    }
    const Rows none;
    const MomentsSummary s = summarize_moments(none.table, none.next_row, {});
    // With no rows the moments of the messages are absent too, and both kinds of text show the
    // dash.
    EXPECT_EQ(shown_raw(s.x.raw[0], english), "—");
    EXPECT_EQ(shown_central(s.y.central[3]), "—");
}

TEST(MomentsSummary, TheTableOfOneRowUnderRussianSettings) {
    Rows r;
    // A Y of −0.5 sets the two kinds of moment apart: the messages round it to 0, so their raw
    // moments of Y are all 0, while the exact mean stays -0,5. It also shows how negative numbers
    // are bracketed inside the formulas.
    r.add(2, 3, -0.5f);
    const MomentsSummary s = summarize_moments(r.table, r.next_row, r.num_texts);
    const TextTable t = moments_summary_table(s, russian);
    // Formulas and program lists are taken from figure_rows, so this test pins which row they
    // stand in, not their wording.
    const QList<FigureRow> rows = figure_rows(false);
    const TextTable expected = {
        {"Сводка моментов"},
        {"Строк", "1"},
        {"Среднее значение замеров", "2"},
        {"Частоты: Кол-во замеров", "нет"},
        {"Ширина интервала h", "—"},
        {"Начало отсчёта A", "0"},
        {"Шаг h", "1"},
        {},
        {"Порядок момента", "Начальный момент X", "Начальный момент Y", "Центральный момент X",
         "Центральный момент Y"},
        {"1", "3", "0", "0", "0"},
        {"2", "9", "0", "0", "0"},
        {"3", "27", "0", "0", "0"},
        {"4", "81", "0", "0", "0"},
        {"Почему моменты «как в сообщениях программы» другие: подпрограмма сообщений берёт каждый "
         "шаг суммы до целого числа. Дисперсия X: 0 в сообщении, 0 точно; Y: 0 в сообщении, 0 "
         "точно."},
        {},
        {"Показатель", "X", "Y", "Формула", "Где так считают"},
        {"Среднее", "3", "-0,5", rows[0].formula, rows[0].programs},
        {"Дисперсия (÷n)", "0", "0", rows[1].formula, rows[1].programs},
        {"Дисперсия (÷(n−1))", "—", "—", rows[2].formula, rows[2].programs},
        {"Среднее квадратическое отклонение (÷n)", "0", "0", rows[3].formula, rows[3].programs},
        {"Среднее квадратическое отклонение (÷(n−1))", "—", "—", rows[4].formula, rows[4].programs},
        {"Коэффициент вариации, %", "0", "0", rows[5].formula, rows[5].programs},
        {"Асимметрия g₁", "—", "—", rows[6].formula, rows[6].programs},
        {"Асимметрия G₁", "—", "—", rows[7].formula, rows[7].programs},
        {"Эксцесс g₂", "—", "—", rows[8].formula, rows[8].programs},
        {"Эксцесс G₂", "—", "—", rows[9].formula, rows[9].programs},
        {"Ст. ошибка асимметрии", "—", "—", rows[10].formula, rows[10].programs},
        {"Ст. ошибка эксцесса", "—", "—", rows[11].formula, rows[11].programs},
        {"Жарке — Бера", "—", "—", rows[12].formula, rows[12].programs},
        {"p-значение Жарке — Бера", "—", "—", rows[13].formula, rows[13].programs},
        {"Медиана", "3", "-0,5", rows[14].formula, rows[14].programs},
        {"Мода", "3", "-0,5", rows[15].formula, rows[15].programs},
        {},
        {"Ход расчёта: X"},
        {"x̄", "3"},
        {"i", "xᵢ", "xᵢ²", "xᵢ³", "xᵢ⁴", "xᵢ − x̄", "(xᵢ − x̄)²", "(xᵢ − x̄)³", "(xᵢ − x̄)⁴"},
        {"1", "3", "9", "27", "81", "0", "0", "0", "0"},
        {"Сумма", "3", "9", "27", "81", "0", "0", "0", "0"},
        {"Сумма / n", "3", "9", "27", "81", "0", "0", "0", "0"},
        {"Формула", "Подстановка", "Значение"},
        {"ν₁ = Σxᵢ / n", "3 / 1", "3"},
        {"ν₂ = Σxᵢ² / n", "9 / 1", "9"},
        {"ν₃ = Σxᵢ³ / n", "27 / 1", "27"},
        {"ν₄ = Σxᵢ⁴ / n", "81 / 1", "81"},
        {"μ₂ = ν₂ − ν₁²", "9 − 3²", "0"},
        {"μ₃ = ν₃ − 3ν₁ν₂ + 2ν₁³", "27 − 3·3·9 + 2·3³", "0"},
        {"μ₄ = ν₄ − 4ν₁ν₃ + 6ν₁²ν₂ − 3ν₁⁴", "81 − 4·3·27 + 6·3²·9 − 3·3⁴", "0"},
        {"Метод моментов: X"},
        {"i", "xᵢ", "uᵢ = (xᵢ − A)/h", "uᵢ²", "uᵢ³", "uᵢ⁴"},
        {"1", "3", "3", "9", "27", "81"},
        {"Сумма", "", "3", "9", "27", "81"},
        {"Сумма / n", "", "3", "9", "27", "81"},
        {"x̄ = A + h·m₁", "0 + 1·3", "3"},
        {"μ₂ = h²(m₂ − m₁²)", "1²·(9 − 3²)", "0"},
        {"μ₃ = h³(m₃ − 3m₁m₂ + 2m₁³)", "1³·(27 − 3·3·9 + 2·3³)", "0"},
        {"μ₄ = h⁴(m₄ − 4m₁m₃ + 6m₁²m₂ − 3m₁⁴)", "1⁴·(81 − 4·3·27 + 6·3²·9 − 3·3⁴)", "0"},
        {},
        {"Ход расчёта: Y"},
        {"ȳ", "-0,5"},
        {"i", "yᵢ", "yᵢ²", "yᵢ³", "yᵢ⁴", "yᵢ − ȳ", "(yᵢ − ȳ)²", "(yᵢ − ȳ)³", "(yᵢ − ȳ)⁴"},
        {"1", "-0,5", "0,25", "-0,125", "0,0625", "0", "0", "0", "0"},
        {"Сумма", "-0,5", "0,25", "-0,125", "0,0625", "0", "0", "0", "0"},
        {"Сумма / n", "-0,5", "0,25", "-0,125", "0,0625", "0", "0", "0", "0"},
        {"Формула", "Подстановка", "Значение"},
        {"ν₁ = Σyᵢ / n", "-0,5 / 1", "-0,5"},
        {"ν₂ = Σyᵢ² / n", "0,25 / 1", "0,25"},
        {"ν₃ = Σyᵢ³ / n", "-0,125 / 1", "-0,125"},
        {"ν₄ = Σyᵢ⁴ / n", "0,0625 / 1", "0,0625"},
        {"μ₂ = ν₂ − ν₁²", "0,25 − (-0,5)²", "0"},
        {"μ₃ = ν₃ − 3ν₁ν₂ + 2ν₁³", "(-0,125) − 3·(-0,5)·0,25 + 2·(-0,5)³", "0"},
        {"μ₄ = ν₄ − 4ν₁ν₃ + 6ν₁²ν₂ − 3ν₁⁴",
         "0,0625 − 4·(-0,5)·(-0,125) + 6·(-0,5)²·0,25 − 3·(-0,5)⁴", "0"},
        {"Метод моментов: Y"},
        {"i", "yᵢ", "uᵢ = (yᵢ − A)/h", "uᵢ²", "uᵢ³", "uᵢ⁴"},
        {"1", "-0,5", "-0,5", "0,25", "-0,125", "0,0625"},
        {"Сумма", "", "-0,5", "0,25", "-0,125", "0,0625"},
        {"Сумма / n", "", "-0,5", "0,25", "-0,125", "0,0625"},
        {"ȳ = A + h·m₁", "0 + 1·(-0,5)", "-0,5"},
        {"μ₂ = h²(m₂ − m₁²)", "1²·(0,25 − (-0,5)²)", "0"},
        {"μ₃ = h³(m₃ − 3m₁m₂ + 2m₁³)", "1³·((-0,125) − 3·(-0,5)·0,25 + 2·(-0,5)³)", "0"},
        {"μ₄ = h⁴(m₄ − 4m₁m₃ + 6m₁²m₂ − 3m₁⁴)",
         "1⁴·(0,0625 − 4·(-0,5)·(-0,125) + 6·(-0,5)²·0,25 − 3·(-0,5)⁴)", "0"},
    };
    // Line by line, so that a difference prints as text.
    ASSERT_EQ(t.size(), expected.size());
    // The separator keeps the cell borders visible in the comparison. An empty line and a line
    // with one empty cell both join to an empty text, so those two are not told apart.
    for (qsizetype i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].join(" | ").toStdString(), expected[i].join(" | ").toStdString()) << i;
    }
}
