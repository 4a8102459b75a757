#include "table_text.h"

namespace {

QString one_line_cell(QString cell) {
    for (QChar& c : cell) {
        if (c == QChar('\t') || c == QChar('\n') || c == QChar('\r')) {
            c = QChar(' ');
        }
    }
    return cell;
}

QString csv_cell(const QString& cell) {
    const bool quoted = cell.contains(QChar(';')) || cell.contains(QChar('"')) ||
                        cell.contains(QChar('\n')) || cell.contains(QChar('\r'));
    if (!quoted) {
        return cell;
    }
    QString doubled = cell;
    doubled.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QChar('"') + doubled + QChar('"');
}

} // namespace

QString tab_separated(const TextTable& table) {
    QString text;
    for (const QStringList& line : table) {
        QStringList cells;
        for (const QString& cell : line) {
            cells.append(one_line_cell(cell));
        }
        text += cells.join(QChar('\t')) + QChar('\n');
    }
    return text;
}

QByteArray csv_bytes(const TextTable& table) {
    QString text;
    for (const QStringList& line : table) {
        QStringList cells;
        for (const QString& cell : line) {
            cells.append(csv_cell(cell));
        }
        text += cells.join(QChar(';')) + QStringLiteral("\r\n");
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}
