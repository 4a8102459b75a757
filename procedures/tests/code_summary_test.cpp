// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_summary.h"
#include "helpers.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

// Checks how summarize_codes turns the code and count columns of a register into one line per
// numeric code, with totals of rows and persons and a share for each line. Register fills the two
// columns side by side, and the number of rows is passed separately. Fixed examples pin the order,
// the spellings that make one code, the dashes for a zero total and the row limit; random
// registers are then compared with a simple count in a map. The two locales show the shares with a
// decimal comma and with a decimal point.
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale russian(QLocale::Russian, QLocale::Russia);

// Two parallel lists: the same index in both is one row, so rows are to be added through add().
struct Register {
    QStringList codes;
    QStringList cols;
    void add(const QString& code, int col) {
        codes.append(code);
        // The count is a text with a space in front, also before a minus sign, as in " -5", and
        // has to be read as a number all the same.
        cols.append(QStringLiteral(" %1").arg(col));
    }
    // The cast holds up to 32767 rows; the tests here add 20 at most.
    qint16 imax() const { return static_cast<qint16>(codes.size()); }
};

} // namespace

TEST(CodeSummary, OneLinePerNumericCodeOrderedByCodeWithTheCountsTotals) {
    Register r;
    r.add("12", 3);
    r.add("5", 4);
    // The same number as 12, so the two rows become one line: 3 + 6 = 9 persons, and 9 of 13 is
    // 69,23 %.
    r.add("012", 6);
    const CodeSummary s = summarize_codes(r.codes, r.cols, r.imax());
    ASSERT_EQ(s.lines.size(), 2);
    // The order is numeric. As text, 12 would come before 5.
    EXPECT_EQ(s.lines[0].code, 5);
    EXPECT_EQ(s.lines[0].rows, 1);
    EXPECT_EQ(s.lines[0].persons, 4);
    EXPECT_EQ(s.lines[1].code, 12);
    EXPECT_EQ(s.lines[1].rows, 2);
    EXPECT_EQ(s.lines[1].persons, 9);
    EXPECT_EQ(s.rows, 3);
    EXPECT_EQ(s.persons, 13);
    const TextTable expected = {{"Сводка по кодам выбытия"},
                                {"Код выбытия", "Записей", "Выбыло, человек", "Доля, %"},
                                {"5", "1", "4", "30,77"},
                                {"12", "2", "9", "69,23"},
                                {"Итого", "3", "13", "100,00"}};
    EXPECT_EQ(code_summary_table(s, russian), expected);
    EXPECT_EQ(code_line_texts(s.lines[0], s.persons, english),
              QStringList({"5", "1", "4", "30.77"}));
}

TEST(CodeSummary, SpellingsOfOneValueAreOneCode) {
    struct Case {
        QStringList codes;
        QStringList shown; // the codes of the lines, in order
    };
    // Text that is not a number counts as 0 and joins a real 0. &H10 is read as hexadecimal,
    // giving 16, and 1e1 as 10.
    const Case cases[] = {
        {{"7", "07", "7.0", " 7"}, {"7"}},  {{"10", "9", "abc"}, {"0", "9", "10"}},
        {{"abc", "", "0"}, {"0"}},          {{"1.5", "&H10", "1e1"}, {"1,5", "10", "16"}},
        {{"-2", "3", "-2.0"}, {"-2", "3"}},
    };
    for (const Case& c : cases) {
        Register r;
        for (const QString& code : c.codes) {
            r.add(code, 1);
        }
        const CodeSummary s = summarize_codes(r.codes, r.cols, r.imax());
        QStringList shown;
        for (const CodeLine& line : s.lines) {
            shown.append(code_line_texts(line, s.persons, russian).front());
        }
        EXPECT_EQ(shown, c.shown) << c.codes.join('|').toStdString();
        EXPECT_EQ(s.rows, c.codes.size());
    }
}

TEST(CodeSummary, NoOneWithdrawnGivesDashesForTheShares) {
    Register r;
    r.add("4", 5);
    r.add("4", -5);
    const CodeSummary s = summarize_codes(r.codes, r.cols, r.imax());
    // The persons cancel out, 5 − 5 = 0, but both rows still count. mid(2) skips the title and the
    // headings.
    EXPECT_EQ(code_summary_table(s, english).mid(2),
              TextTable({{"4", "2", "0", "—"}, {"Итого", "2", "0", "—"}}));
    const CodeSummary empty = summarize_codes({}, {}, 0);
    EXPECT_EQ(code_summary_table(empty, english).mid(2), TextTable({{"Итого", "0", "0", "—"}}));
}

TEST(CodeSummary, OnlyTheRowsOfTheRegisterCount) {
    Register r;
    r.add("1", 2);
    r.add("2", 3);
    r.add("1", 4);
    // The lists hold three rows, but the limit of 2 leaves out the last one: code 1 keeps 2
    // persons, and the total is 2 + 3 = 5.
    const CodeSummary s = summarize_codes(r.codes, r.cols, 2);
    ASSERT_EQ(s.lines.size(), 2);
    EXPECT_EQ(s.lines[0].persons, 2);
    EXPECT_EQ(s.persons, 5);
}

TEST(CodeSummary, RandomRegistersAgreeWithAnIndependentCount) {
    // Each spelling with the value it stands for.
    const std::pair<QString, double> spellings[] = {
        {"1", 1}, {"01", 1},  {"1.0", 1}, {"2", 2}, {"02", 2},   {"10", 10},
        {"9", 9}, {"abc", 0}, {"", 0},    {"0", 0}, {"3e1", 30}, {"-4", -4},
    };
    // A fixed seed, so that a failing round can be run again.
    std::mt19937 random(1512);
    std::uniform_int_distribution<int> rows(0, 20);
    // The upper bound is inclusive, hence the − 1.
    std::uniform_int_distribution<int> pick(0, std::size(spellings) - 1);
    std::uniform_int_distribution<int> col(-100, 32767);
    for (int round = 0; round < 300; ++round) {
        Register r;
        // A std::map keeps its keys ascending, the order the summary must have, so both can be
        // walked side by side.
        std::map<double, std::pair<int, long long>> want; // value -> rows, persons
        long long total = 0;
        const int n = rows(random);
        for (int i = 0; i < n; ++i) {
            const auto& [text, value] = spellings[pick(random)];
            const int c = col(random);
            r.add(text, c);
            ++want[value].first;
            want[value].second += c;
            total += c;
        }
        const CodeSummary s = summarize_codes(r.codes, r.cols, r.imax());
        SCOPED_TRACE(round);
        // An ASSERT, because with more lines than map entries the iterator below would run past
        // the end.
        ASSERT_EQ(s.lines.size(), static_cast<qsizetype>(want.size()));
        auto it = want.begin();
        for (const CodeLine& line : s.lines) {
            EXPECT_EQ(line.code, it->first);
            EXPECT_EQ(line.rows, it->second.first);
            EXPECT_EQ(line.persons, it->second.second);
            const auto share = share_percent(line.persons, s.persons);
            ASSERT_EQ(share.has_value(), total != 0);
            if (share) {
                EXPECT_NEAR(*share, 100.0 * it->second.second / total, 1e-9);
            }
            ++it;
        }
        EXPECT_EQ(s.rows, n);
        EXPECT_EQ(s.persons, total);
    }
}
