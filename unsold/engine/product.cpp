// SPDX-License-Identifier: GPL-3.0-or-later
#include "product.h"

#include "field_filter.h"
#include "numbers.h"

#include <cmath>

// Turns typed texts into a product and a product into rows of text. A filter that refuses a text
// returns an empty entry, so a refused box looks the same as one left blank or zero.
// filter_entry_texts gathers the four values and refuse_add lists the ones that are missing;
// entry_product makes no checks of its own, so call it only when that list is empty.
QString trim_blanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QChar(' ')) {
        ++first;
    }
    while (last > first && text[last - 1] == QChar(' ')) {
        --last;
    }
    return text.sliced(first, last - first);
}

QStringList add_row(const product& p) {
    return {trim_blanks(p.name.raw()), display_int(p.col), display_single(p.price), p.pdate.raw()};
}

QStringList unrez_row(const product& p) {
    QStringList row = add_row(p);
    // Index 3 is the date, the last column add_row fills.
    row[3] = trim_blanks(p.pdate.raw());
    return row;
}

NameEntry filter_name(const QString& text) {
    if (text.size() > name_limit) {
        return {};
    }
    return {text, text};
}

ColEntry filter_col(const QString& text) {
    const EntryValue e = filter_entry(text, col_limit);
    return {e.text, e.value};
}

PriceEntry filter_price(const QString& text) {
    if (text.size() > price_limit) {
        return {};
    }
    const float value = static_cast<float>(parse_number(text));
    if (!std::isfinite(value)) {
        return {};
    }
    return {text, value};
}

PdateEntry filter_pdate(const QString& text) {
    if (text.size() > pdate_limit) {
        return {};
    }
    return {text, FixedText<6>::stored(text)};
}

EntryValues filter_entry_texts(const QString& name, const QString& col, const QString& price,
                               const QString& pdate) {
    return {filter_name(name).value, filter_col(col).value, filter_price(price).value,
            filter_pdate(pdate).value};
}

QList<AddRefusal> refuse_add(const EntryValues& in) {
    QList<AddRefusal> out;
    if (in.in_price == 0) {
        out.append(AddRefusal::price);
    }
    // Compared with a stored empty text, so a date typed as blanks counts as missing too.
    if (in.in_pdate == FixedText<6>::stored(QString())) {
        out.append(AddRefusal::pdate);
    }
    // Only the length counts here: a name made of blanks is accepted.
    if (in.in_name.isEmpty()) {
        out.append(AddRefusal::name);
    }
    if (in.in_col == 0) {
        out.append(AddRefusal::col);
    }
    return out;
}

product entry_product(const EntryValues& in) {
    product p;
    p.name.store(in.in_name);
    p.pdate = in.in_pdate;
    p.price = in.in_price;
    p.col = in.in_col;
    return p;
}
