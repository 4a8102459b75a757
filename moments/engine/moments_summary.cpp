// SPDX-License-Identifier: GPL-3.0-or-later
#include "moments_summary.h"

#include "mm.h"
#include "numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Builds the moments summary of the X and Y columns and turns its figures into text.
// summarize_moments fills one ColumnFigures per column: the message moments come from raw_moment
// and central_moment on the table, while the textbook figures, the working and the moments about
// an origin start from a Series made by column_series. figure_rows and figure_values give headings
// and values in one shared order and are paired by index. The clamp here keeps the row count
// within 0 to 50 for any cursor, so the loop over the table stays in bounds.
int rows_in_use(qint16 next_row) {
    return std::clamp(next_row - 1, 0, max_rows);
}

ColumnFigures column_figures(const meas_table_t& table, qint16 next_row, bool use_x,
                             const SummaryOptions& options) {
    ColumnFigures f;
    const qint16 flag = use_x ? -1 : 0;
    for (qint16 k = 1; k <= 4; ++k) {
        // Order k is stored at index k - 1. These two calls ignore options.weighted.
        f.raw[k - 1] = raw_moment(table, next_row, k, flag);
        f.central[k - 1] = central_moment(table, next_row, k, flag);
    }
    // f.rows receives the table row behind each item of the series, so f.rows[i] belongs to item
    // i. append_working needs this to number the lines once rows have been left out.
    const Series series = column_series(table, next_row, use_x, options.weighted, &f.rows);
    f.exact = describe(series);
    // Without frequencies the two descriptions are the same, so exact is copied. With them the
    // column is taken again, each row once; no row list is passed, since a second filling would
    // append to f.rows.
    f.plain = options.weighted ? describe(column_series(table, next_row, use_x, false)) : f.exact;
    if (options.width) {
        f.sheppard = sheppard_corrections(f.exact, *options.width);
    }
    f.working = series_working(series);
    f.origin = moments_about_origin(series, options.origin, options.step);
    return f;
}

// The figures' rows, with their formulas and the programs that give the same figure.
const FigureRow& row(int i) {
    // Built once, at the first call. The order must match figure_values entry by entry: a row
    // added or moved on one side alone would put figures under the wrong headings.
    static const FigureRow rows[] = {
        {QStringLiteral("Среднее"), QStringLiteral("x̄ = Σfᵢxᵢ / n"),
         QStringLiteral("все программы: gretl, PSPP и SPSS, Calc AVERAGE, NumPy mean")},
        {QStringLiteral("Дисперсия (÷n)"), QStringLiteral("μ₂ = Σfᵢ(xᵢ − x̄)² / n"),
         QStringLiteral("учебники статистики; Calc VARP, NumPy var по умолчанию")},
        {QStringLiteral("Дисперсия (÷(n−1))"), QStringLiteral("s² = Σfᵢ(xᵢ − x̄)² / (n − 1), n ≥ 2"),
         QStringLiteral("gretl, PSPP и SPSS, Calc VAR, NumPy var(ddof=1)")},
        {QStringLiteral("Среднее квадратическое отклонение (÷n)"), QStringLiteral("σ = √μ₂"),
         QStringLiteral("учебники статистики; Calc STDEVP, NumPy std по умолчанию")},
        {QStringLiteral("Среднее квадратическое отклонение (÷(n−1))"),
         QStringLiteral("s = √s², n ≥ 2"),
         QStringLiteral("gretl, PSPP и SPSS, Calc STDEV, NumPy std(ddof=1)")},
        {QStringLiteral("Коэффициент вариации, %"), QStringLiteral("V = σ / x̄ · 100 (σ по ÷n)"),
         QStringLiteral("учебники статистики; SciPy variation · 100, в Calc STDEVP / AVERAGE")},
        {QStringLiteral("Асимметрия g₁"), QStringLiteral("g₁ = μ₃ / μ₂^(3/2)"),
         QStringLiteral("gretl, Calc SKEWP, SciPy skew по умолчанию")},
        {QStringLiteral("Асимметрия G₁"), QStringLiteral("G₁ = g₁·√(n(n−1)) / (n−2), n ≥ 3"),
         QStringLiteral("PSPP и SPSS, Calc и Excel SKEW, SciPy skew(bias=False)")},
        {QStringLiteral("Эксцесс g₂"), QStringLiteral("g₂ = μ₄ / μ₂² − 3"),
         QStringLiteral("gretl, SciPy kurtosis по умолчанию")},
        {QStringLiteral("Эксцесс G₂"),
         QStringLiteral("G₂ = ((n+1)g₂ + 6)(n−1) / ((n−2)(n−3)), n ≥ 4"),
         QStringLiteral("PSPP и SPSS, Calc и Excel KURT, SciPy kurtosis(bias=False)")},
        {QStringLiteral("Ст. ошибка асимметрии"),
         QStringLiteral("SE(G₁) = √(6n(n−1) / ((n−2)(n+1)(n+3))), n ≥ 3"),
         QStringLiteral("PSPP и SPSS, рядом с G₁")},
        {QStringLiteral("Ст. ошибка эксцесса"),
         QStringLiteral("SE(G₂) = 2·SE(G₁)·√((n²−1) / ((n−3)(n+5))), n ≥ 4"),
         QStringLiteral("PSPP и SPSS, рядом с G₂")},
        {QStringLiteral("Жарке — Бера"), QStringLiteral("JB = n/6·(g₁² + g₂²/4)"),
         QStringLiteral("gretl (normtest --jbera), SciPy jarque_bera")},
        {QStringLiteral("p-значение Жарке — Бера"),
         QStringLiteral("p = e^(−JB/2), хи-квадрат с 2 степенями свободы"),
         QStringLiteral("gretl (normtest --jbera), SciPy jarque_bera")},
        {QStringLiteral("Медиана"),
         QStringLiteral("значение в середине упорядоченного ряда: там, где накопленная частота "
                        "переходит n/2 (если ровно n/2 — полусумма этого и следующего значения)"),
         QStringLiteral("все программы: gretl, PSPP и SPSS, Calc MEDIAN, NumPy median")},
        {QStringLiteral("Мода"),
         QStringLiteral("значение с наибольшей частотой; «—», если таких значений несколько"),
         QStringLiteral("Calc MODE, SPSS и SciPy mode при нескольких модах дают одну из них "
                        "(наименьшую)")},
        {QStringLiteral("μ₂ с поправкой Шеппарда"), QStringLiteral("μ₂ − h²/12"),
         QStringLiteral("учебники статистики для интервальных рядов; gretl, PSPP, Calc и SciPy "
                        "поправку не вносят")},
        {QStringLiteral("μ₃ с поправкой Шеппарда"), QStringLiteral("μ₃ (не меняется)"),
         QStringLiteral("учебники статистики для интервальных рядов")},
        {QStringLiteral("μ₄ с поправкой Шеппарда"), QStringLiteral("μ₄ − μ₂h²/2 + 7h⁴/240"),
         QStringLiteral("учебники статистики для интервальных рядов")},
    };
    // i must lie within 0 to 18; figure_rows keeps to that through the two counts below.
    return rows[i];
}

// The first 16 entries of the table belong to every summary and the 3 after them only to one with
// an interval width. Both counts must change together with the table.
constexpr int common_rows = 16;
constexpr int sheppard_rows = 3;

} // namespace

Series column_series(const meas_table_t& table, qint16 next_row, bool use_x, bool weighted,
                     std::vector<int>* rows) {
    // Counts of 3, 0 and 5 with `weighted` give two items, with frequencies 3 and 5, and the row
    // numbers 1 and 3. Without it all three rows are taken with frequency 1.
    Series s;
    for (int i = 0; i < rows_in_use(next_row); ++i) {
        const meas_row& r = table[i];
        if (weighted && r.num <= 0) {
            continue;
        }
        s.push_back({use_x ? r.xi : r.yi, weighted ? static_cast<double>(r.num) : 1.0});
        // The list is appended to and not cleared first, so the caller should pass an empty one.
        if (rows) {
            rows->push_back(i + 1);
        }
    }
    return s;
}

Working moments_working(const meas_table_t& table, qint16 next_row, bool use_x, bool weighted) {
    return series_working(column_series(table, next_row, use_x, weighted));
}

MomentsSummary summarize_moments(const meas_table_t& table, qint16 next_row,
                                 const QStringList& num_texts, const SummaryOptions& options) {
    MomentsSummary s;
    s.rows = rows_in_use(next_row);
    // mean_count adds up every text it gets but divides by next_row - 1, so num_texts must hold
    // the rows in use and no others. Texts 2 and 5 with next_row 3 give 7 / 2 = 3.5, taken to 4.
    s.mean_num = mean_count(num_texts, next_row);
    s.options = options;
    s.x = column_figures(table, next_row, true, options);
    s.y = column_figures(table, next_row, false, options);
    // The X list serves for both columns, because a row is left out by its count and not by its
    // value. With 10 rows of which 7 were taken, 3 are left out.
    s.left_out = options.weighted ? s.rows - static_cast<int>(s.x.rows.size()) : 0;
    return s;
}

QString dash() {
    return QStringLiteral("—");
}

QString shown_raw(const std::optional<double>& value, const QLocale& locale) {
    return value && std::isfinite(*value) ? plain_double(*value, locale) : dash();
}

QString shown_central(const std::optional<float>& value) {
    // central_moment gives an infinity for a result beyond the 32-bit range; it is shown as a
    // dash, like a missing figure.
    return value && std::isfinite(*value) ? display_single(*value) : dash();
}

QString shown_figure(const std::optional<double>& value, const QLocale& locale) {
    if (!value || !std::isfinite(*value)) {
        return dash();
    }
    return plain_digits(*value == 0 ? 0.0 : *value, 6, locale); // -0 reads as 0
}

QList<FigureRow> figure_rows(bool with_sheppard) {
    QList<FigureRow> rows;
    for (int i = 0; i < common_rows + (with_sheppard ? sheppard_rows : 0); ++i) {
        rows.append(row(i));
    }
    return rows;
}

QList<std::optional<double>> figure_values(const ColumnFigures& c, bool with_sheppard) {
    const Descriptive& d = c.exact;
    // The order is that of the table in row(): d.mean goes with row 0 and d.mode with row 15.
    QList<std::optional<double>> v = {d.mean,
                                      d.variance,
                                      d.sample_variance,
                                      d.deviation,
                                      d.sample_deviation,
                                      d.variation_percent,
                                      d.g1,
                                      d.G1,
                                      d.g2,
                                      d.G2,
                                      d.se_skewness,
                                      d.se_excess,
                                      d.jarque_bera,
                                      d.jarque_bera_p,
                                      d.median,
                                      d.mode};
    if (with_sheppard) {
        // These go with rows 16 to 18. figure_rows must be called with the same flag, or the two
        // lists differ in length.
        v += {c.sheppard.mu2, c.sheppard.mu3, c.sheppard.mu4};
    }
    return v;
}

QString figure_tooltip(const FigureRow& row) {
    return row.formula + QStringLiteral("\nГде так считают: ") + row.programs;
}

QStringList derived_names() {
    QStringList names;
    // The flag is false here and in derived_figures, so both lists have the same 16 entries.
    for (const FigureRow& r : figure_rows(false)) {
        names.append(r.name);
    }
    return names;
}

QList<std::optional<double>> derived_figures(const ColumnFigures& column) {
    return figure_values(column, false);
}

std::optional<double> read_entry(const QString& text, const QLocale& locale) {
    const QString t = text.trimmed();
    bool ok = false;
    double v = locale.toDouble(t, &ok);
    if (!ok) {
        // The locale is tried first, so a text that both can read takes the locale's meaning. With
        // a Russian locale "2,5" is read by the first call and "2.5" by this one, which also sets
        // `ok` anew.
        v = QLocale::c().toDouble(t, &ok);
    }
    // A text such as "inf" can be read as a number, so the value must be finite as well.
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}
