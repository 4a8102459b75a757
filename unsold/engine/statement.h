// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fixed_text.h"
#include "product.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>

// Everything the statement file prints, as it stands when the file is written.
struct StatementInput {
    const ProductTable& tbl_add;
    std::int16_t xmax = 1; // products are slots 1 to xmax - 1
    const ProductTable& tbl_unrez;
    std::int16_t ymax = 1; // unrealized products are slots 1 to ymax - 1
    FixedText<6> ctrl_date;
    QString total_text; // the text of the total label
    QDate created;      // the creation date on the first line
};

// The window caption, which is also the statement's title.
QString statement_title();

// One product's line: all 40 characters of the name, the quantity, 15 blanks, the price in
// plain form with the given decimal separator, 5 blanks, all 6 characters of the date.
QString product_line(const product& p, const QLocale& locale = QLocale::system());

// The statement's lines, without line ends.
QStringList statement_lines(const StatementInput& in, const QLocale& locale = QLocale::system());

// The file's bytes: every line followed by CR LF, in Windows-1251, without a byte-order mark.
QByteArray statement_bytes(const StatementInput& in, const QLocale& locale = QLocale::system());

// The save dialog's path with ".txt" appended unless the fourth character from the end of its
// file name is a point ("report" -> "report.txt", "report.doc" stays, "a.md" -> "a.md.txt").
QString with_txt_suffix(const QString& path);
