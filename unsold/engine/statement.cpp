// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement.h"

#include "code_page.h"
#include "file_name.h"
#include "numbers.h"

namespace {

// Builds the statement as text and turns it into bytes. statement_lines puts together a title
// block, one section for each of the two tables and the total, with product_line for the rows;
// statement_bytes ends each line with CR LF and encodes the whole. Nothing here writes to disk:
// the caller saves the bytes.
const QString dash_rule(80, QChar('-'));
const QString double_rule(80, QChar('='));

// The first word's 8 letters and 32 blanks make 40, the width of the name, so the second heading
// starts where the quantity does.
QString heading_line() {
    return QStringLiteral("Название") + QString(32, QChar(' ')) + QStringLiteral("Количество") +
           QString(5, QChar(' ')) + QStringLiteral("Цена") + QString(5, QChar(' ')) +
           QStringLiteral("Пл.Дата");
}

// The title, rules and heading line that open each of the two sections.
void section_head(QStringList& lines, const QString& title) {
    lines << double_rule << QString(20, QChar(' ')) + title << double_rule << heading_line()
          << dash_rule;
}

} // namespace

QString statement_title() {
    return QStringLiteral("Справка о нереализованной продукции");
}

QString product_line(const product& p, const QLocale& locale) {
    // The quantity is not padded, so the price text begins after 56 characters for a quantity of 7
    // and after 58 for 120.
    return p.name.raw() + QString::number(p.col) + QString(15, QChar(' ')) +
           plain_single(p.price, locale) + QString(5, QChar(' ')) + p.pdate.raw();
}

QStringList statement_lines(const StatementInput& in, const QLocale& locale) {
    QStringList lines;
    lines << statement_title() + QStringLiteral(".           Дата создания: ") +
                 in.created.toString(QStringLiteral("dd.MM.yyyy"));
    lines << dash_rule;
    lines << QStringLiteral("   Контрольная дата: ") + in.ctrl_date.raw();
    section_head(lines, QStringLiteral("Вся продукция."));
    // With xmax at 1 the section has no rows; the capacity test keeps a larger xmax inside the
    // table.
    for (int slot = 1; slot < in.xmax && slot <= ProductTable::capacity; ++slot) {
        lines << product_line(in.tbl_add[slot], locale);
    }
    section_head(lines, QStringLiteral("Нереализованная продукция."));
    for (int slot = 1; slot < in.ymax && slot <= ProductTable::capacity; ++slot) {
        lines << product_line(in.tbl_unrez[slot], locale);
    }
    lines << dash_rule;
    lines << in.total_text;
    return lines;
}

QByteArray statement_bytes(const StatementInput& in, const QLocale& locale) {
    QString text;
    for (const QString& line : statement_lines(in, locale)) {
        text += line + QStringLiteral("\r\n");
    }
    return to_cp1251(text);
}

QString with_txt_suffix(const QString& path) {
    return with_extension(path, QStringLiteral(".txt"));
}
