// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "moments_summary.h"
#include "table_text.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// The texts of the summary's working, as the window shows them and as «Копировать» and
// «Сохранить как CSV…» give them: every number in the plain form with 6 significant digits and
// the locale's separator.

// The headings of the working table: "i", "xᵢ", "xᵢ²", ... (y for the Y column); with
// frequencies "i", "xᵢ", "fᵢ", "fᵢxᵢ", ..., "fᵢ(xᵢ − x̄)⁴".
QStringList working_headings(bool use_x, bool weighted = false);
// The texts of one working line, without its row number.
QStringList working_line_texts(const WorkingLine& line, const QLocale& locale,
                               bool weighted = false);
// The sums of those columns, or with `per_row` the sums divided by n = Σfᵢ; «—» for each with
// no rows. With frequencies the columns of xᵢ and xᵢ − x̄ have no sum and stay empty.
QStringList working_sum_texts(const Working& working, bool per_row, const QLocale& locale,
                              bool weighted = false);

// A line of the working that puts the numbers into a formula: the formula, the numbers put in
// and the result ("μ₂ = ν₂ − ν₁²", "7 − 2,33333²", "1,55556").
struct FormulaLine {
    QString formula;
    QString numbers;
    QString result;
};
// The raw moments ν₁…ν₄ from the sums, then the central ones from the raw.
QList<FormulaLine> raw_to_central_lines(const ColumnFigures& column, bool use_x, bool weighted,
                                        const QLocale& locale);
// Sheppard's corrections of μ₂…μ₄ for the interval width h.
QList<FormulaLine> sheppard_lines(const ColumnFigures& column, double width, const QLocale& locale);
// The method of moments about an origin: the table of uᵢ (headings, lines, sums, sums / n) and
// the way back to x̄ and μ₂…μ₄.
QStringList origin_headings(bool use_x, bool weighted);
QList<QStringList> origin_cells(const ColumnFigures& column, bool weighted, const QLocale& locale);
QList<FormulaLine> origin_lines(const ColumnFigures& column, const SummaryOptions& options,
                                bool use_x, const QLocale& locale);
// A formula line as one line of text: "μ₂ = ν₂ − ν₁² = 7 − 2,33333² = 1,55556".
QString formula_text(const FormulaLine& line);

// Why the moments of the messages differ from the exact ones, with the variances of both
// columns by the messages and exactly.
QString messages_note(const MomentsSummary& summary, const QLocale& locale);
// With frequencies: n and the rows left out.
QString frequencies_note(const MomentsSummary& summary, const QLocale& locale);

// The whole summary for the clipboard and the CSV file: every number in the plain form with
// the locale's separator (so that a spreadsheet under those settings reads it as a number),
// «—» where a figure is missing, the formulas of «Показатели» as a column and the working of
// both columns.
TextTable moments_summary_table(const MomentsSummary& summary, const QLocale& locale);
