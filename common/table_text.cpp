// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_text.h"

namespace {

// Turns a table of texts into clipboard text or CSV bytes. Both public functions pass the table to
// one joining template and differ only in the cell writer, the separator, the line end and, for
// CSV, the byte order mark and UTF-8 encoding.
QString one_line_cell(QString cell) {
    for (QChar& c : cell) {
        if (c == QChar('\t') || c == QChar('\n') || c == QChar('\r')) {
            c = QChar(' ');
        }
    }
    return cell;
}

QString csv_cell(const QString& cell) {
    // A tab alone needs no quotes, since only ";" separates cells here; a"b becomes "a""b".
    const bool quoted = cell.contains(QChar(';')) || cell.contains(QChar('"')) ||
                        cell.contains(QChar('\n')) || cell.contains(QChar('\r'));
    if (!quoted) {
        return cell;
    }
    QString doubled = cell;
    doubled.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QChar('"') + doubled + QChar('"');
}

// The lines of the table, each cell written by `cell`, joined by `separator`, each line ended
// by `end`.
template <typename Cell>
QString joined(const TextTable& table, Cell cell, QChar separator, const QString& end) {
    QString text;
    for (const QStringList& line : table) {
        QStringList cells;
        for (const QString& c : line) {
            cells.append(cell(c));
        }
        // A line without cells still adds its end, so empty lines survive, while an empty table
        // gives an empty text.
        text += cells.join(separator) + end;
    }
    return text;
}

} // namespace

QString tab_separated(const TextTable& table) {
    return joined(table, one_line_cell, QChar('\t'), QStringLiteral("\n"));
}

QByteArray csv_bytes(const TextTable& table) {
    return QByteArrayLiteral("\xEF\xBB\xBF") +
           joined(table, csv_cell, QChar(';'), QStringLiteral("\r\n")).toUtf8();
}
