// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_date.h"
#include "product.h"
#include "ui/testing/qt_print.h"

#include <gtest/gtest.h>

namespace {

// Checks the rules by which typed text becomes a product, the rows in which a product is listed,
// and the control date with its drop-down lists. An entry filter returns the text to leave in the
// box together with the value to store, so the tests look at both. Refused input comes back as an
// empty entry, not as a shortened one. No window is needed: the functions are called directly with
// tables of cases.
TEST(EntryFilters, QuantityIsTheDigitOnlyFilterOfFive) {
    struct Case {
        const char* text;
        const char* kept;
        std::int16_t value;
    };
    // Kept text and value can differ: "1a5" stays whole but counts as 1, while "12a", which ends
    // in a letter, is refused. Five characters are the limit, sign included, so "-9999" just fits.
    // "99999" is short enough but above 32767, the largest std::int16_t.
    const Case cases[] = {
        {"10", "10", 10}, {"1a5", "1a5", 1},         {"12a", "", 0},    {"1.", "", 0},
        {"-", "", 0},     {"-5", "-5", -5},          {"123456", "", 0}, {"32767", "32767", 32767},
        {"99999", "", 0}, {"-9999", "-9999", -9999}, {"", "", 0},
    };
    for (const Case& c : cases) {
        const ColEntry e = filter_col(QString::fromLatin1(c.text));
        EXPECT_EQ(e.text, QString::fromLatin1(c.kept)) << c.text;
        EXPECT_EQ(e.value, c.value) << c.text;
    }
}

TEST(EntryFilters, PriceTakesAnyTextOfSixCharacters) {
    struct Case {
        const char* text;
        const char* kept;
        float value;
    };
    // A number is read from the front as far as it goes: "12,5" gives 12, because the comma ends
    // it, and "abc" gives 0. "3e38" is still below the largest float, about 3,4e38, but "9e99" is
    // not, so its text is dropped too.
    const Case cases[] = {
        {"12.5", "12.5", 12.5f}, {"-3", "-3", -3},        {"abc", "abc", 0},
        {"12,5", "12,5", 12},    {"1e3", "1e3", 1000},    {"1234567", "", 0},
        {"9e99", "", 0},         {"3e38", "3e38", 3e38f}, {"0.1", "0.1", 0.1f},
    };
    for (const Case& c : cases) {
        const PriceEntry e = filter_price(QString::fromLatin1(c.text));
        EXPECT_EQ(e.text, QString::fromLatin1(c.kept)) << c.text;
        EXPECT_EQ(e.value, c.value) << c.text;
    }
}

TEST(EntryFilters, NameAndDateAreCutOnlyByLength) {
    const QString forty(40, QChar(u'Ж'));
    EXPECT_EQ(filter_name(forty).value, forty);
    // One character over the limit empties the whole entry; the first forty are not kept.
    EXPECT_EQ(filter_name(forty + "x").text, QString());
    EXPECT_EQ(filter_name(forty + "x").value, QString());
    EXPECT_EQ(filter_name("   ").value, QStringLiteral("   "));

    EXPECT_EQ(filter_pdate("0105").value.raw(), QStringLiteral("0105  "));
    EXPECT_EQ(filter_pdate("0105").text, QStringLiteral("0105"));
    EXPECT_EQ(filter_pdate("0320041").text, QString());
    // The value of a refused date is not an empty string but six blanks, as the field has a fixed
    // width.
    EXPECT_EQ(filter_pdate("0320041").value.raw(), QString(6, ' '));
}

TEST(Rows, AddAndUnrezRowForms) {
    product p;
    p.name.store(QStringLiteral("  Стол "));
    p.col = 10;
    p.price = 0.5f;
    p.pdate.store(QStringLiteral("0105"));
    // A number that is not negative has a blank where the minus would stand, and 0.5 has no zero
    // before its point. Of the two rows only the first keeps the blanks that pad the date.
    EXPECT_EQ(add_row(p), (QStringList{"Стол", " 10", " .5", "0105  "}));
    EXPECT_EQ(unrez_row(p), (QStringList{"Стол", " 10", " .5", "0105"}));

    p.price = 350.5f;
    p.col = -3;
    EXPECT_EQ(add_row(p)[1], QStringLiteral("-3"));
    EXPECT_EQ(add_row(p)[2], QStringLiteral(" 350.5"));
}

TEST(Rows, OnlyBlanksAreRemovedAtTheEnds) {
    struct Case {
        const char16_t* name;
        const char16_t* date;
        const char16_t* shown_name;
        const char16_t* shown_date; // in the unrealized lists
    };
    // " 0105" has a blank of its own in front and gets one more as padding, and both go. Tabs and
    // no-break spaces are not blanks here, so they stay, even where removing a blank leaves them
    // at the end.
    const Case cases[] = {
        {u"  Стол  ", u" 0105", u"Стол", u"0105"},
        {u"\tСтол\t", u"\t0105", u"\tСтол\t", u"\t0105"},
        {u" \u00a0Мел\u00a0 ", u"0105\u00a0", u"\u00a0Мел\u00a0", u"0105\u00a0"},
    };
    for (const Case& c : cases) {
        product p;
        p.name.store(QString::fromUtf16(c.name));
        p.pdate.store(QString::fromUtf16(c.date));
        EXPECT_EQ(add_row(p)[0], QString::fromUtf16(c.shown_name));
        EXPECT_EQ(unrez_row(p)[0], QString::fromUtf16(c.shown_name));
        EXPECT_EQ(add_row(p)[3], p.pdate.raw());
        EXPECT_EQ(unrez_row(p)[3], QString::fromUtf16(c.shown_date));
    }
}

// The month item supplies the first two digits and the year item the last four, so either may be
// chosen first or changed alone. Until then its place holds zeros.
TEST(ControlDate, ChoicesReplaceOnlyTheirPart) {
    ControlDate d;
    EXPECT_EQ(d.ctrl_date.raw(), QStringLiteral("000000"));
    EXPECT_EQ(d.label(), QStringLiteral("Контрольная Дата:\r\n000000"));
    d.choose_month(QStringLiteral("03 - Март"));
    EXPECT_EQ(d.ctrl_date.raw(), QStringLiteral("030000"));
    d.choose_year(QStringLiteral(" 2005 г."));
    EXPECT_EQ(d.ctrl_date.raw(), QStringLiteral("032005"));
    d.choose_month(QStringLiteral("06 - Июнь"));
    EXPECT_EQ(d.label(), QStringLiteral("Контрольная Дата:\r\n062005"));
    d.reset();
    EXPECT_EQ(d.ctrl_date.raw(), QStringLiteral("000000"));
}

TEST(ControlDate, ListItemsAndPrompts) {
    const QStringList months = month_items();
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months.front(), QStringLiteral("01 - Январь"));
    EXPECT_EQ(months[8], QStringLiteral("09 - Сентябрь"));
    EXPECT_EQ(months.back(), QStringLiteral("12 - Декабрь"));
    const QStringList years = year_items(last_control_year(2026));
    // From 1990 to 2031, five years past the given one: 2031 - 1990 + 1 = 42.
    ASSERT_EQ(years.size(), 42);
    EXPECT_EQ(years.front(), QStringLiteral(" 1990 г."));
    EXPECT_EQ(years.front().size(), 8);
    EXPECT_EQ(years[20], QStringLiteral(" 2010 г."));
    EXPECT_EQ(years.back(), QStringLiteral(" 2031 г."));
    // The first 21 items never change, whatever the year.
    EXPECT_EQ(year_items(2000), years.first(21));
    // Both lists are sorted: the order of adding must already be the sorted order.
    QStringList sorted = months + QStringList{};
    sorted.sort();
    EXPECT_EQ(sorted, months);
    sorted = years;
    sorted.sort();
    EXPECT_EQ(sorted, years);
    EXPECT_EQ(month_prompt(), QStringLiteral("            Месяц        "));
    EXPECT_EQ(year_prompt(), QStringLiteral("              Год         "));
}

} // namespace
