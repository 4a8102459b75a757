// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "descriptive.h"
#include "meas_row.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// What the summary is asked for, from its window's controls.
struct SummaryOptions {
    bool weighted = false; // «Частоты: Кол-во замеров»: the counts are the frequencies fᵢ
    std::optional<double> width; // «Ширина интервала h»: an interval series, Sheppard's rule
    double origin = 0;           // «Начало отсчёта A» of the method of moments
    double step = 1;             // «Шаг h» of the method of moments
};

// The figures of one column (X or Y) for the moments summary.
struct ColumnFigures {
    // Orders 1 to 4, by the routines of the moment messages: nothing where the message would
    // not be built (no rows, a sum beyond its range).
    std::array<std::optional<double>, 4> raw;
    std::array<std::optional<float>, 4> central;
    // The textbook figures, exactly, with the frequencies where they are asked for.
    Descriptive exact;
    // The same without frequencies, beside the messages, which take every row once.
    Descriptive plain;
    SheppardMoments sheppard;
    // The working of `exact`: the table rows it takes (numbered from 1) and their terms.
    std::vector<int> rows;
    Working working;
    OriginMoments origin;
};

struct MomentsSummary {
    int rows = 0;
    qint16 mean_num = 0; // the mean number of measurements, as the messages give it
    SummaryOptions options;
    int left_out = 0; // with frequencies: the rows whose count is 0 or less
    ColumnFigures x;
    ColumnFigures y;
};

// The summary of rows 1 to next_row - 1 of the table; `num_texts` are the texts of the number
// column, which the mean count reads as the messages do.
MomentsSummary summarize_moments(const meas_table_t& table, qint16 next_row,
                                 const QStringList& num_texts, const SummaryOptions& options = {});

// The series of one column: every row once, or with `weighted` each row's count as its
// frequency, rows with a count of 0 or less left out; `rows` gets the table rows taken.
Series column_series(const meas_table_t& table, qint16 next_row, bool use_x, bool weighted,
                     std::vector<int>* rows = nullptr);
// The working of one column, row by row, from which every figure can be followed by hand.
Working moments_working(const meas_table_t& table, qint16 next_row, bool use_x,
                        bool weighted = false);

// The figures as the window shows them: raw moments in the plain form with the locale's
// separator and central moments in the number display, as in the messages; the textbook
// figures and the working in the plain form with 6 significant digits (the exponent form where
// the value needs it, "2,10195E-45"), so that the figures shown give each other; «—» for a
// missing figure.
QString dash();
QString shown_raw(const std::optional<double>& value, const QLocale& locale);
QString shown_central(const std::optional<float>& value);
QString shown_figure(const std::optional<double>& value, const QLocale& locale);

// A row of «Показатели»: its heading, its formula and where a student meets it.
struct FigureRow {
    QString name;
    QString formula;
    QString programs;
};
// The rows in the order of the summary, then with an interval width the corrected moments.
QList<FigureRow> figure_rows(bool with_sheppard);
QList<std::optional<double>> figure_values(const ColumnFigures& column, bool with_sheppard);
// The row's tooltip: the formula and the programs.
QString figure_tooltip(const FigureRow& row);
// The headings alone, and the figures of the rows every summary has.
QStringList derived_names();
QList<std::optional<double>> derived_figures(const ColumnFigures& column);

// Reads an entry of the summary: a number with the locale's separator (or the point); nothing
// for an empty text or one that is not a number.
std::optional<double> read_entry(const QString& text, const QLocale& locale);
