// SPDX-License-Identifier: GPL-3.0-or-later
#include "product.h"

#include "field_filter.h"
#include "numbers.h"

#include <cmath>

namespace {

// The text without the blanks at both ends; tabs and other white space stay.
QString trim_blanks(const QString& text) {
    // The range [first, last) shrinks from both ends. For text of blanks alone, first climbs to
    // last, the second loop does not run, and the result is empty.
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

} // namespace

QStringList add_row(const product& p) {
    return {trim_blanks(p.name.raw()), display_int(p.col), display_single(p.price), p.pdate.raw()};
}

QStringList unrez_row(const product& p) {
    QStringList row = add_row(p);
    // The stored date is padded to six characters, so "0105" is held as "0105  "; add_row shows it
    // with the padding, this row without it.
    row[3] = trim_blanks(p.pdate.raw());
    return row;
}

name_entry filter_name(const QString& text) {
    if (text.size() > 40) {
        return {};
    }
    return {text, text};
}

col_entry filter_col(const QString& text) {
    const EntryValue e = filter_entry(text, 5);
    return {e.text, e.value};
}

price_entry filter_price(const QString& text) {
    if (text.size() > 6) {
        return {};
    }
    const float value = static_cast<float>(parse_number(text));
    // "9e99" passes the length check but has no finite float value, so it is refused here like
    // text that is too long.
    if (!std::isfinite(value)) {
        return {};
    }
    return {text, value};
}

pdate_entry filter_pdate(const QString& text) {
    if (text.size() > 6) {
        return {};
    }
    // The text stays as typed for the entry box; the value is padded to six.
    return {text, FixedText<6>::stored(text)};
}
