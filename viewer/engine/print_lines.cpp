// SPDX-License-Identifier: GPL-3.0-or-later
#include "print_lines.h"

#include <QChar>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace {

// A blank that a line may break after (not a no-break space).
bool is_blank(char32_t c) {
    return c != U'\n' && QChar::isSpace(c) && QChar::decompositionTag(c) != QChar::NoBreak;
}

// The code point at `i` and the number of UTF-16 units it takes.
std::pair<char32_t, qsizetype> code_point_at(QStringView s, qsizetype i) {
    const QChar c = s[i];
    if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
        return {QChar::surrogateToUcs4(c, s[i + 1]), 2};
    }
    return {c.unicode(), 1};
}

// The advance of the character at `x` from the printed line's start.
qreal advance_at(char32_t c, qreal x, const LineMeasure& m) {
    if (c == U'\t' && m.tab_stop > 0) {
        return (std::floor(x / m.tab_stop) + 1) * m.tab_stop - x;
    }
    // Combining marks sit on the character before them.
    return QChar::isMark(c) ? 0 : m.advance(c);
}

// The width of s[from, to) printed from the line's start.
qreal width_of(QStringView s, qsizetype from, qsizetype to, const LineMeasure& m) {
    qreal x = 0;
    for (qsizetype i = from; i < to;) {
        const auto [c, units] = code_point_at(s, i);
        x += advance_at(c, x, m);
        i += units;
    }
    return x;
}

} // namespace

QList<QStringView> wrap_line(QStringView line, const LineMeasure& m) {
    // Most lines fit: no break opportunities needed.
    if (width_of(line, 0, line.size(), m) <= m.width) {
        return {line};
    }
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, line.data(), line.size());
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line.data(), line.size());
    QList<QStringView> out;
    qsizetype start = 0;
    qsizetype last_break = -1; // the last break opportunity after `start`
    qreal x = 0;
    for (qsizetype i = 0; i < line.size();) {
        const auto [c, units] = code_point_at(line, i);
        const qreal w = advance_at(c, x, m);
        // Blanks at the end of a printed line may reach beyond the width.
        if (!is_blank(c) && w > 0 && x + w > m.width && i > start) {
            if (last_break > start) {
                out.append(line.sliced(start, last_break - start));
                start = last_break;
            } else {
                // A word wider than the line: cut it where the line is full, between whole
                // characters.
                qsizetype cut = i;
                while (cut > start && !(graphemes.setPosition(cut), graphemes.isAtBoundary())) {
                    --cut;
                }
                out.append(line.sliced(start, (cut > start ? cut : i) - start));
                start = cut > start ? cut : i;
            }
            last_break = -1;
            x = width_of(line, start, i, m);
            continue; // measure this character again on the new line
        }
        x += w;
        i += units;
        // Qt's layout breaks after every run of blanks, beyond what Unicode allows (a blank
        // before «:» or «!»).
        if (i < line.size() && ((is_blank(c) && !is_blank(code_point_at(line, i).first)) ||
                                (breaks.setPosition(i), breaks.isAtBoundary()))) {
            last_break = i;
        }
    }
    out.append(line.sliced(start));
    return out;
}

PageCutter::PageCutter(QStringView text, LineWrap wrap, qreal room)
    : text_(text), wrap_(std::move(wrap)), room_(room) {}

bool PageCutter::done() const {
    return first_page_given_ && carried_.isEmpty() && next_line_ >= text_.size();
}

QList<PrintedLine> PageCutter::next_page() {
    first_page_given_ = true;
    QList<PrintedLine> page;
    qreal used = 0;
    while (true) {
        if (carried_.isEmpty()) {
            if (next_line_ >= text_.size()) {
                break;
            }
            qsizetype end = text_.indexOf(QChar('\n'), next_line_);
            if (end < 0) {
                end = text_.size();
            }
            carried_ = wrap_(text_.sliced(next_line_, end - next_line_));
            next_line_ = end + 1;
        }
        const qreal height = carried_.constFirst().height;
        if (!page.isEmpty() && used + height > room_) {
            break;
        }
        page.append(carried_.takeFirst());
        used += height;
    }
    return page;
}

qsizetype PageCutter::consumed() const {
    return std::min(next_line_, text_.size());
}
