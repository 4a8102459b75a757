// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "product.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The product list file: UTF-8 text a spreadsheet opens, the heading line
// «Название;Количество;Цена;Плановая дата», then one product a line, «;» between the fields,
// CR LF after every line.

// The heading line's four fields.
QStringList product_list_heading();

// The four fields of a product's line. Each reads back through the entry's filters to the same
// product: the name without its trailing blanks (a name of blanks only keeps one), the quantity
// as digits, the price in the statement's plain form with `locale`'s decimal separator (in the
// shortest form that fits the price box where that form does not), all six date characters.
QStringList product_fields(const product& p, const QLocale& locale = QLocale::system());
// The price field alone.
QString price_field(float price, const QLocale& locale = QLocale::system());

// The file's bytes for slots 1 to xmax - 1 of the table.
QByteArray product_list_bytes(const ProductTable& table, std::int16_t xmax,
                              const QLocale& locale = QLocale::system());

// A line of the file that gave no product, by its number in the file (the heading is line 1).
struct RefusedLine {
    int line = 0;
    QString reason;

    friend bool operator==(const RefusedLine&, const RefusedLine&) = default;
};

struct ProductListRead {
    QList<product> products;    // in the file's order, at most the free slots
    QList<RefusedLine> refused; // in the file's order
    // Why the file is no product list at all (its first line is not the heading); then
    // nothing is taken from it.
    std::optional<QString> not_a_list;
};

// Reads a product list file, also one saved by a spreadsheet: a byte-order mark, Windows-1251
// text that is not UTF-8, quoted fields with "" for a quote, «;», «,» or a tab between the
// fields (the one the heading uses), LF, CR LF or CR line ends, a decimal comma or point in the
// price. Each line's fields go through the entry's filters as if pasted into the boxes, and the
// add's own tests decide; lines whose fields are all empty are skipped. Products beyond
// `free_slots` are refused as the full list refuses them.
ProductListRead read_product_list(const QByteArray& bytes, int free_slots);

// The biggest file read: a full list is a few kilobytes.
constexpr qsizetype product_list_size_limit = 1024 * 1024;

// The save dialog's path with ".csv" appended to a name without an extension.
QString with_csv_suffix(const QString& path);

// The message that names the refused lines of a file, with their reasons; consecutive lines
// refused for one reason are named as one range. At most `shown` entries, then how many more.
QString refused_lines_message(const QString& file_name, int added,
                              const QList<RefusedLine>& refused, int shown = 20);
