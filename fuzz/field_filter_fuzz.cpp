// SPDX-License-Identifier: GPL-3.0-or-later
// The digit-only filter keeps a text only when it fits the limit and ends in an allowed digit,
// and its value is the parsed text when that fits 16 bits; the entry form empties the rest.
#include "field_filter.h"
#include "fuzz_check.h"
#include "numbers.h"

#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const int limit = data[0] % 8;
    const char first = static_cast<char>('0' + data[1] % 10);
    const char last = static_cast<char>(first + (data[1] / 10) % ('9' - first + 1));
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 2),
                                           static_cast<qsizetype>(size - 2));

    const FilteredField f = filter_field(text, limit, QChar(first), QChar(last));
    if (!f.text.isEmpty()) {
        FUZZ_CHECK(f.text == text);
        FUZZ_CHECK(f.text.size() <= limit);
        FUZZ_CHECK(f.text.back() >= QChar(first) && f.text.back() <= QChar(last));
    }
    FUZZ_CHECK(f.value == to_int16(parse_number(f.text)));

    const EntryValue e = filter_entry(text, limit, QChar(first), QChar(last));
    FUZZ_CHECK(e.text.isEmpty() || (e.text == f.text && f.value && e.value == *f.value));
    FUZZ_CHECK(!e.text.isEmpty() || e.value == 0);
    return 0;
}
