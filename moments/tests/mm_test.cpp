// SPDX-License-Identifier: GPL-3.0-or-later
#include "mm.h"
#include "numbers.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <random>

namespace {

struct Row {
    qint16 num;
    float x;
    float y;
};

struct Table {
    meas_table_t rows{};
    qint16 next_row = 1;
};

Table table_of(std::initializer_list<Row> rows) {
    Table t;
    for (const Row& r : rows) {
        t.rows[t.next_row - 1] = {r.num, r.x, r.y};
        ++t.next_row;
    }
    return t;
}

Table xs(std::initializer_list<float> values) {
    Table t;
    for (float v : values) {
        t.rows[t.next_row - 1] = {1, v, v};
        ++t.next_row;
    }
    return t;
}

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale russian(QLocale::Russian, QLocale::Russia);

constexpr qint16 X = -1;
constexpr qint16 Y = 0;

Table three_rows() {
    return table_of({{4, 1, 3}, {5, 2, 3}, {7, 4, 3}});
}

struct RawCase {
    Table table;
    qint16 k;
    qint16 column;
    const char* english;
    const char* russian;
};

TEST(RawMoment, WorkedExamplesInPlainForm) {
    const RawCase cases[] = {
        {three_rows(), 1, X, "2.33333", "2,33333"},
        {three_rows(), 3, X, "24.33333", "24,33333"},
        {three_rows(), 2, Y, "9", "9"},
        {xs({1, 2, 3, 4}), 2, X, "7.5", "7,5"},
        {xs({0, 0}), 3, X, "0", "0"},
        {xs({5, -7}), 0, X, "1", "1"}, // order 0: every power is 1
        {xs({0}), 0, X, "1", "1"},     // 0 to the power 0 counts as 1
        {xs({-2, -3}), 3, X, "-17.5", "-17,5"},
        // Whole values give the exact moment rounded to 5 places, halves to the even digit:
        // 1/32 = 0.03125 is exact, 1/64 = 0.015625 lies halfway and goes to 0.01562.
        {xs({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         1, X, "0.03125", "0,03125"},
    };
    for (const RawCase& c : cases) {
        const auto value = raw_moment(c.table.rows, c.table.next_row, c.k, c.column);
        ASSERT_TRUE(value);
        EXPECT_EQ(plain_double(*value, english).toStdString(), c.english) << c.english;
        EXPECT_EQ(plain_double(*value, russian).toStdString(), c.russian) << c.russian;
    }
}

TEST(RawMoment, EachStepOfTheSumGoesToTheNearestIntegerHalvesToEven) {
    // Values from a file need not be whole: 0.5 squared is 0.25, which adds nothing, and
    // 1.5 squared is 2.25, which adds 2; the steps 0.5 + 0 -> 0 and 1.5 + 0 -> 2 go to even.
    EXPECT_EQ(raw_moment(xs({0.5f, 0.5f}).rows, 3, 2, X), 0.0);
    EXPECT_EQ(raw_moment(xs({1.5f, 1.5f}).rows, 3, 2, X), 2.0);
    EXPECT_EQ(raw_moment(xs({0.5f}).rows, 2, 1, X), 0.0);
    EXPECT_EQ(raw_moment(xs({1.5f}).rows, 2, 1, X), 2.0);
    EXPECT_EQ(raw_moment(xs({2.5f}).rows, 2, 1, X), 2.0);
    EXPECT_EQ(raw_moment(xs({-0.5f}).rows, 2, 1, X), 0.0);
    EXPECT_EQ(raw_moment(xs({-1.5f}).rows, 2, 1, X), -2.0);
}

TEST(RawMoment, LargeSumsAreExactNotWrapped) {
    // 999 cubed three times leaves 32 bits; 216 to the 4th alone does too.
    EXPECT_EQ(raw_moment(xs({999, 999, 999}).rows, 4, 3, X), 997002999.0);
    EXPECT_EQ(raw_moment(xs({216}).rows, 2, 4, X), 2176782336.0);
    Table full;
    for (int i = 0; i < 50; ++i) {
        full.rows[i] = {999, 999, -99};
    }
    full.next_row = 51;
    EXPECT_EQ(raw_moment(full.rows, 51, 4, X), 996005996001.0);
    EXPECT_EQ(raw_moment(full.rows, 51, 3, Y), -970299.0);
    EXPECT_EQ(plain_double(*raw_moment(full.rows, 51, 4, X), english), "996005996001");
}

TEST(RawMoment, SumsBeyond64BitsAreComputed) {
    // Twelve values of 3e4 at order 4: 12 * 8.1E+17 leaves 64 bits, not 128.
    Table twelve;
    for (int i = 0; i < 12; ++i) {
        twelve.rows[i] = {1, 3e4f, 3e4f};
    }
    twelve.next_row = 13;
    EXPECT_EQ(raw_moment(twelve.rows, 13, 4, X), 8.1e17);
    EXPECT_EQ(plain_double(*raw_moment(twelve.rows, 13, 4, X), english), "8.1E+17");
    EXPECT_EQ(raw_moment(twelve.rows, 12, 4, X), 8.1e17); // eleven rows, within 64 bits

    // Beyond 128 bits the sum goes on in 64-bit floats: 1e30 to the 4th is 1e120.
    EXPECT_EQ(raw_moment(xs({1e30f}).rows, 2, 4, X), std::pow(double(1e30f), 4));
    EXPECT_EQ(raw_moment(xs({1e30f, 1, -1e30f}).rows, 4, 3, X), 0.0); // the 1 is lost there
    const float top = std::numeric_limits<float>::max();
    Table full;
    for (int i = 0; i < 50; ++i) {
        full.rows[i] = {1, top, top};
    }
    full.next_row = 51;
    EXPECT_DOUBLE_EQ(*raw_moment(full.rows, 51, 4, X), std::pow(double(top), 4));
}

TEST(RawMoment, SumsWithin128BitsAreExact) {
    // 1e6 cubed is 1e18; a 64-bit float would lose the 1 added to it.
    EXPECT_EQ(plain_double(*raw_moment(xs({1e6f, 1, -1e6f}).rows, 4, 3, X), english), "0.33333");
    // A fraction halfway still goes to the even neighbour next to a large sum: 1e18 + 2.5.
    EXPECT_EQ(raw_moment(xs({1e6f, 2.5f, -1e6f}).rows, 4, 3, X),
              round_to_5_places(16.0 / 3)); // 2.5 cubed is 15.625: 1e18 + 15.625 -> +16
    EXPECT_EQ(raw_moment(xs({1e6f, 0.5f, 1.5f, -1e6f}).rows, 5, 1, X),
              round_to_5_places(2.0 / 4)); // 1e6 + 0.5 -> 1e6, + 1.5 -> 1e6 + 2
}

// The running sum of 64-bit integers with 64-bit float steps, as the moments were computed
// while every sum had to fit 64 bits. Its steps are exact while the sums stay below 2^53.
std::optional<double> raw_in_64_bits(const Table& t, qint16 k) {
    std::int64_t sum = 0;
    for (int i = 0; i < t.next_row - 1; ++i) {
        const auto next = to_int64(std::pow(double(t.rows[i].xi), k) + static_cast<double>(sum));
        if (!next) {
            return std::nullopt;
        }
        sum = *next;
    }
    return round_to_5_places(static_cast<double>(sum) / (t.next_row - 1));
}

TEST(RawMoment, ResultsWhoseSumsWereExactStayAsTheyWere) {
    // Whole values as the boxes take them, and values with tenths as a file may hold them.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> whole(-99, 999);
    std::uniform_int_distribution<int> tenths(-999, 999);
    std::uniform_int_distribution<int> rows(1, 50);
    for (int round = 0; round < 2000; ++round) {
        Table t;
        const int n = rows(random);
        for (int i = 0; i < n; ++i) {
            const float v = round % 2 == 0 ? float(whole(random)) : float(tenths(random)) / 10;
            t.rows[i] = {1, v, v};
        }
        t.next_row = static_cast<qint16>(n + 1);
        for (qint16 k = 0; k <= 4; ++k) {
            const auto before = raw_in_64_bits(t, k);
            ASSERT_TRUE(before);
            EXPECT_EQ(raw_moment(t.rows, t.next_row, k, X), before) << round << " " << k;
        }
    }
}

TEST(RawMoment, NothingForAnEmptyTableOrValuesNoWidthHolds) {
    EXPECT_FALSE(raw_moment(Table{}.rows, 1, 1, X));
    EXPECT_FALSE(raw_moment(xs({std::numeric_limits<float>::quiet_NaN()}).rows, 2, 1, X));
    EXPECT_FALSE(raw_moment(xs({std::numeric_limits<float>::infinity()}).rows, 2, 1, X));
    EXPECT_FALSE(raw_moment(xs({1, -std::numeric_limits<float>::infinity()}).rows, 3, 2, X));
}

struct CentralCase {
    Table table;
    qint16 k;
    qint16 column;
    const char* shown;
};

TEST(CentralMoment, WorkedExamplesInNumberDisplay) {
    const CentralCase cases[] = {
        {three_rows(), 2, X, " 1.66667"}, // S steps 2, 2, 5
        {three_rows(), 1, X, " .33333"},  // S steps -1, -1, 1
        {three_rows(), 2, Y, " 0"},
        {xs({1, 2, 3, 4}), 2, X, " 1"},   // S steps 2, 2, 2, 4
        {xs({1, 2, 3, 4}), 4, X, " 2.5"}, // S steps 5, 5, 5, 10
        {xs({1, 2, 3, 4}), 1, X, " 0"},   // S steps -2, -2, -2, 0
        {xs({1, 2}), 2, X, " 0"},
        {xs({10, 20, 30}), 4, X, " 6666.667"},
        {table_of({{3, 1, 5}, {2, 2, 7}}), 2, Y, " 1"}, // m = 6; S steps 1, 2
        {xs({5, -7}), 0, X, " 1"},
        {xs({1, 2, 3, 10}), 3, X, " 45"}, // m = 4: -27 - 8 - 1 + 216
        {xs({9, 9, 0}), 3, X, "-54"},     // m = 6: 27 + 27 - 216
    };
    for (const CentralCase& c : cases) {
        const auto value = central_moment(c.table.rows, c.table.next_row, c.k, c.column);
        ASSERT_TRUE(value) << c.shown;
        EXPECT_EQ(display_single(*value).toStdString(), c.shown) << c.shown;
    }
}

TEST(CentralMoment, MeanIsA32BitFloatAndResultIsNarrowed) {
    // 6666.66667 narrowed to 32 bits is 6666.6665039..., shown with 7 digits as 6666.667.
    const auto value = central_moment(xs({10, 20, 30}).rows, 4, 4, X);
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, static_cast<float>(6666.66667));
    // 999 at order 4 over three values: deviations of 666 and 333 give sums beyond 32 bits.
    EXPECT_EQ(
        central_moment(xs({0, 0, 999}).rows, 4, 4, X),
        static_cast<float>(round_to_5_places((2 * std::pow(333.0, 4) + std::pow(666.0, 4)) / 3)));
}

TEST(CentralMoment, SumsBeyond64BitsAreComputed) {
    Table twelve;
    for (int i = 0; i < 12; ++i) {
        twelve.rows[i] = {1, i % 2 == 0 ? 3e4f : -3e4f, 0};
    }
    twelve.next_row = 13;
    const auto value = central_moment(twelve.rows, 13, 4, X);
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, 8.1e17f);
    EXPECT_EQ(central_moment_text(*central_moment_wide(twelve.rows, 13, 4, X)), " 8.1E+17");
}

TEST(CentralMoment, AResultBeyondThe32BitRangeIsShownInItsFullWidth) {
    // Deviations of 1e30 at order 4: 1e120 has no 32-bit float.
    const auto wide = central_moment_wide(xs({1e30f, -1e30f}).rows, 3, 4, X);
    ASSERT_TRUE(wide);
    EXPECT_EQ(*wide, std::pow(double(1e30f), 4));
    EXPECT_TRUE(std::isinf(*central_moment(xs({1e30f, -1e30f}).rows, 3, 4, X)));
    EXPECT_TRUE(central_moment_text(*wide).endsWith(QStringLiteral("E+120")));
    EXPECT_EQ(central_moment_text(*wide), display_double(*wide));
    EXPECT_EQ(central_moment_text(6666.66667), " 6666.667"); // within the range: 32 bits
}

TEST(CentralMoment, NothingForAnEmptyTableOrValuesNoWidthHolds) {
    EXPECT_FALSE(central_moment(Table{}.rows, 1, 2, X));
    EXPECT_FALSE(central_moment(xs({std::numeric_limits<float>::quiet_NaN()}).rows, 2, 2, X));
    EXPECT_FALSE(central_moment(xs({1, std::numeric_limits<float>::infinity()}).rows, 3, 2, X));
}

TEST(RoundTo5Places, NearestMultipleTiesToEven) {
    EXPECT_EQ(round_to_5_places(7.0 / 3), 2.33333);
    EXPECT_EQ(round_to_5_places(20000.0 / 3), 6666.66667);
    EXPECT_EQ(round_to_5_places(-1.0 / 3), -0.33333);
    EXPECT_EQ(round_to_5_places(0.015625), 0.01562);
    EXPECT_EQ(round_to_5_places(0.046875), 0.04688);
    EXPECT_EQ(round_to_5_places(2.5), 2.5);
    EXPECT_EQ(round_to_5_places(0.0), 0.0);
}

TEST(MeanCount, ReadsTheNumberColumnAndRoundsHalvesToEven) {
    struct Case {
        QStringList texts;
        qint16 expected;
    };
    const Case cases[] = {
        {{" 4", " 5", " 7"}, 5}, // 16/3
        {{" 3", " 2"}, 2},       // 2.5 goes to 2
        {{" 3", " 4"}, 4},       // 3.5 goes to 4
        {{" 1", " 1", " 1", " 1"}, 1},
        {{"-5", " 2"}, -2},            // -1.5 goes to -2
        {{" 32767", " 32767"}, 32767}, // the running sum leaves 16 bits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mean_count(c.texts, static_cast<qint16>(c.texts.size() + 1)), c.expected)
            << c.texts.join('|').toStdString();
    }
    const QStringList many(33, QStringLiteral(" 999"));
    EXPECT_EQ(mean_count(many, 34), 999);
    EXPECT_EQ(mean_count({}, 1), 0);
}

TEST(MomentMessage, HeadLinesColumnsAndLineBreaks) {
    struct Case {
        MomentKind kind;
        qint16 order;
        bool use_x;
        const char* value;
        qint16 mean;
        const char* text;
    };
    const Case cases[] = {
        {MomentKind::Raw, 1, true, "2.33333", 5,
         "Средняя арифметическая.\r\nРабота с X.\r\nЗначение выбранного момента: 2.33333\r\n"
         "Среднее значение замеров:  5"},
        {MomentKind::Raw, 3, false, "24,33333", 4,
         "Начальный момент  3 порядка.\r\nРабота с Y.\r\nЗначение выбранного момента: "
         "24,33333\r\nСреднее значение замеров:  4"},
        {MomentKind::Raw, 2, true, "7.5", 1,
         "Начальный момент  2 порядка.\r\nРабота с X.\r\nЗначение выбранного момента: 7.5\r\n"
         "Среднее значение замеров:  1"},
        {MomentKind::Central, 2, true, " 1.66667", 5,
         "Дисперсия.\r\nРабота с X.\r\nЗначение выбранного момента:  1.66667\r\n"
         "Среднее значение замеров:  5"},
        {MomentKind::Central, 1, false, " .33333", -2,
         "Центральный момент  1 порядка.\r\nРабота с Y.\r\nЗначение выбранного момента:  "
         ".33333\r\nСреднее значение замеров: -2"},
        {MomentKind::Central, 0, true, " 1", 2,
         "Центральный момент  0 порядка.\r\nРабота с X.\r\nЗначение выбранного момента:  1\r\n"
         "Среднее значение замеров:  2"},
        {MomentKind::Raw, 0, true, "1", 2,
         "Начальный момент  0 порядка.\r\nРабота с X.\r\nЗначение выбранного момента: 1\r\n"
         "Среднее значение замеров:  2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(moment_message(c.kind, c.order, c.use_x, QString::fromUtf8(c.value), c.mean),
                  QString::fromUtf8(c.text));
    }
}

} // namespace
