// SPDX-License-Identifier: GPL-3.0-or-later
#include "delays.h"
#include "mm.h"
#include "ui/testing/qt_print.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Checks the calculation behind the delays window without opening any window: months late, age
// groups, shares of the total and the table made for copying and CSV. Products are built by item
// and put into a ProductTable from slot 1 on, and delays_of turns the table, a control date and
// the group bounds into a report. The expected numbers are worked out by hand, and the total is
// also compared with unrez_total, which must agree with it. Texts are formatted with this fixed
// Russian locale, so the results do not depend on the system's settings.
const QLocale russian(QLocale::Russian, QLocale::Russia);

// Text shorter than six characters is padded with blanks, so "0105" becomes "0105  ".
FixedText<6> date(const char* text) {
    return FixedText<6>::stored(QString::fromLatin1(text));
}

product item(const char* name, std::int16_t col, float price, const char* pdate) {
    product p;
    p.name.store(QString::fromUtf8(name));
    p.col = col;
    p.price = price;
    p.pdate = date(pdate);
    return p;
}

// A product planned for March 2004 against control dates around it: the months counted by
// hand on a calendar, and the group each falls in with the bounds 3, 6 and 12.
TEST(Delays, MonthsFromThePlannedToTheControlMonthAndTheirGroups) {
    struct Case {
        const char* control;
        double months;
        const char* group;
    };
    // A date is MMYYYY and the delay is the difference of year × 12 + month. For "002005" the
    // month counts as 0: 2005 × 12 + 0 = 24060, less 2004 × 12 + 3 = 24051, gives 9. A control
    // month before the planned one gives a negative delay, which falls into the first group.
    const Case cases[] = {
        {"042004", 1, "до 3 мес."},      {"052004", 2, "до 3 мес."},
        {"062004", 3, "до 3 мес."},      {"072004", 4, "3–6 мес."},
        {"092004", 6, "3–6 мес."},       {"102004", 7, "6–12 мес."},
        {"122004", 9, "6–12 мес."},      {"012005", 10, "6–12 мес."},
        {"032005", 12, "6–12 мес."},     {"042005", 13, "свыше 12 мес."},
        {"032006", 24, "свыше 12 мес."}, {"002005", 9, "6–12 мес."}, // only the year chosen
        {"032004", 0, "до 3 мес."},      {"022004", -1, "до 3 мес."},
    };
    const AgeBounds bounds;
    for (const Case& c : cases) {
        const double months = delay_months(date(c.control), date("032004"));
        EXPECT_EQ(months, c.months) << c.control;
        EXPECT_EQ(age_group_label(age_group(months, bounds), bounds), QString::fromUtf8(c.group))
            << c.control;
    }
    // Over the turn of a year: December 2004 against January 2005.
    EXPECT_EQ(delay_months(date("012005"), date("122004")), 1);
}

TEST(Delays, TheGroupsAreNamedAfterTheirBoundsAndSayExactlyWhatTheyCount) {
    const AgeBounds usual;
    const QStringList labels{"до 3 мес.", "3–6 мес.", "6–12 мес.", "свыше 12 мес."};
    const QStringList months{"не более 3", "более 3, не более 6", "более 6, не более 12",
                             "более 12"};
    const AgeBounds own{{1, 2, 24}};
    const QStringList own_labels{"до 1 мес.", "1–2 мес.", "2–24 мес.", "свыше 24 мес."};
    for (int g = 0; g < age_group_count; ++g) {
        EXPECT_EQ(age_group_label(g, usual), labels[g]);
        EXPECT_EQ(age_group_months(g, usual), months[g]);
        EXPECT_EQ(age_group_label(g, own), own_labels[g]);
    }
    // Each bound belongs to the group it closes.
    const int expected_groups[] = {0, 0, 1, 2, 2, 3};
    // With the bounds 1, 2 and 24, a delay of 2 is still in group 1 and 3 is the first in group 2;
    // likewise 24 closes group 2 and 25 opens group 3.
    const double delays[] = {0, 1, 2, 3, 24, 25};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(age_group(delays[i], own), expected_groups[i]) << delays[i];
    }
}

// Shares worked out by hand: each part's share taken down to a hundredth, then the hundredths
// still missing given to the largest remainders.
TEST(Delays, SharesAddUpToExactlyOneHundredPerCent) {
    struct Case {
        const char* name;
        QList<double> parts;
        QList<std::int64_t> hundredths;
    };
    // For 1, 2 and 4 of 7 the exact shares are 1428,57, 2857,14 and 5714,29 hundredths. Taken down
    // they add up to 9999, and the one missing goes to the first, whose remainder is the largest.
    // Among equal remainders the earlier part wins: six sixths of 1666 make 9996, so the first
    // four get one more. Parts of mixed sign may pass 100 %: 3 and -1 of 2 are 150 % and -50 %.
    const Case cases[] = {
        {"thirds", {1, 1, 1, 0}, {3334, 3333, 3333, 0}},
        {"two thirds", {2, 1, 0, 0}, {6667, 3333, 0, 0}},
        {"one group", {0, 15000, 0, 0}, {0, 10000, 0, 0}},
        {"tenths", {1, 2, 3, 4}, {1000, 2000, 3000, 4000}},
        {"sixths", {1, 1, 1, 1, 1, 1}, {1667, 1667, 1667, 1667, 1666, 1666}},
        {"largest remainder wins", {1, 2, 4, 0}, {1429, 2857, 5714, 0}},
        {"mixed signs", {3, -1, 0, 0}, {15000, -5000, 0, 0}},
        {"negative total", {-1, -2, 0, 0}, {3333, 6667, 0, 0}},
        {"mixed thirds", {-1, 2, 2, 0}, {-3333, 6667, 6666, 0}},
    };
    for (const Case& c : cases) {
        const auto shares = shares_in_hundredths(c.parts);
        ASSERT_TRUE(shares) << c.name;
        EXPECT_EQ(*shares, c.hundredths) << c.name;
        EXPECT_EQ(std::accumulate(shares->begin(), shares->end(), std::int64_t{0}), 10000)
            << c.name;
    }
    // A total of zero has no shares, whether the parts are all zero or cancel out. The two cases
    // after that have a tiny total beside huge parts: their shares would be about 9,0e19 and 1e19
    // hundredths, more than a std::int64_t holds (about 9,2e18).
    EXPECT_FALSE(shares_in_hundredths({0, 0, 0, 0}));
    EXPECT_FALSE(shares_in_hundredths({5, -5, 0, 0}));
    EXPECT_FALSE(shares_in_hundredths({9007199254740992.0, -9007199254740991.0, 0, 0}));
    EXPECT_FALSE(shares_in_hundredths({1e40, -1e40 + 1e25, 0, 0}));
    // Values beyond the exact range of a double still give 100,00 %.
    const auto huge = shares_in_hundredths({1e40, 2e40, 3e39, 0});
    ASSERT_TRUE(huge);
    EXPECT_EQ(std::accumulate(huge->begin(), huge->end(), std::int64_t{0}), 10000);
    EXPECT_EQ(share_text(10000, russian), QStringLiteral("100,00"));
    EXPECT_EQ(share_text(-5000, russian), QStringLiteral("-50,00"));
    EXPECT_EQ(share_text(7, russian), QStringLiteral("0,07"));
    EXPECT_EQ(share_text(std::nullopt, russian), QStringLiteral("—"));
}

TEST(Delays, ValuesAreTheStepsOfTheStatementsTotal) {
    ProductTable t;
    // 10 × 1500 = 15000; 1 × 1 = 1; 1 × 0.5 = 0.5, which takes the odd total 15001 to the even
    // 15002, so it adds 1; 3 × 2.5 = 7.5, which takes 15002 to 15010 (halves to even), adding 8.
    t[1] = item("Стол", 10, 1500, "032004");
    t[2] = item("Гвоздь", 1, 1, "052005");
    t[3] = item("Шуруп", 1, 0.5f, "112004");
    t[4] = item("Шкаф", 3, 2.5f, "062003");
    const FixedText<6> control = date("062005");
    // The second argument is one past the last filled slot: four products in slots 1 to 4 are
    // passed as 5.
    const DelayReport r = delays_of(t, 5, control, AgeBounds{});
    ASSERT_EQ(r.lines.size(), 4);
    const double values[] = {15000, 1, 1, 8};
    // June 2005 less May 2005, November 2004 and June 2003 gives 1, 7 and 24 months; March 2004
    // gives 15.
    const double months[] = {15, 1, 7, 24};
    const int groups[] = {3, 0, 2, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.lines[i].value, values[i]) << i;
        EXPECT_EQ(r.lines[i].delay, months[i]) << i;
        EXPECT_EQ(r.lines[i].group, groups[i]) << i;
    }
    EXPECT_EQ(r.total, 15010);
    // The rounding depends on the running total, so the values must be added in table order to
    // reach the statement's own sum.
    EXPECT_EQ(r.total, unrez_total(control, t, 5));
    EXPECT_EQ(r.counts, (std::array<int, 4>{1, 0, 1, 2}));
    // The last group holds the first and fourth lines, 15000 + 8; the second group stays empty.
    EXPECT_EQ(r.sums, (std::array<double, 4>{1, 0, 1, 15008}));
    // In hundredths: 1/15010 × 10000 = 0,666 twice and 15008/15010 × 10000 = 9998,667; the
    // two hundredths missing go to the largest remainders, 0,667 and then the first 0,666.
    ASSERT_TRUE(r.shares);
    EXPECT_EQ(*r.shares, (std::array<std::int64_t, 4>{1, 0, 0, 9999}));
    EXPECT_FALSE(r.mixed_signs);
}

TEST(Delays, TheTableForCopyAndCsv) {
    ProductTable t;
    t[1] = item("Стол письменный", 10, 1500, "032004");
    t[2] = item("Полка", 12, 12.5f, "0105");
    t[3] = item("Возврат", -1, 100, "052005");
    const DelayReport r = delays_of(t, 4, date("062005"), AgeBounds{});
    // "0105" is read as month 01 of year 5, so its delay is 2005 × 12 + 6 less 5 × 12 + 1, that is
    // 24066 - 61 = 24005 months. The return with quantity -1 lowers the total to 15000 + 150 - 100
    // = 15050, which puts the last group at 15150 / 15050 = 100,66 % and brings in the note on
    // mixed signs. The empty rows part the sections.
    const TextTable expected{
        {"Просрочка реализации"},
        {"Контрольная дата", "062005"},
        {},
        {"Группа", "Просрочка, мес.", "Строк", "Стоимость", "Доля, %"},
        {"до 3 мес.", "не более 3", "1", "-100", "-0,66"},
        {"3–6 мес.", "более 3, не более 6", "0", "0", "0,00"},
        {"6–12 мес.", "более 6, не более 12", "0", "0", "0,00"},
        {"свыше 12 мес.", "более 12", "2", "15150", "100,66"},
        {"Общая сумма", "", "3", "15050", "100,00"},
        {mixed_signs_note()},
        {},
        {"№", "Название", "Количество", "Цена", "Плановая дата", "Стоимость", "Просрочка, мес.",
         "Группа"},
        {"1", "Стол письменный", "10", "1500", "032004", "15000", "15", "свыше 12 мес."},
        {"2", "Полка", "12", "12,5", "0105", "150", "24005", "свыше 12 мес."},
        {"3", "Возврат", "-1", "100", "052005", "-100", "1", "до 3 мес."},
    };
    EXPECT_EQ(delays_table(r, AgeBounds{}, russian), expected);
}

TEST(Delays, NoUnrealizedProductsGiveEmptyGroupsAndNoShares) {
    // An end of 1 means that no slot is filled, since products start at slot 1.
    const DelayReport r = delays_of(ProductTable{}, 1, date("062005"), AgeBounds{});
    EXPECT_TRUE(r.lines.isEmpty());
    EXPECT_EQ(r.total, 0);
    EXPECT_FALSE(r.shares);
    // Without shares the total row shows a dash, not "100,00".
    EXPECT_EQ(delay_total_texts(r, russian), QStringList({"Общая сумма", "", "0", "0", "—"}));
}

} // namespace
