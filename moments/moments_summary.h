// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meas_row.h"
#include "table_text.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The figures of one column (X or Y) for the moments summary.
struct ColumnFigures {
    // Orders 1 to 4, by the routines of the moment messages: nothing where the message would
    // not be built (no rows, a sum beyond its range).
    std::array<std::optional<double>, 4> raw;
    std::array<std::optional<float>, 4> central;
    // The textbook figures over the values, computed exactly in doubles (not by the messages'
    // integer steps). Nothing where a figure has no meaning: no rows; σ = 0 for skewness and
    // kurtosis; a mean of 0 for the coefficient of variation; any value that is not finite.
    std::optional<double> mean;
    std::optional<double> variance; // μ2 = Σ(x − x̄)² / n
    std::optional<double> deviation;
    std::optional<double> variation_percent; // σ / x̄ · 100
    std::optional<double> skewness;          // μ3 / σ³
    std::optional<double> excess;            // μ4 / σ⁴ − 3
};

struct MomentsSummary {
    int rows = 0;
    qint16 mean_num = 0; // the mean number of measurements, as the messages give it
    ColumnFigures x;
    ColumnFigures y;
};

// The summary of rows 1 to next_row - 1 of the table; `num_texts` are the texts of the number
// column, which the mean count reads as the messages do.
MomentsSummary summarize_moments(const meas_table_t& table, qint16 next_row,
                                 const QStringList& num_texts);

// The working of one column, row by row, from which every figure can be followed by hand.
struct WorkingLine {
    double x = 0;
    std::array<double, 4> power{};     // x, x², x³, x⁴
    double deviation = 0;              // x − x̄
    std::array<double, 4> dev_power{}; // (x − x̄)¹ to ⁴
};
struct Working {
    double mean = 0; // x̄, exact
    QList<WorkingLine> lines;
    std::array<double, 4> power_sums{};
    std::array<double, 4> dev_power_sums{};
};
Working moments_working(const meas_table_t& table, qint16 next_row, bool use_x);

// The figures as the window shows them: raw moments in the plain form with the locale's
// separator and central moments in the number display, as in the messages; the derived figures
// and the working rounded to 5 decimal places in the plain form; «—» for a missing figure.
QString dash();
QString shown_raw(const std::optional<double>& value, const QLocale& locale);
QString shown_central(const std::optional<float>& value);
QString shown_figure(const std::optional<double>& value, const QLocale& locale);

// The Russian names of the derived figures, in the order of the summary.
QStringList derived_names();
std::array<std::optional<double>, 6> derived_figures(const ColumnFigures& column);
// The texts of one working line: xᵢ to xᵢ⁴, then xᵢ − x̄ to (xᵢ − x̄)⁴.
QStringList working_line_texts(const WorkingLine& line, const QLocale& locale);
// The sums of those columns, or with `per_row` the sums divided by n; «—» for each with no
// rows.
QStringList working_sum_texts(const Working& working, bool per_row, const QLocale& locale);
// The headings of the working table: "i", "xᵢ", "xᵢ²", ... (y for the Y column).
QStringList working_headings(bool use_x);

// The whole summary for the clipboard and the CSV file: every number in the plain form with
// the locale's separator (so that a spreadsheet under those settings reads it as a number),
// «—» where a figure is missing, and the working of both columns.
TextTable moments_summary_table(const MomentsSummary& summary, const Working& x_working,
                                const Working& y_working, const QLocale& locale);
