// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_filter.h"

#include <gtest/gtest.h>

namespace {

// Runs filter_field over a table of texts and limits, then tries filter_entry on both sides of the
// 16-bit limit.
struct Case {
    const char* text;
    int limit;
    char first, last;
    const char* kept;
    // Empty when the kept text's number does not fit 16 bits, as for 99999; rejected text expects
    // 0 instead.
    std::optional<std::int16_t> value;
};

TEST(FieldFilter, LengthAndLastCharacterOnly) {
    // "1a5" passes on its final 5 and reads as 1, while "12a" fails on its last character and
    // "12345" on a limit of 4.
    const Case cases[] = {
        {"-5", 4, '0', '9', "-5", -5},
        {"1.5", 4, '0', '9', "1.5", 2},
        {"1e3", 4, '0', '9', "1e3", 1000},
        {"12345", 4, '0', '9', "", 0},
        {"1234", 4, '0', '9', "1234", 1234},
        {"12a", 4, '0', '9', "", 0},
        {"", 4, '0', '9', "", 0},
        {"1a5", 5, '0', '9', "1a5", 1},
        {"3", 1, '1', '4', "3", 3},
        {"5", 1, '1', '4', "", 0},
        {"0", 1, '1', '4', "", 0},
        {"99999", 5, '0', '9', "99999", {}},
        {"9e99", 4, '0', '9', "9e99", {}},
    };
    for (const auto& c : cases) {
        const FilteredField f = filter_field(c.text, c.limit, QChar(c.first), QChar(c.last));
        EXPECT_EQ(f.text.toStdString(), c.kept) << c.text;
        EXPECT_EQ(f.value, c.value) << c.text;
    }
}

// Unlike filter_field, filter_entry also drops the text when the number does not fit.
TEST(FieldFilter, EntryEmptiesValuesThatDoNotFit) {
    const EntryValue big = filter_entry("99999", 5);
    EXPECT_EQ(big.text, QString());
    EXPECT_EQ(big.value, 0);
    const EntryValue ok = filter_entry("32767", 5);
    EXPECT_EQ(ok.text, QStringLiteral("32767"));
    EXPECT_EQ(ok.value, 32767);
}

} // namespace
