// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>

// The blocks of a printed document as their heights, measured in the units of the page: how
// each may be cut between pages.
struct BlockHeights {
    // The pieces that a page break may fall between: the lines of a paragraph, the rows of a
    // table; a heading or a picture is one piece and never cut.
    QList<qreal> parts;
    // A table's heading row: it opens every page the table runs on to.
    qreal header = 0;
    // The gap above the block, left out at the top of a page.
    qreal space_before = 0;
    // A heading: it goes to the next page rather than end a page without the block after it.
    bool keep_with_next = false;
    // A short table: it goes whole to the next page rather than be cut, where a page holds it.
    bool keep_together = false;
};

// One block's share of a page: its parts [first, first + count), with the header of a table
// above them, starting `top` below the top of the page's room.
struct PagePiece {
    qsizetype block = 0;
    qsizetype first = 0;
    qsizetype count = 0;
    qreal top = 0;
};
using PagePlan = QList<QList<PagePiece>>;

// Deals the blocks out onto pages of `room` height: a page takes whole parts while they fit,
// and always one (a part taller than a page stands alone on its page). A table starts only
// where its header and its first row fit (a short one only where it fits whole), and a heading
// only where the start of the block after it fits too. A table with no rows is its header. An empty
// document is one empty page.
PagePlan plan_pages(const QList<BlockHeights>& blocks, qreal room);
