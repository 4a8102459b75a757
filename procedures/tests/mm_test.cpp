// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpers.h"
#include "mm.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A table whose rows carry the given codes; each cipher names its row's first place.
wd_table_t table_of(const QStringList& codes) {
    wd_table_t t{};
    for (int i = 0; i < codes.size(); ++i) {
        t[i].code.store(codes[i]);
        t[i].shif.store(QString(QChar('A' + i)));
        // Counts of 10, 20, 30 and so on differ from row to row, so a swap that left a count
        // behind would make the rows unequal.
        t[i].col = static_cast<qint16>(10 * (i + 1));
    }
    return t;
}

QString ciphers(const wd_table_t& t, int n) {
    QString out;
    for (int i = 0; i < n; ++i) {
        // The cipher field is padded with spaces to its full width, so trimming leaves the one
        // letter that marks the row.
        out += t[i].shif.raw().trimmed();
    }
    return out;
}

struct SortCase {
    QStringList codes;
    qint16 n;
    qint16 mode;
    QString order; // the ciphers of rows 1 to the table's size afterwards
};

TEST(SortByCode, OrdersByNumericValue) {
    // By value, abc counts as 0, so mode 1 gives C (0), B (9), A (10), while text order would put
    // 10 before 9. Codes 12, 012 and 12.0 all equal 12 and follow 5. Modes 0 and 7 leave the rows
    // as they are.
    const SortCase cases[] = {
        {{"10", "9", "abc"}, 3, 1, "CBA"},
        {{"10", "9", "abc"}, 3, 2, "ABC"},
        {{"abc", "9", "10"}, 3, 2, "CBA"},
        // Equal codes: the two rows of code 2 end in the reverse of their order.
        {{"2", "2", "1"}, 3, 1, "CBA"},
        {{"1", "2", "3"}, 3, 1, "ABC"},
        {{"12", "012", "12.0", "5"}, 4, 1, "DBCA"},
        {{"3", "2", "1"}, 3, 0, "ABC"},
        {{"3", "2", "1"}, 3, 7, "ABC"},
        // Rows after n are not touched.
        {{"3", "2", "1"}, 2, 1, "BAC"},
        {{"3", "2"}, 1, 1, "AB"},
        {{"3", "2"}, 0, 1, "AB"},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.codes.join(',').toStdString() + " mode " + std::to_string(c.mode));
        wd_table_t t = table_of(c.codes);
        qint16 n = c.n;
        qint16 mode = c.mode;
        sort_by_code(t, n, mode);
        // The whole table is compared, not just the first n rows, so a row moved from beyond n
        // shows up.
        EXPECT_EQ(ciphers(t, int(c.codes.size())), c.order);
    }
}

TEST(SortByCode, RowsMoveWhole) {
    wd_table_t t = table_of({"10", "9", "abc"});
    const wd_table_t before = t;
    qint16 n = 3;
    qint16 mode = 1;
    sort_by_code(t, n, mode);
    EXPECT_EQ(t[0], before[2]);
    EXPECT_EQ(t[1], before[1]);
    EXPECT_EQ(t[2], before[0]);
    // A second ascending sort changes nothing.
    const wd_table_t sorted = t;
    sort_by_code(t, n, mode);
    EXPECT_EQ(t, sorted);
}

struct CountCase {
    const char* name;
    QStringList codes;
    QStringList cols;
    // Zero-based row whose code is looked up: 1 picks code 5 and the total 4.
    qint16 sel;
    std::int32_t total;
};

TEST(CountForCode, AddsTheCountsOfTheSameCode) {
    // In the first case 12 and 012 are both 12, so 3 + 6 = 9. Four counts of 9999 make 39996, past
    // the 32767 a 16-bit sum could hold.
    const CountCase cases[] = {
        {"codes 12, 5, 012", {"12  ", "5   ", "012 "}, {" 3", " 4", " 6"}, 0, 9},
        {"the clicked row alone", {"12  ", "5   ", "012 "}, {" 3", " 4", " 6"}, 1, 4},
        {"12.0 is 12", {"12.0", "12"}, {" 1", " 2"}, 1, 3},
        {"texts without a number are 0", {"abc", "x", "1"}, {" 7", " 8", " 9"}, 0, 15},
        {"signs cancel", {"7", "7"}, {" 5", "-5"}, 0, 0},
        {"beyond 16 bits", {"1", "1", "1", "1"}, {" 9999", " 9999", " 9999", " 9999"}, 2, 39996},
        {"twenty rows at the extreme", QStringList(20, "1"), QStringList(20, "-32768"), 0, -655360},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(count_for_code(c.codes, c.cols, qint16(c.codes.size()), c.sel), c.total);
    }
}

TEST(CountForCode, OnlyTheFirstImaxRowsCount) {
    // Only 1 + 2 is summed; the third row has the same code but lies beyond the limit. With a
    // limit of 0 even the selected row is left out.
    EXPECT_EQ(count_for_code({"1", "1", "1"}, {" 1", " 2", " 4"}, 2, 0), 3);
    EXPECT_EQ(count_for_code({"1", "1"}, {" 1", " 2"}, 0, 0), 0);
}

} // namespace
