// SPDX-License-Identifier: GPL-3.0-or-later
#include "mm.h"
#include "ui/testing/qt_print.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

product make(const char* date, std::int16_t col = 1, float price = 1) {
    product p;
    p.name.store(QStringLiteral("Товар"));
    p.col = col;
    p.price = price;
    p.pdate.store(QString::fromUtf8(date));
    return p;
}

FixedText<6> date6(const char* text) {
    return FixedText<6>::stored(QString::fromLatin1(text));
}

TEST(IsUnrez, PlannedDateBeforeTheControlDate) {
    struct Case {
        const char* control;
        const char* planned;
        std::int16_t expected;
    };
    const Case cases[] = {
        // June 2005: earlier months and years are unrealized, the month itself and later not.
        {"062005", "122004", -1},
        {"062005", "052005", -1},
        {"062005", "062005", 0},
        {"062005", "072005", 0},
        {"062005", "012006", 0},
        // Only the year chosen: every earlier year, none of the year itself.
        {"002005", "122004", -1},
        {"002005", "012005", 0},
        {"002005", "001990", -1},
        // Only the month chosen: the control year reads as 0.
        {"060000", "011990", 0},
        {"060000", "050000", -1},
        // A date read as numbers: blanks inside are skipped, a letter ends the number.
        {"062005", "0105  ", -1},
        {"062005", "ab2004", -1},
        {"062005", "      ", -1},
    };
    for (const Case& c : cases) {
        ProductTable table;
        table[7] = make(c.planned);
        EXPECT_EQ(is_unrez(date6(c.control), table, 7), c.expected)
            << c.control << " " << c.planned;
    }
}

TEST(UnrezTotal, RoundsEachStepHalfToEven) {
    struct Case {
        std::vector<product> products;
        double expected;
    };
    const Case cases[] = {
        {{}, 0},
        {{make("012005", 10, 1500)}, 15000},
        // 7.5 rounds to the even 8.
        {{make("012005", 3, 2.5f)}, 8},
        // 0.5 rounds to 0, then 0 + 0.5 to 0 again.
        {{make("012005", 1, 0.5f), make("012005", 1, 0.5f)}, 0},
        // The running total takes part in the rounding: 1 + 0.5 rounds to 2.
        {{make("012005", 1, 1), make("012005", 1, 0.5f)}, 2},
        {{make("012005", -2, 3)}, -6},
        // A product dated 000000 does not end the sum: the products after it count too.
        {{make("012005", 1, 5), make("000000", 2, 10), make("022005", 3, 100)}, 325},
        // A product that is not before the control date adds nothing.
        {{make("012005", 1, 5), make("062005", 1000, 1000)}, 5},
    };
    const FixedText<6> control = date6("062005");
    for (const Case& c : cases) {
        ProductTable table;
        std::int16_t ymax = 1;
        for (const product& p : c.products) {
            table[ymax++] = p;
        }
        EXPECT_EQ(unrez_total(control, table, ymax), c.expected) << c.products.size();
    }
}

TEST(UnrezTotal, StaysExactBeyondThirtyTwoBits) {
    ProductTable table;
    table[1] = make("012005", 32767, 999999);
    table[2] = make("012005", 32767, 999999);
    EXPECT_EQ(unrez_total(date6("062005"), table, 3), 2.0 * 32767 * 999999);
    // Only slots below ymax are summed.
    EXPECT_EQ(unrez_total(date6("062005"), table, 2), 32767.0 * 999999);
}

TEST(TotalLabel, NumberDisplayOfTheTotal) {
    struct Case {
        double total;
        const char* text;
    };
    const Case cases[] = {
        {0, "Общая сумма =  0"},
        {15000, "Общая сумма =  15000"},
        {12345678, "Общая сумма =  1.234568E+07"},
        {-6, "Общая сумма = -6"},
        {32767.0 * 999999, "Общая сумма =  3.276697E+10"},
        // Beyond the range of a 32-bit float: the 64-bit display instead of an overflow.
        {1e39, "Общая сумма =  1E+39"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(total_label(c.total), QString::fromUtf8(c.text)) << c.total;
    }
}

} // namespace
