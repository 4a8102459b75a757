#pragma once

#include <QList>
#include <QStringList>

class QTableWidget;

// Fills a read-only table of the summaries: column and row headings and the texts of the
// cells, right-aligned as numbers are. An empty row heading list leaves the rows unnamed.
void fill_table(QTableWidget* table, const QStringList& columns, const QStringList& rows,
                const QList<QStringList>& cells);

// Draws the last `count` rows in bold (the lines of sums and totals).
void set_rows_bold(QTableWidget* table, int count);

// Sizes the columns to their texts and fixes the table's height so that every row shows
// without scrolling; its minimum width shows every column.
void fit_table(QTableWidget* table);
