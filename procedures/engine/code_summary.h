// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table_text.h"
#include "wd_rec.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdint>
#include <optional>

// One distinct code of the register: its numeric value (7, 07 and 7.0 are one code, as the
// code-list click takes them), the number of its rows and the persons withdrawn under it.
struct CodeLine {
    double code = 0;
    int rows = 0;
    std::int32_t persons = 0;
};

struct CodeSummary {
    QList<CodeLine> lines; // ordered by code, ascending
    int rows = 0;
    std::int64_t persons = 0;
};

// The summary of the list rows 0 to imax - 1, from the texts the lists show. The persons of a
// code are the count's own total for that code (`count_for_code`).
CodeSummary summarize_codes(const QStringList& code_texts, const QStringList& col_texts,
                            qint16 imax);

// The summary of rows 1 to `rows` of `table`, taken as the main window's lists show them, so that
// a register read from a file sums exactly as the open one does.
CodeSummary summarize_records(const wd_table_t& table, int rows);

// The share of `persons` in `total`, in per cent; nothing when the total is 0.
std::optional<double> share_percent(std::int64_t persons, std::int64_t total);

// The texts of one line as the window, the clipboard and the CSV file show them: the code in
// the plain form, the rows, the persons, the share with two decimals (or «—»), with the locale's
// decimal separator.
QStringList code_line_texts(const CodeLine& line, std::int64_t total, const QLocale& locale);
// The total line: «Итого», all rows, all persons, 100 (or «—» when no one was withdrawn).
QStringList code_total_texts(const CodeSummary& summary, const QLocale& locale);
QStringList code_headings();

// The whole summary for «Копировать» and «Сохранить как CSV…».
TextTable code_summary_table(const CodeSummary& summary, const QLocale& locale);
