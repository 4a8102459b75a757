// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A summary as a table of texts: one list of cells per line. An empty list is an empty line.
using TextTable = QList<QStringList>;

// The table as tab-separated text, each line ended by LF: what a spreadsheet takes from the
// clipboard as rows and columns. Tabs and line breaks inside a cell become blanks, so that a
// cell never splits.
QString tab_separated(const TextTable& table);

// The table as a CSV file for Russian spreadsheets: UTF-8 with a byte order mark, ";" between
// the cells, CR LF after each line. A cell holding ";", a quote or a line break is quoted, its
// quotes doubled.
QByteArray csv_bytes(const TextTable& table);
