// SPDX-License-Identifier: GPL-3.0-or-later
#include "mm.h"

#include "numbers.h"

#include <utility>

namespace {

// Sorts register rows by code and totals the counts of one code. Both jobs compare codes as parsed
// numbers, not as texts; the sort changes the table in place, while the count only reads its
// lists.
double code_value(const wd_rec& rec) {
    return parse_number(rec.code.shown());
}

QString item(const QStringList& texts, int index) {
    return index >= 0 && index < texts.size() ? texts[index] : QString();
}

} // namespace

void sort_by_code(wd_table_t& table, qint16& n, qint16& sort_mode) {
    const int rows = std::min<int>(n, register_rows);
    for (int i = 1; i <= rows - 1; ++i) {
        for (qint16 j = static_cast<qint16>(i + 1); j <= rows; ++j) {
            // Read again for each j, since a swap puts another row at i.
            const double vi = code_value(table[i - 1]);
            const double vj = code_value(table[j - 1]);
            const bool swap = (sort_mode == 1 && vi > vj) || (sort_mode == 2 && vi < vj);
            if (swap) {
                std::swap(table[i - 1], table[j - 1]);
            }
        }
    }
}

std::int32_t count_for_code(const QStringList& code_texts, const QStringList& col_texts,
                            qint16 imax, qint16 sel) {
    std::int32_t summ = 0;
    const double a = parse_number(item(code_texts, sel));
    for (int i = 0; i <= imax - 1; ++i) {
        const double b = parse_number(item(code_texts, i));
        if (a == b) {
            const double sum = static_cast<double>(summ) + parse_number(item(col_texts, i));
            // A sum that to_int32 gives no value for leaves the total as it was, so that row is
            // passed over.
            summ = to_int32(sum).value_or(summ);
        }
    }
    return summ;
}
