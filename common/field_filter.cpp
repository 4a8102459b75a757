// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_filter.h"

#include "numbers.h"

// Keeps or empties a box's text by its length and last character, then reads the value from what
// is left.
FilteredField filter_field(const QString& text, int limit, QChar first, QChar last) {
    FilteredField out;
    const bool fits = text.size() <= limit;
    const bool digit_last = !text.isEmpty() && text.back() >= first && text.back() <= last;
    if (fits && digit_last) {
        out.text = text;
    }
    out.value = to_int16(parse_number(out.text));
    return out;
}

EntryValue filter_entry(const QString& text, int limit, QChar first, QChar last) {
    const FilteredField f = filter_field(text, limit, first, last);
    // 99999 under a limit of 5 passes filter_field's test but overflows 16 bits.
    if (!f.value) {
        return {};
    }
    return {f.text, *f.value};
}
