// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_scale.h"
#include "table_text.h"

#include <gtest/gtest.h>

#include <cmath>

// Checks two sets of plain functions by their results alone, without files or windows: the text
// forms of a table, and the axis that chart_scale picks for a range of values. The table tests
// compare whole outputs, including empty rows and cells holding separators. The scale tests run
// through lists of cases, with SCOPED_TRACE naming the case that fails, and check the ticks
// against the ends of the axis. By default both ends leave room beyond the values; with
// ScaleEnds::bars an end that stands on zero is exact.
TEST(TableText, TabSeparatedLinesEndInLineFeedsAndCellsNeverSplit) {
    const TextTable table = {{"Код", "Доля, %"}, {}, {"a\tb", "c\r\nd", ""}};
    // The empty row becomes an empty line, the tab inside a cell one space, and CR LF two spaces.
    // The empty last cell still leaves its tab, so the number of columns can be read back.
    EXPECT_EQ(tab_separated(table), QStringLiteral("Код\tДоля, %\n\na b\tc  d\t\n"));
    EXPECT_EQ(tab_separated({}), QString());
}

TEST(TableText, CsvIsUtf8WithBomSemicolonsAndQuotesWhereNeeded) {
    const TextTable table = {{"Код", "1,5"}, {}, {"a;b", "say \"hi\"", "two\nlines", "—"}};
    // Quotes appear only around cells with a semicolon, a quote or a line break, and inner quotes
    // are doubled. The line break inside a cell stays a bare LF while rows end in CR LF.
    const QByteArray expected =
        QByteArray("\xEF\xBB\xBF") +
        QStringLiteral("Код;1,5\r\n\r\n\"a;b\";\"say \"\"hi\"\"\";\"two\nlines\";—\r\n").toUtf8();
    EXPECT_EQ(csv_bytes(table), expected);
    EXPECT_EQ(csv_bytes({}), QByteArray("\xEF\xBB\xBF"));
}

// The room a marker needs beyond the lowest and the highest value: 4 px of a plot 100 px high.
constexpr double marker_room = 0.04;

TEST(ChartScale, TicksAtRoundStepsCoverTheValuesWithRoomForAMarkerBeyondThem) {
    struct Case {
        const char* name;
        double low, high;
        double want_step, want_first_tick, want_last_tick;
    };
    // For the equal values 5 and 5 a range is made up around them: 4.4 to 5.6 in steps of 0.2
    // gives 7 ticks, the most allowed below. Across zero, 4.1 lies just above the tick at 4, so
    // the ticks go on to 6.
    const Case cases[] = {
        {"a maximum on a tick", 0, 4, 1, 0, 4},
        {"both ends on ticks", 0, 8, 2, 0, 8},
        {"a maximum between ticks", 0, 7.5, 2, 0, 8},
        {"across zero", -3.2, 4.1, 2, -4, 6},
        {"tenths", 0, 1, 0.2, 0, 1},
        {"a multiple of a tenth", 0, 0.3, 0.1, 0, 0.3},
        {"far from zero", 120, 980, 200, 0, 1000},
        {"a maximum just below a tick", 0, 9999, 2000, 0, 10000},
        {"equal values", 5, 5, 0.2, 4.4, 5.6},
        {"equal values at zero", 0, 0, 0.5, -1, 1},
        {"equal negative values", -3, -3, 0.2, -3.4, -2.6},
        {"negative values on ticks", -4, -1, 1, -4, -1},
        {"the bounds in either order", 8, 0, 2, 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChartScale s = chart_scale(c.low, c.high);
        const double min = std::min(c.low, c.high);
        const double max = std::max(c.low, c.high);
        // The room is a share of the whole axis, including the room itself. For values 0 to 4 with
        // equal room r at both ends, r >= 0.04 * (4 + 2r), so r is at least about 0.174.
        const double span = s.high - s.low;
        EXPECT_DOUBLE_EQ(s.step, c.want_step);
        // Fatal, because front() and back() below need ticks to exist.
        ASSERT_GE(s.ticks.size(), 2);
        EXPECT_LE(s.ticks.size(), 7);
        EXPECT_NEAR(s.ticks.front(), c.want_first_tick, 1e-12);
        EXPECT_NEAR(s.ticks.back(), c.want_last_tick, 1e-12);
        for (qsizetype i = 1; i < s.ticks.size(); ++i) {
            EXPECT_NEAR(s.ticks[i] - s.ticks[i - 1], s.step, 1e-12);
        }
        // Every value lies inside the axis with room for its marker, between labelled ticks,
        // and the axis goes less than a step beyond its outer ticks.
        EXPECT_GE(min - s.low, marker_room * span);
        EXPECT_GE(s.high - max, marker_room * span);
        EXPECT_LE(s.ticks.front(), min);
        EXPECT_GE(s.ticks.back(), max);
        EXPECT_GT(s.ticks.front() - s.low, -s.step);
        EXPECT_LT(s.high - s.ticks.back(), s.step);
        EXPECT_GE(s.ticks.front(), s.low);
        EXPECT_LE(s.ticks.back(), s.high);
    }
    // The comparison is exact: adding 0.1 three times in doubles gives 0.30000000000000004, which
    // would pass the 1e-12 tolerance above but fails here.
    EXPECT_EQ(chart_scale(0, 0.3).ticks[3], 0.3); // a multiple of the step, not a sum
    // A bound that is not finite has no usable range, so the ticks fall back to 0 and 1.
    EXPECT_EQ(chart_scale(NAN, 1).ticks, QList<double>({0.0, 1.0}));
    EXPECT_EQ(chart_scale(0, INFINITY).ticks, QList<double>({0.0, 1.0}));
}

TEST(ChartScale, BarsStandOnZeroWithRoomBeyondTheirOtherEnds) {
    struct Case {
        const char* name;
        double low, high;
        double want_low, want_high; // NAN: beyond the value with room
    };
    // For bars from 0 to 27 the axis starts at exactly 0, and its top must be at least 27 / 0.96 =
    // 28.125 to leave the room.
    const Case cases[] = {
        {"bars up to a tick", 0, 4, 0, NAN},     {"bars between ticks", 0, 27, 0, NAN},
        {"bars down to a tick", -20, 0, NAN, 0}, {"bars up and down", -10, 30, NAN, NAN},
        {"bars of nothing", 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChartScale s = chart_scale(c.low, c.high, ScaleEnds::bars);
        const double span = s.high - s.low;
        // NAN compares unequal even to itself, so this marker can only be found with isnan.
        if (std::isnan(c.want_low)) {
            EXPECT_GE(c.low - s.low, marker_room * span);
        } else {
            EXPECT_NEAR(s.low, c.want_low, 1e-12);
            EXPECT_NEAR(s.ticks.front(), c.want_low, 1e-12);
        }
        if (std::isnan(c.want_high)) {
            EXPECT_GE(s.high - c.high, marker_room * span);
        } else {
            EXPECT_NEAR(s.high, c.want_high, 1e-12);
            EXPECT_NEAR(s.ticks.back(), c.want_high, 1e-12);
        }
    }
}
