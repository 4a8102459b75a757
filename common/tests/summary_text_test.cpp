// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_scale.h"
#include "table_text.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(TableText, TabSeparatedLinesEndInLineFeedsAndCellsNeverSplit) {
    const TextTable table = {{"Код", "Доля, %"}, {}, {"a\tb", "c\r\nd", ""}};
    EXPECT_EQ(tab_separated(table), QStringLiteral("Код\tДоля, %\n\na b\tc  d\t\n"));
    EXPECT_EQ(tab_separated({}), QString());
}

TEST(TableText, CsvIsUtf8WithBomSemicolonsAndQuotesWhereNeeded) {
    const TextTable table = {{"Код", "1,5"}, {}, {"a;b", "say \"hi\"", "two\nlines", "—"}};
    const QByteArray expected =
        QByteArray("\xEF\xBB\xBF") +
        QStringLiteral("Код;1,5\r\n\r\n\"a;b\";\"say \"\"hi\"\"\";\"two\nlines\";—\r\n").toUtf8();
    EXPECT_EQ(csv_bytes(table), expected);
    EXPECT_EQ(csv_bytes({}), QByteArray("\xEF\xBB\xBF"));
}

TEST(ChartScale, TicksAtRoundStepsCoverTheValues) {
    struct Case {
        double low, high;
        double want_low, want_high, want_step;
    };
    const Case cases[] = {
        {0, 8, 0, 8, 2},       {0, 7.5, 0, 8, 2},         {-3.2, 4.1, -4, 6, 2}, {0, 1, 0, 1, 0.2},
        {0, 0.3, 0, 0.3, 0.1}, {120, 980, 0, 1000, 200},  {5, 5, 4.4, 5.6, 0.2}, {0, 0, -1, 1, 0.5},
        {8, 0, 0, 8, 2},       {0, 9999, 0, 10000, 2000},
    };
    for (const Case& c : cases) {
        const ChartScale s = chart_scale(c.low, c.high);
        SCOPED_TRACE(testing::Message() << c.low << " .. " << c.high);
        EXPECT_DOUBLE_EQ(s.step, c.want_step);
        EXPECT_NEAR(s.low, c.want_low, 1e-12);
        EXPECT_NEAR(s.high, c.want_high, 1e-12);
        ASSERT_GE(s.ticks.size(), 2);
        EXPECT_LE(s.ticks.size(), 7);
        EXPECT_NEAR(s.ticks.front(), s.low, 1e-12);
        EXPECT_NEAR(s.ticks.back(), s.high, 1e-12);
        EXPECT_LE(s.low, std::min(c.low, c.high));
        EXPECT_GE(s.high, std::max(c.low, c.high));
    }
    EXPECT_EQ(chart_scale(0, 0.3).ticks[3], 0.3); // a multiple of the step, not a sum
    EXPECT_EQ(chart_scale(NAN, 1).ticks, QList<double>({0.0, 1.0}));
    EXPECT_EQ(chart_scale(0, INFINITY).ticks, QList<double>({0.0, 1.0}));
}
