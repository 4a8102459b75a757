// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_plan.h"

#include <numeric>

namespace {

// What a block needs below the last thing on a page to start there: its gap, its header and
// its first part, or all of its parts when it is kept together and a page holds them.
qreal start_height(const BlockHeights& b, bool page_empty, qreal room) {
    const qreal gap = page_empty ? 0 : b.space_before;
    if (b.keep_together) {
        const qreal whole = b.header + std::accumulate(b.parts.begin(), b.parts.end(), 0.0);
        if (whole <= room) {
            return gap + whole;
        }
    }
    return gap + b.header + (b.parts.isEmpty() ? 0 : b.parts[0]);
}

} // namespace

PagePlan plan_pages(const QList<BlockHeights>& blocks, qreal room) {
    PagePlan pages(1);
    qreal used = 0;
    auto new_page = [&] {
        pages.append(QList<PagePiece>());
        used = 0;
    };
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        const BlockHeights& block = blocks[b];
        const qsizetype parts = block.parts.size();
        if (parts == 0 && block.header == 0) {
            continue;
        }
        qsizetype next = 0;
        while (true) {
            const bool empty = pages.constLast().isEmpty();
            const bool opening = next == 0;
            qreal need = opening ? start_height(block, empty, room)
                                 : block.header + (parts > 0 ? block.parts[next] : 0);
            if (opening && block.keep_with_next && b + 1 < blocks.size()) {
                need += start_height(blocks[b + 1], false, room);
            }
            if (!empty && used + need > room) {
                new_page();
                continue;
            }
            if (opening && !empty) {
                used += block.space_before;
            }
            PagePiece piece{b, next, 0, used};
            used += block.header;
            // Whole parts while they fit; the first always.
            while (next < parts && (piece.count == 0 || used + block.parts[next] <= room)) {
                used += block.parts[next];
                ++next;
                ++piece.count;
            }
            pages.last().append(piece);
            if (next >= parts) {
                break;
            }
            new_page();
        }
    }
    return pages;
}
