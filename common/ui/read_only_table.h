// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

class QTableWidget;
class QWidget;

// Fills a read-only table of the summaries: column and row headings and the texts of the
// cells, right-aligned as numbers are. An empty row heading list leaves the rows unnamed.
void fill_table(QTableWidget* table, const QStringList& columns, const QStringList& rows,
                const QList<QStringList>& cells);

// Draws the last `count` rows in bold (the lines of sums and totals).
void set_rows_bold(QTableWidget* table, int count);

// Sizes the columns to their texts; a table whose form adjusts it to its contents then shows
// every row and column without scrolling.
void fit_table(QTableWidget* table);
