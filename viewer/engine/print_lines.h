// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringView>

#include <functional>

// How wide printed text is, in the units of the page: the room for a line, the distance of
// the tab stops from the line's start and each character's advance.
struct LineMeasure {
    qreal width = 0;
    qreal tab_stop = 0; // 0: a tab is as wide as its own advance
    std::function<qreal(char32_t)> advance;
};

// The printed lines of one line of text, each no wider than `measure.width`; the blanks that
// end a printed line may reach beyond it. A line breaks where Unicode allows a line break
// (after blanks, after a hyphen) and inside a word only where a word alone is wider than the
// line, as Qt's text layout wraps with QTextOption::WrapAtWordBoundaryOrAnywhere. An empty
// line gives one empty printed line.
QList<QStringView> wrap_line(QStringView line, const LineMeasure& measure);

// One printed line: its text, how tall it is and where its baseline lies below its top.
struct PrintedLine {
    QStringView text;
    qreal height = 0;
    qreal ascent = 0;
};

// The printed lines of one line of the text, each a view into it.
using LineWrap = std::function<QList<PrintedLine>(QStringView line)>;

// Deals out the printed lines of a text page by page, each page laid out only when it is
// asked for, so a long text never lies laid out in memory as a whole. A page takes the lines
// that fit its `room` (the height between its margins), and always one. Lines end at LF; the
// line break that ends the text starts no further line. An empty text gives one empty page.
class PageCutter {
public:
    // `text` must outlive the cutter and the pages it gives.
    PageCutter(QStringView text, LineWrap wrap, qreal room);

    bool done() const;
    QList<PrintedLine> next_page();
    // How much of the text the pages so far have dealt out, in characters.
    qsizetype consumed() const;

private:
    QStringView text_;
    LineWrap wrap_;
    qreal room_;
    qsizetype next_line_ = 0;    // where the next line of the text starts
    QList<PrintedLine> carried_; // printed lines of a line that ran over the last page
    bool first_page_given_ = false;
};
