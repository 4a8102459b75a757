// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The expected text includes the first column, which holds a minus or, for other values, a blank.
struct SingleCase {
    float value;
    const char* display;
};

// Up to seven significant digits, with no zero before the point. Larger numbers change to the
// exponent form once they need an eighth digit: 1234567 is written out, 12345678 becomes
// 1.234568E+07. Small ones stay plain at .0001 and change by 1E-05. Negative zero must lose its
// sign.
TEST(NumberDisplay, SingleFloats) {
    const SingleCase cases[] = {
        {0.5f, " .5"},
        {-0.5f, "-.5"},
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {12345678.0f, " 1.234568E+07"},
        {1234567.0f, " 1234567"},
        {6666.667f, " 6666.667"},
        {2.5f, " 2.5"},
        {100.0f, " 100"},
        {-12.25f, "-12.25"},
        {1.0f / 3.0f, " .3333333"},
        {1e-5f, " 1E-05"},
        {0.0001f, " .0001"},
        {1.5e-5f, " 1.5E-05"},
        {3e38f, " 3E+38"},
        {1234566.5f, " 1234566"}, // exactly halfway: ties to even
        {9999999.5f, " 1E+07"},
        {0.99999999f, " 1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(display_single(c.value).toStdString(), c.display) << c.value;
    }
}

// Doubles get fifteen significant digits: 123456789012345 is still written out, while 1e15 needs
// sixteen and takes the exponent form. The same limit hides binary noise, so 0.1 + 0.2 reads as
// .3.
TEST(NumberDisplay, DoublesAndIntegers) {
    EXPECT_EQ(display_double(0.5).toStdString(), " .5");
    EXPECT_EQ(display_double(123456789012345.0).toStdString(), " 123456789012345");
    EXPECT_EQ(display_double(1e15).toStdString(), " 1E+15");
    EXPECT_EQ(display_double(32767.0 * 999999.0).toStdString(), " 32766967233");
    EXPECT_EQ(display_double(1e300).toStdString(), " 1E+300");
    // Only a damaged file can bring these; they must still read as what they are.
    EXPECT_EQ(display_single(std::nanf("")).toStdString(), " NaN");
    // The plain form has no column for the sign, hence no blank before the text, unlike the
    // display form above.
    EXPECT_EQ(plain_double(std::nan("")).toStdString(), "NaN");
    EXPECT_EQ(display_single(-std::numeric_limits<float>::infinity()).toStdString(), "-1.#INF");
    EXPECT_EQ(display_double(0.1 + 0.2).toStdString(), " .3");
    EXPECT_EQ(display_int(0).toStdString(), " 0");
    EXPECT_EQ(display_int(9).toStdString(), " 9");
    EXPECT_EQ(display_int(-5).toStdString(), "-5");
    EXPECT_EQ(display_int(39996).toStdString(), " 39996");
}

// The plain form differs from the display form in three ways: no blank for a positive number, a
// zero before the separator, and the separator of the locale passed in. The digit limits stay at
// seven for single and fifteen for double.
TEST(PlainForm, UsesTheGivenSeparatorAndLeadingZero) {
    const QLocale ru(QLocale::Russian, QLocale::Russia);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(plain_single(12.5f, ru).toStdString(), "12,5");
    EXPECT_EQ(plain_single(12.5f, en).toStdString(), "12.5");
    EXPECT_EQ(plain_single(0.5f, ru).toStdString(), "0,5");
    EXPECT_EQ(plain_single(-0.5f, en).toStdString(), "-0.5");
    EXPECT_EQ(plain_single(7.0f, ru).toStdString(), "7");
    EXPECT_EQ(plain_single(1.5e-5f, ru).toStdString(), "1,5E-05");
    EXPECT_EQ(plain_single(0.0001f, ru).toStdString(), "0,0001");
    EXPECT_EQ(plain_single(12345678.0f, en).toStdString(), "1.234568E+07");
    EXPECT_EQ(plain_double(7.0 / 3.0, en).toStdString(), "2.33333333333333");
    EXPECT_EQ(plain_double(2.33333, ru).toStdString(), "2,33333");
}

// The summaries' figures: the plain form cut to a given number of significant digits, with the
// exponent form where the value needs it (below 1E-04, or more digits before the separator).
TEST(PlainForm, WithAGivenNumberOfSignificantDigits) {
    const QLocale ru(QLocale::Russian, QLocale::Russia);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const struct {
        double value;
        const char* ru;
        const char* en;
    } cases[] = {
        {7.0 / 3.0, "2,33333", "2.33333"},
        {20.0 / 27.0, "0,740741", "0.740741"},
        {-1.5, "-1,5", "-1.5"},
        {0, "0", "0"},
        {273, "273", "273"},
        {123456.4, "123456", "123456"},
        {1234567, "1,23457E+06", "1.23457E+06"},
        {0.0001, "0,0001", "0.0001"},
        {1.5e-5, "1,5E-05", "1.5E-05"},
        {2.1019476964872256e-45, "2,10195E-45", "2.10195E-45"},
        {1e-310, "1E-310", "1E-310"},
        {0.9999996, "1", "1"},
    };
    // Rounding to six digits comes before the trailing zeros are dropped, so 0.9999996 becomes 1.
    // 123456.4 just fits as 123456, but 1234567 has seven digits before the separator and turns
    // into 1.23457E+06.
    for (const auto& c : cases) {
        EXPECT_EQ(plain_digits(c.value, 6, ru).toStdString(), c.ru) << c.value;
        EXPECT_EQ(plain_digits(c.value, 6, en).toStdString(), c.en) << c.value;
    }
}

struct ParseCase {
    const char* text;
    double value;
};

// Reading stops at the first character that cannot continue the number, and what was read so far
// counts: "1.5.3" gives 1.5, and "3,5" gives 3 because a comma is no separator here. Blanks are
// skipped even between digits, so "1 2" is 12. An exponent without digits is ignored, d works like
// e, and text without a number gives 0. &H reads hexadecimal and &O octal, with &HFFFF as 65535
// and not as a negative number.
TEST(NumberParsing, LeadingNumericPart) {
    const ParseCase cases[] = {
        {"1 2", 12},    {"1e3", 1000}, {"12.0", 12}, {"&H1F", 31},  {"&h1f", 31}, {"&HFFFF", 65535},
        {"&O17", 15},   {"&H", 0},     {"&X12", 0},  {"3,5", 3},    {"abc", 0},   {"", 0},
        {"   ", 0},     {"-5", -5},    {"+5", 5},    {" - 5", -5},  {".5", 0.5},  {"-.5", -0.5},
        {"1.5.3", 1.5}, {"1e", 1},     {"1e+", 1},   {"2E-1", 0.2}, {"1d2", 100}, {"12abc", 12},
        {"-", 0},       {".", 0},      {"7 ", 7},    {"1e-999", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(parse_number(QString::fromLatin1(c.text)), c.value) << c.text;
    }
}

TEST(NumberParsing, OverflowIsInfinityNeverNaN) {
    EXPECT_EQ(parse_number(u"1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(parse_number(u"-1e999"), -std::numeric_limits<double>::infinity());
    // Only NaN is ruled out here; the value that so many hexadecimal digits give is left open.
    EXPECT_FALSE(std::isnan(parse_number(u"&HFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF")));
    // Many digits with a negative exponent can still be too large, and the other way round.
    EXPECT_EQ(parse_number(QStringLiteral("1") + QString(400, '0') + QStringLiteral("e-10")),
              std::numeric_limits<double>::infinity());
    // The size must be judged from digits and exponent together. The text above is 1e400 * 1e-10 =
    // 1e390, beyond the largest double; this one is 1e-401 * 1e50 = 1e-351, below the smallest,
    // and so becomes 0.
    EXPECT_EQ(parse_number(QStringLiteral("0.") + QString(400, '0') + QStringLiteral("1e50")), 0);
}

// The range is checked after rounding, which makes the two ends differ: 32767.5 rounds to the even
// 32768 and is refused, while -32768.5 rounds to the even -32768 and fits.
TEST(WholeNumbers, HalvesToEvenAndRange) {
    struct Case {
        double value;
        // Empty when the value has no 16-bit result, as for NaN or a number out of range.
        std::optional<std::int16_t> expected;
    };
    const Case cases[] = {
        {2.5, 2},           {3.5, 4},           {-0.5, 0},        {-1.5, -2},         {0.49, 0},
        {0.51, 1},          {32767.0, 32767},   {32767.4, 32767}, {32767.5, {}},      {40000, {}},
        {-32768.0, -32768}, {-32768.5, -32768}, {-32769, {}},     {std::nan(""), {}}, {1e300, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(to_int16(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(to_int32(40000), 40000);
    // Halfway again: the even neighbour is 2147483648, one more than the type holds.
    EXPECT_EQ(to_int32(2147483647.5), std::nullopt);
    EXPECT_EQ(to_int32(-2147483648.0), std::numeric_limits<std::int32_t>::min());
    // The 64-bit limit is about 9.22e18, so this value is just beyond it.
    EXPECT_EQ(to_int64(9.3e18), std::nullopt);
}

} // namespace
