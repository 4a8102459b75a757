// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of a printed document: whole rows and pictures, a table's header on every page it
// runs on to, headings kept with what follows them.
#include "page_plan.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

BlockHeights heading(qreal h) {
    return {{h}, 0, 2, true};
}
BlockHeights lines(int n, qreal h) {
    return {QList<qreal>(n, h), 0, 1, false};
}
BlockHeights table(int rows, qreal header, qreal row) {
    return {QList<qreal>(rows, row), header, 3, false};
}
BlockHeights picture(qreal h) {
    return {{h}, 0, 4, false};
}

// Every page's pieces as they stand, with the height each takes.
qreal piece_bottom(const QList<BlockHeights>& blocks, const PagePiece& p) {
    const BlockHeights& b = blocks[p.block];
    return p.top + b.header +
           std::accumulate(b.parts.begin() + p.first, b.parts.begin() + p.first + p.count, 0.0);
}

void expect_whole_and_in_room(const QList<BlockHeights>& blocks, const PagePlan& plan, qreal room) {
    QList<qsizetype> dealt(blocks.size(), 0);
    for (qsizetype page = 0; page < plan.size(); ++page) {
        SCOPED_TRACE(page + 1);
        for (const PagePiece& p : plan[page]) {
            EXPECT_EQ(p.first, dealt[p.block]) << "block " << p.block;
            dealt[p.block] += p.count;
            if (plan[page].size() > 1 || p.count > 1) {
                EXPECT_LE(piece_bottom(blocks, p), room) << "block " << p.block;
            }
        }
    }
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        EXPECT_EQ(dealt[b], blocks[b].parts.size()) << "block " << b;
    }
}

TEST(PagePlan, ALongTableRunsOnWithItsHeaderAndWholeRows) {
    // Room 100: a heading of 10, then a table of 20 rows of 9 under a header of 12.
    const QList<BlockHeights> blocks = {heading(10), table(20, 12, 9)};
    const PagePlan plan = plan_pages(blocks, 100);
    ASSERT_EQ(plan.size(), 3);
    // Page 1: the heading, the gap of 3, the header, then 8 rows (10 + 3 + 12 + 72 = 97).
    ASSERT_EQ(plan[0].size(), 2);
    EXPECT_EQ(plan[0][1].top, 13);
    EXPECT_EQ(plan[0][1].count, 8);
    // Every following page starts with the header at its top: 12 + 9 rows of 9 = 93.
    for (const qsizetype page : {1, 2}) {
        ASSERT_EQ(plan[page].size(), 1);
        EXPECT_EQ(plan[page][0].block, 1);
        EXPECT_EQ(plan[page][0].top, 0);
    }
    EXPECT_EQ(plan[1][0].first, 8);
    EXPECT_EQ(plan[1][0].count, 9);
    EXPECT_EQ(plan[2][0].count, 3);
    expect_whole_and_in_room(blocks, plan, 100);
}

TEST(PagePlan, PiecesNeverCutAndPagesCounted) {
    const struct {
        const char* name;
        QList<BlockHeights> blocks;
        qsizetype pages;
    } cases[] = {
        {"nothing: one empty page", {}, 1},
        {"a paragraph that fits", {lines(10, 9)}, 1},
        {"a paragraph cut between its lines", {lines(25, 9)}, 3},
        {"a picture too tall for the rest of the page starts the next",
         {lines(8, 9), picture(40)},
         2},
        {"a picture that fits under the lines stays", {lines(2, 9), picture(70)}, 1},
        {"a heading goes with the picture after it", {lines(5, 9), heading(10), picture(60)}, 2},
        {"a table starts only where its header and a row fit", {lines(9, 9), table(3, 12, 9)}, 2},
        {"a table without rows is its header", {table(0, 12, 9)}, 1},
        {"a picture taller than a page stands alone", {lines(1, 9), picture(150), lines(1, 9)}, 3},
        {"a row taller than a page stands alone", {table(3, 12, 120)}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PagePlan plan = plan_pages(c.blocks, 100);
        EXPECT_EQ(plan.size(), c.pages);
        expect_whole_and_in_room(c.blocks, plan, 100);
        for (const QList<PagePiece>& page : plan) {
            for (const PagePiece& p : page) {
                if (c.blocks[p.block].parts.size() == 1) {
                    EXPECT_EQ(p.count, 1); // a picture or a heading is whole on its page
                }
            }
        }
    }
}

TEST(PagePlan, AShortTableIsKeptWholeWhereAPageHoldsIt) {
    BlockHeights short_table = table(4, 12, 9);
    short_table.keep_together = true;
    BlockHeights long_table = table(12, 12, 9);
    long_table.keep_together = true; // taller than a page: cut all the same
    // 7 lines of 9 (63) leave 37: the header and two rows would fit, the whole table (48) not.
    const QList<BlockHeights> blocks = {lines(7, 9), short_table, long_table};
    const PagePlan plan = plan_pages(blocks, 100);
    ASSERT_EQ(plan.size(), 3);
    ASSERT_EQ(plan[0].size(), 1);
    EXPECT_EQ(plan[1][0].block, 1);
    EXPECT_EQ(plan[1][0].count, 4);
    EXPECT_EQ(plan[1][1].block, 2); // the long one starts under it and runs on
    EXPECT_EQ(plan[2][0].block, 2);
    expect_whole_and_in_room(blocks, plan, 100);

    // A heading over it goes along.
    const QList<BlockHeights> headed = {lines(6, 9), heading(10), short_table};
    const PagePlan two = plan_pages(headed, 100);
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[0].size(), 1);
    EXPECT_EQ(two[1][0].block, 1);
}

TEST(PagePlan, AHeadingNeverEndsAPage) {
    // 9 lines of 9 (81) leave 19: the heading (2 + 10) fits, the table's start after it (3 +
    // 12 + 9) does not, so both go over.
    const QList<BlockHeights> blocks = {lines(9, 9), heading(10), table(4, 12, 9)};
    const PagePlan plan = plan_pages(blocks, 100);
    ASSERT_EQ(plan.size(), 2);
    ASSERT_EQ(plan[0].size(), 1);
    ASSERT_EQ(plan[1].size(), 2);
    EXPECT_EQ(plan[1][0].block, 1);
    EXPECT_EQ(plan[1][0].top, 0); // no gap at the top of a page
    EXPECT_EQ(plan[1][1].top, 13);
}

} // namespace
