// SPDX-License-Identifier: GPL-3.0-or-later
#include "moments_summary.h"

#include "mm.h"
#include "numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Builds the moments summary of a measurement table and turns it into text for display and export.
// The figures come by two routes: the raw and central moments from the integer-stepped routines of
// mm.h, the derived figures from sums kept in doubles by moments_working. summarize_moments joins
// both for X and Y, and moments_summary_table lays the result out with workings handed in by the
// caller. Missing values travel as empty optionals and become a dash only when they are turned
// into text.
float column_value(const meas_row& row, bool use_x) {
    return use_x ? row.xi : row.yi;
}

// Clamps where the moment routines refuse: a next_row past the end of the table still gives
// max_rows here, while raw_moment and central_moment return nothing. A next_row of 1 or less gives
// 0.
int rows_in_use(qint16 next_row) {
    return std::clamp(next_row - 1, 0, max_rows);
}

// Turns NaN and infinity into a missing figure, so overflow in the fourth powers shows as a dash.
std::optional<double> finite(double value) {
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// Fills the derived figures from the deviation sums; index k of a sum array holds power k + 1. For
// the values 1, 2, 4, 3, 5 the mean is 3, mu2 = 10 / 5 = 2 and mu4 = 34 / 5 = 6.8, so the
// deviation is about 1.414, the variation about 47.14 %, the skewness 0 and the excess 6.8 / 4 - 3
// = -1.3.
void derive(ColumnFigures& f, const Working& w, int n, bool all_equal) {
    if (n == 0) {
        return;
    }
    // A mean that isn't finite spoils each deviation, so the other figures stay empty too.
    f.mean = finite(w.mean);
    if (!f.mean) {
        return;
    }
    const double mu2 = w.dev_power_sums[1] / n;
    const double mu3 = w.dev_power_sums[2] / n;
    const double mu4 = w.dev_power_sums[3] / n;
    // Equal values have no spread; the rounding of the mean must not make up a tiny one.
    const double sigma = all_equal ? 0.0 : std::sqrt(mu2);
    f.variance = finite(all_equal ? 0.0 : mu2);
    f.deviation = finite(sigma);
    // The sign of the mean is kept, so a column with a negative mean gets a negative coefficient
    // of variation.
    if (*f.mean != 0) {
        f.variation_percent = finite(sigma / *f.mean * 100);
    }
    // This test also fails for a NaN sigma, and it keeps the divisions below away from 0 / 0 when
    // all values are equal.
    if (sigma > 0) {
        f.skewness = finite(mu3 / (sigma * sigma * sigma));
        f.excess = finite(mu4 / (mu2 * mu2) - 3);
    }
}

ColumnFigures column_figures(const meas_table_t& table, qint16 next_row, bool use_x) {
    ColumnFigures f;
    // The moment routines take -1 for X and any other value for Y.
    const qint16 flag = use_x ? -1 : 0;
    for (qint16 k = 1; k <= 4; ++k) {
        f.raw[k - 1] = raw_moment(table, next_row, k, flag);
        f.central[k - 1] = central_moment(table, next_row, k, flag);
    }
    const int n = rows_in_use(next_row);
    // Stays true for zero rows and for one row. That does no harm: derive leaves early when there
    // are no rows, and a single value really has no spread.
    bool all_equal = true;
    for (int i = 1; i < n; ++i) {
        all_equal = all_equal && column_value(table[i], use_x) == column_value(table[0], use_x);
    }
    derive(f, moments_working(table, next_row, use_x), n, all_equal);
    return f;
}

QString export_raw(const std::optional<double>& value, const QLocale& locale) {
    return value && std::isfinite(*value) ? plain_double(*value, locale) : dash();
}

QString export_central(const std::optional<float>& value, const QLocale& locale) {
    return value && std::isfinite(*value) ? plain_single(*value, locale) : dash();
}

// Appends one column's working: a title, the mean, the headings, one line per row and two closing
// lines. The row number put in front of the eight texts of working_line_texts makes up the nine
// columns of working_headings.
void append_working(TextTable& table, const Working& w, bool use_x, const QLocale& locale) {
    table.append({use_x ? QStringLiteral("Ход расчёта: X") : QStringLiteral("Ход расчёта: Y")});
    // With no rows w.mean is still its initial 0, which would read as a real mean; the empty list
    // of lines is what tells the cases apart.
    table.append({use_x ? QStringLiteral("x̄") : QStringLiteral("ȳ"),
                  w.lines.isEmpty() ? dash() : shown_figure(w.mean, locale)});
    table.append(working_headings(use_x));
    for (int i = 0; i < w.lines.size(); ++i) {
        table.append(QStringList{QString::number(i + 1)} + working_line_texts(w.lines[i], locale));
    }
    table.append(QStringList{QStringLiteral("Сумма")} + working_sum_texts(w, false, locale));
    table.append(QStringList{QStringLiteral("Сумма / n")} + working_sum_texts(w, true, locale));
}

} // namespace

// Makes two passes, because the deviations need the finished mean. With no rows the result keeps
// its zeros and an empty list of lines, which callers test before they trust the mean or the sums.
Working moments_working(const meas_table_t& table, qint16 next_row, bool use_x) {
    Working w;
    const int n = rows_in_use(next_row);
    if (n == 0) {
        return w;
    }
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        sum += column_value(table[i], use_x);
    }
    w.mean = sum / n;
    for (int i = 0; i < n; ++i) {
        WorkingLine line;
        line.x = column_value(table[i], use_x);
        line.deviation = line.x - w.mean;
        double p = 1;
        double d = 1;
        // Each power is the previous one times the factor, so x = 3 gives 3, 9, 27, 81 at indexes
        // 0 to 3. The sums are built from these same unrounded products, so they may differ in the
        // last place from a sum of the rounded texts.
        for (int k = 0; k < 4; ++k) {
            p *= line.x;
            d *= line.deviation;
            line.power[k] = p;
            line.dev_power[k] = d;
            w.power_sums[k] += p;
            w.dev_power_sums[k] += d;
        }
        w.lines.append(line);
    }
    return w;
}

MomentsSummary summarize_moments(const meas_table_t& table, qint16 next_row,
                                 const QStringList& num_texts) {
    MomentsSummary s;
    s.rows = rows_in_use(next_row);
    s.mean_num = mean_count(num_texts, next_row);
    s.x = column_figures(table, next_row, true);
    s.y = column_figures(table, next_row, false);
    return s;
}

QString dash() {
    return QStringLiteral("—");
}

QString shown_raw(const std::optional<double>& value, const QLocale& locale) {
    return export_raw(value, locale);
}

// Takes no locale, unlike its neighbours: display_single alone decides the form, whereas
// export_central uses the locale's separator.
QString shown_central(const std::optional<float>& value) {
    return value && std::isfinite(*value) ? display_single(*value) : dash();
}

// Rounding is for the text only; the stored figures keep their full precision for further
// calculation.
QString shown_figure(const std::optional<double>& value, const QLocale& locale) {
    if (!value || !std::isfinite(*value)) {
        return dash();
    }
    const double rounded = round_to_5_places(*value);
    // -0.000001 rounds to -0; it reads as 0.
    return plain_double(rounded == 0 ? 0.0 : rounded, locale);
}

QStringList working_line_texts(const WorkingLine& line, const QLocale& locale) {
    QStringList texts;
    for (const double v : line.power) {
        texts.append(shown_figure(v, locale));
    }
    for (const double v : line.dev_power) {
        texts.append(shown_figure(v, locale));
    }
    return texts;
}

QStringList working_sum_texts(const Working& w, bool per_row, const QLocale& locale) {
    const auto n = static_cast<double>(w.lines.size());
    QStringList texts;
    // The powers come before the deviation powers, the order of working_line_texts, so each sum
    // stands under its own column.
    for (const auto* sums : {&w.power_sums, &w.dev_power_sums}) {
        for (const double v : *sums) {
            // The row check comes before the division, as n is 0 for an empty working.
            texts.append(w.lines.isEmpty() ? dash() : shown_figure(per_row ? v / n : v, locale));
        }
    }
    return texts;
}

QStringList derived_names() {
    return {QStringLiteral("Среднее"),
            QStringLiteral("Дисперсия"),
            QStringLiteral("Среднее квадратическое отклонение"),
            QStringLiteral("Коэффициент вариации, %"),
            QStringLiteral("Коэффициент асимметрии"),
            QStringLiteral("Эксцесс")};
}

// The order must match derived_names: moments_summary_table pairs names and values by index.
std::array<std::optional<double>, 6> derived_figures(const ColumnFigures& c) {
    return {c.mean, c.variance, c.deviation, c.variation_percent, c.skewness, c.excess};
}

QStringList working_headings(bool use_x) {
    if (use_x) {
        return {
            QStringLiteral("i"),         QStringLiteral("xᵢ"),        QStringLiteral("xᵢ²"),
            QStringLiteral("xᵢ³"),       QStringLiteral("xᵢ⁴"),       QStringLiteral("xᵢ − x̄"),
            QStringLiteral("(xᵢ − x̄)²"), QStringLiteral("(xᵢ − x̄)³"), QStringLiteral("(xᵢ − x̄)⁴")};
    }
    return {QStringLiteral("i"),         QStringLiteral("yᵢ"),        QStringLiteral("yᵢ²"),
            QStringLiteral("yᵢ³"),       QStringLiteral("yᵢ⁴"),       QStringLiteral("yᵢ − ȳ"),
            QStringLiteral("(yᵢ − ȳ)²"), QStringLiteral("(yᵢ − ȳ)³"), QStringLiteral("(yᵢ − ȳ)⁴")};
}

// The workings are passed separately from the summary, so the caller must build them from the same
// table and next_row, or the steps shown won't lead to the figures above them.
TextTable moments_summary_table(const MomentsSummary& s, const Working& x_working,
                                const Working& y_working, const QLocale& locale) {
    TextTable t;
    t.append({QStringLiteral("Сводка моментов")});
    t.append({QStringLiteral("Строк"), QString::number(s.rows)});
    // mean_count returns 0 for an empty table, so the row count decides between a real mean of 0
    // and a dash.
    t.append({QStringLiteral("Среднее значение замеров"),
              s.rows > 0 ? QString::number(s.mean_num) : dash()});
    // An empty list makes a blank line between the sections.
    t.append(QStringList());
    t.append({QStringLiteral("Порядок момента"), QStringLiteral("Начальный момент X"),
              QStringLiteral("Начальный момент Y"), QStringLiteral("Центральный момент X"),
              QStringLiteral("Центральный момент Y")});
    for (int k = 0; k < 4; ++k) {
        t.append({QString::number(k + 1), export_raw(s.x.raw[k], locale),
                  export_raw(s.y.raw[k], locale), export_central(s.x.central[k], locale),
                  export_central(s.y.central[k], locale)});
    }
    t.append(QStringList());
    t.append({QStringLiteral("Показатель"), QStringLiteral("X"), QStringLiteral("Y")});
    const QStringList names = derived_names();
    const auto xs = derived_figures(s.x);
    const auto ys = derived_figures(s.y);
    for (int i = 0; i < names.size(); ++i) {
        t.append({names[i], shown_figure(xs[i], locale), shown_figure(ys[i], locale)});
    }
    t.append(QStringList());
    append_working(t, x_working, true, locale);
    t.append(QStringList());
    append_working(t, y_working, false, locale);
    return t;
}
