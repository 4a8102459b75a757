// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_structure.h"
#include "summary_of.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Checks how withdrawal codes are ranked by persons, given a share and a running share of the
// total, and put into groups A, B and C. Rows go through register_of and code_structure, and the
// lines that come out are compared as texts in the Russian locale, so the decimal comma belongs to
// the expected values. Negative codes and a zero total have tests of their own, because there the
// groups, and with a zero total the shares too, give way to dashes and a note. The group bounds
// are also tested directly, on whole numbers.
const QLocale russian(QLocale::Russian, QLocale::Russia);

// The ABC lines as the table shows them.
QList<QStringList> shown(const CodeStructure& s) {
    QList<QStringList> out;
    for (const AbcLine& line : s.lines) {
        out.append(abc_line_texts(line, russian));
    }
    return out;
}

} // namespace

TEST(CodeStructure, GroupsAtTheBoundsOfEightyAndNinetyFivePerCent) {
    // The running share before a code decides its group: under 80 % A, under 95 % B, else C.
    struct Case {
        // Goes into the failure message, since the cases share one loop.
        const char* name;
        QList<std::pair<QString, int>> rows;
        QList<QStringList> lines;
    };
    // The fourth column is the running share with the line itself included, while the group looks
    // at the running share before the line. In the first case code 2 starts at exactly 80 and is
    // B, and code 3 starts at exactly 95 and is C. In the second they start at 79 and 94, so each
    // lands one group higher.
    const Case cases[] = {
        {"exactly 80 and 95 before",
         {{"1", 80}, {"2", 15}, {"3", 5}},
         {{"1", "80", "80,00", "80,00", "A"},
          {"2", "15", "15,00", "95,00", "B"},
          {"3", "5", "5,00", "100,00", "C"}}},
        {"just under 80 and 95 before",
         {{"1", 79}, {"2", 15}, {"3", 6}},
         {{"1", "79", "79,00", "79,00", "A"},
          {"2", "15", "15,00", "94,00", "A"},
          {"3", "6", "6,00", "100,00", "B"}}},
        {"the bounds in a total of 20",
         {{"4", 1}, {"5", 3}, {"6", 16}},
         {{"6", "16", "80,00", "80,00", "A"},
          {"5", "3", "15,00", "95,00", "B"},
          {"4", "1", "5,00", "100,00", "C"}}},
        {"ties by code, one code alone",
         {{"3", 10}, {"1", 10}, {"2", 30}},
         {{"2", "30", "60,00", "60,00", "A"},
          {"1", "10", "20,00", "80,00", "A"},
          {"3", "10", "20,00", "100,00", "B"}}},
        {"the first code is A even above 80",
         {{"9", 97}, {"8", 2}, {"7", 1}},
         {{"9", "97", "97,00", "97,00", "A"},
          {"8", "2", "2,00", "99,00", "C"},
          {"7", "1", "1,00", "100,00", "C"}}},
        {"a code with nobody, and 7, 07 and 7.0 as one code",
         {{"7", 2}, {"07", 3}, {"7.0", 1}, {"2", 5}, {"2", -5}},
         {{"7", "6", "100,00", "100,00", "A"}, {"2", "0", "0,00", "100,00", "C"}}},
    };
    for (const Case& c : cases) {
        const CodeStructure s = code_structure(register_of(c.rows));
        EXPECT_EQ(shown(s), c.lines) << c.name;
        // In the last case code 2 has a row of −5 but adds up to 0, and there is still no note:
        // the sign of a code's sum matters, not that of a single row.
        EXPECT_EQ(s.note, ShareNote::None) << c.name;
    }
}

TEST(CodeStructure, TheGroupIsDecidedInWholeNumbers) {
    // The first code has nothing before it, so its group comes from a running share of 0.
    EXPECT_EQ(abc_group(0, 1), AbcGroup::A);
    EXPECT_EQ(abc_group(7999, 10000), AbcGroup::A);
    EXPECT_EQ(abc_group(8000, 10000), AbcGroup::B);
    EXPECT_EQ(abc_group(9499, 10000), AbcGroup::B);
    EXPECT_EQ(abc_group(9500, 10000), AbcGroup::C);
    // Either side of 80 % and 95 % of a large total.
    EXPECT_EQ(abc_group(524280, 655350), AbcGroup::B);
    // One person short of 80 % is 79.99985 %, which two decimals would show as 80,00. The group
    // must not follow the rounded text.
    EXPECT_EQ(abc_group(524279, 655350), AbcGroup::A);
    // 95 % of 655350 is 622582.5, so no whole count meets the bound: 622582 lies below it and
    // 622583 above.
    EXPECT_EQ(abc_group(622582, 655350), AbcGroup::B);
    EXPECT_EQ(abc_group(622583, 655350), AbcGroup::C);
}

TEST(CodeStructure, NegativeCodesGiveSharesOfTheAlgebraicTotalAndNoGroups) {
    // 17 and −4 add up to 13: the shares 130,77 % and −30,77 % still add up to 100 %.
    const CodeStructure s = code_structure(register_of({{"1", 17}, {"2", -4}}));
    EXPECT_EQ(s.note, ShareNote::NegativeCodes);
    // The running share falls here, from 130,77 back to 100,00, because the second share is
    // negative.
    EXPECT_EQ(shown(s), QList<QStringList>({{"1", "17", "130,77", "130,77", "—"},
                                            {"2", "-4", "-30,77", "100,00", "—"}}));
    const TextTable table = abc_table(s, russian);
    EXPECT_EQ(table.front(), QStringList({"Структура по кодам выбытия (ABC)"}));
    EXPECT_EQ(table[1], QStringList({"Код выбытия", "Выбыло, человек", "Доля, %",
                                     "Накопленная доля, %", "Группа"}));
    EXPECT_EQ(table[4], QStringList({"Итого", "13", "100,00", "", ""}));
    // An empty row parts the total from the note. With the title, the headings and two codes that
    // makes the seven rows counted at the end.
    EXPECT_EQ(table[5], QStringList());
    EXPECT_EQ(table[6],
              QStringList({"В базе есть коды с отрицательным числом выбывших. Доли взяты от "
                           "алгебраической суммы всех чисел выбывших, то есть суммы с учётом "
                           "знаков (она равна 13), поэтому отдельная доля может быть больше 100 % "
                           "или меньше 0 %, а все доли вместе дают 100 %. Группы ABC не "
                           "определяются: деление на группы имеет смысл только для "
                           "неотрицательных чисел."}));
    EXPECT_EQ(table.size(), 7);
}

TEST(CodeStructure, AZeroTotalHasNoSharesAndNoGroups) {
    const CodeStructure s = code_structure(register_of({{"1", 5}, {"2", -5}}));
    EXPECT_EQ(s.note, ShareNote::ZeroTotal);
    // The counts are still shown; what would need a division by the total becomes a dash.
    EXPECT_EQ(shown(s),
              QList<QStringList>({{"1", "5", "—", "—", "—"}, {"2", "-5", "—", "—", "—"}}));
    EXPECT_EQ(abc_table(s, russian).back(),
              QStringList({"Сумма выбывших по базе с учётом знаков равна 0, поэтому доли не "
                           "определены (—) и группы ABC не определяются."}));
    // An empty register needs no word.
    const CodeStructure empty = code_structure(register_of({}));
    EXPECT_EQ(empty.note, ShareNote::None);
    // mid(2) skips the title and the headings. The total is then the one row left, with no gap and
    // no note after it.
    EXPECT_EQ(abc_table(empty, russian).mid(2), TextTable({{"Итого", "0", "—", "", ""}}));
}
