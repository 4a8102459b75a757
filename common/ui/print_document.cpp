// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print_document.h"

#include "page_plan.h"
#include "ui/chart_view.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTableWidget>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Turns a document of headings, paragraphs, tables and pictures into printed pages, and builds
// such tables and pictures from the widgets on screen. The document only stores blocks in the
// order they are added. Printing hands them to print_pages through a PagedContent, whose begin()
// must run first: it lays out the title and every block for the painter's device, then has
// plan_pages deal their heights out to pages. Each next_page() call then takes one planned page
// and draws its pieces from the stored layouts. Measuring and drawing must use the same fonts and
// line steps, or the pieces would not match the plan.
QFont print_font(qreal points, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The sizes of a printout, in points.
constexpr qreal title_points = 15;
constexpr qreal heading_points = 11.5;
constexpr qreal body_points = 10;
constexpr qreal table_points = 9;
constexpr qreal chart_points = 8.5;
constexpr qreal cell_padding_x = 4;
constexpr qreal cell_padding_y = 2;
constexpr qreal grid_points = 0.5;
// A table of no more rows is never cut where a page holds it whole.
constexpr qsizetype short_table_rows = 8;

const QColor grid_colour(110, 110, 110);
const QColor header_fill(232, 232, 232);

// Text laid out in lines no wider than `width` (0: one line a paragraph), each line's top
// at its y.
std::vector<std::unique_ptr<QTextLayout>> wrapped(const QString& text, const QFont& font,
                                                  QPaintDevice* device, qreal width,
                                                  Qt::Alignment align = Qt::AlignLeft) {
    std::vector<std::unique_ptr<QTextLayout>> out;
    const QFontMetricsF metrics(font, device);
    // y runs on across the paragraphs, so a caller draws all the layouts at one origin and they
    // still stand one under another.
    qreal y = 0;
    // split() gives at least one string even for an empty text, so the result is never empty;
    // draw_title relies on that when it takes the front layout.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        auto layout = std::make_unique<QTextLayout>(line, font, device);
        QTextOption option(align);
        option.setWrapMode(width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                     : QTextOption::NoWrap);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine l = layout->createLine(); l.isValid(); l = layout->createLine()) {
            // A line needs some width even when nothing wraps; 1e9 is simply wider than any text.
            l.setLineWidth(width > 0 ? width : 1e9);
            l.setPosition(QPointF(0, y));
            // The step is the line spacing unless the line is taller, as with a substituted font.
            // height_of(), lay_out() and draw_piece() repeat this rule; changed in one place only,
            // the measured heights would no longer match the lines drawn.
            y += std::max(l.height(), metrics.lineSpacing());
        }
        layout->endLayout();
        out.push_back(std::move(layout));
    }
    return out;
}

// Adds up the same steps by which wrapped() moved its lines down, so `font` and `device` must be
// the ones the layouts were made with.
qreal height_of(const std::vector<std::unique_ptr<QTextLayout>>& layouts, const QFont& font,
                QPaintDevice* device) {
    const QFontMetricsF metrics(font, device);
    qreal h = 0;
    for (const auto& layout : layouts) {
        for (int i = 0; i < layout->lineCount(); ++i) {
            h += std::max(layout->lineAt(i).height(), metrics.lineSpacing());
        }
    }
    return h;
}

// The widest line of the text, and its widest word.
std::pair<qreal, qreal> text_widths(const QString& text, const QFontMetricsF& metrics) {
    qreal natural = 0;
    qreal word = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        natural = std::max(natural, metrics.horizontalAdvance(line));
        // Only spaces part words here, so a long text without spaces counts as one word and sets
        // the least width of its column.
        for (const QString& w : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            word = std::max(word, metrics.horizontalAdvance(w));
        }
    }
    return {natural, word};
}

// A table laid out: its columns' widths and every cell wrapped in them.
struct TableLayout {
    // Each width includes the padding on both sides of the cell.
    QList<qreal> widths;
    // One entry a column, each a cell's list of paragraphs; empty when the table has no header.
    // `rows` has the same shape with the row as its first index.
    std::vector<std::vector<std::unique_ptr<QTextLayout>>> header;
    std::vector<std::vector<std::vector<std::unique_ptr<QTextLayout>>>> rows;
    qreal header_height = 0;
    QList<qreal> row_heights;
};

// An alignment given for the column wins. Without any list the first column goes left and the
// others right; a list that is too short leaves the columns past its end on the right.
Qt::Alignment column_align(const PrintTable& t, qsizetype column) {
    if (column < t.align.size()) {
        return t.align[column];
    }
    return t.align.isEmpty() && column == 0 ? Qt::AlignLeft : Qt::AlignRight;
}

// Rows may differ in length, so the longest of them or the header sets the count; lay_out_table
// fills the missing cells with empty text.
qsizetype column_count(const PrintTable& t) {
    qsizetype n = t.header.size();
    for (const QStringList& row : t.rows) {
        n = std::max(n, row.size());
    }
    return n;
}

// Each column as wide as its widest text where they all fit; else the widest columns are cut
// down to one width, each to no less than its widest word, so that the narrow columns (the
// figures, the formulas) stay on one line and the long texts wrap.
QList<qreal> column_widths(const PrintTable& t, QPaintDevice* device, qreal room, qreal pad) {
    const qsizetype n = column_count(t);
    QList<qreal> natural(n, 0);
    QList<qreal> least(n, 0);
    auto measure = [&](const QStringList& cells, const QFont& font) {
        const QFontMetricsF metrics(font, device);
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const auto [whole, word] = text_widths(cells[c], metrics);
            // A little beyond the measure, so that the layout never breaks a text that fits.
            natural[c] = std::max(natural[c], whole + 2.2 * pad);
            least[c] = std::max(least[c], word + 2.2 * pad);
        }
    };
    measure(t.header, print_font(table_points, true));
    for (qsizetype r = 0; r < t.rows.size(); ++r) {
        // The last `bold_last` rows are measured in bold, as lay_out_table sets them. Bold text is
        // usually wider, so measuring it in the plain font could make a total wrap.
        measure(t.rows[r], print_font(table_points, r >= t.rows.size() - t.bold_last));
    }
    qreal natural_sum = 0;
    qreal least_sum = 0;
    for (qsizetype c = 0; c < n; ++c) {
        natural_sum += natural[c];
        least_sum += least[c];
    }
    // A table that fits keeps its natural widths and is not stretched to the margins.
    if (natural_sum <= room) {
        return natural;
    }
    QList<qreal> widths(n);
    // Even the widest words do not fit side by side, so all columns shrink in proportion to fill
    // the room exactly: least widths of 60 and 90 in a room of 100 become 40 and 60. Words may
    // then break inside, which the wrap mode of wrapped() allows.
    if (least_sum >= room) {
        for (qsizetype c = 0; c < n; ++c) {
            widths[c] = least[c] * room / least_sum;
        }
        return widths;
    }
    // Sets `widths` for a trial cap and returns their sum, which never falls as the cap grows; the
    // halving below depends on that.
    auto capped = [&](qreal cap) {
        qreal sum = 0;
        for (qsizetype c = 0; c < n; ++c) {
            widths[c] = std::min(natural[c], std::max(least[c], cap));
            sum += widths[c];
        }
        return sum;
    };
    // Halves the range for the largest cap that still fits. With natural widths 20, 60 and 80,
    // least widths 20, 10 and 10 and a room of 100, it closes in on 40, giving 20, 40 and 40. A
    // cap of 0 gives the least widths, known here to fit, so `low` is a fitting cap from the
    // start.
    qreal low = 0;
    qreal high = room;
    for (int i = 0; i < 50; ++i) {
        const qreal cap = (low + high) / 2;
        (capped(cap) > room ? high : low) = cap;
    }
    // The last trial may have been a cap that was too wide, so the widths are set once more from
    // the one known to fit.
    capped(low);
    return widths;
}

// The laid-out blocks of a document on one device, and its plan of pages.
class DocumentContent : public PagedContent {
public:
    // Keeps a reference, so the document must outlive this object and must not change between
    // begin() and the last page.
    explicit DocumentContent(const PrintDocument& document) : document_(document) {}

    void begin(QPainter& painter, const PageFrame& frame) override;
    // The plan is empty until begin() fills it, so the answer means something only after that.
    bool done() const override { return next_ >= plan_.size(); }
    void next_page(QPainter* painter) override;
    qint64 dealt() const override { return dealt_; }
    // One more than the blocks, because the title counts as a block of its own.
    qint64 total() const override { return document_.blocks().size() + 1; }

private:
    struct Laid {
        std::vector<std::unique_ptr<QTextLayout>> text;  // a heading's or a paragraph's lines
        // The pointers borrow from `text`, which owns the layouts; replacing `text` would leave
        // them dangling.
        QList<std::pair<const QTextLayout*, int>> lines; // each printed line: layout, line
        TableLayout table;
        QSizeF picture;
    };

    // Points to device units by the device's vertical resolution: 10 points are 83.3 units at 600
    // dpi. Needs device_, so nothing may call it before begin() has set that.
    qreal points(qreal pt) const { return pt * device_->logicalDpiY() / 72.0; }
    void lay_out_title();
    void lay_out(const PrintDocument::Block& block, Laid& laid, BlockHeights& heights);
    void lay_out_table(const PrintTable& table, TableLayout& laid);
    void draw_title(QPainter& painter, qreal top);
    void draw_piece(QPainter& painter, const PagePiece& piece);
    void draw_table(QPainter& painter, const Laid& laid, const PagePiece& piece);
    void draw_row(QPainter& painter, const TableLayout& laid,
                  const std::vector<std::vector<std::unique_ptr<QTextLayout>>>& cells, qreal top,
                  qreal height, bool header);

    const PrintDocument& document_;
    QPaintDevice* device_ = nullptr;
    PageFrame frame_;
    std::vector<std::unique_ptr<QTextLayout>> title_;
    qreal title_height_ = 0;
    std::vector<Laid> laid_; // the title first, then the document's blocks
    PagePlan plan_;
    qsizetype next_ = 0;
    qint64 dealt_ = 0;
};

// Everything is laid out here, before the first page, since the plan needs all the heights. Fonts
// are measured against the painter's own device, so the heights are in the same units as the
// frame.
void DocumentContent::begin(QPainter& painter, const PageFrame& frame) {
    device_ = painter.device();
    frame_ = frame;
    QList<BlockHeights> heights;
    lay_out_title();
    // Slot 0 stands for the title and stays blank, as its lines are in title_. Block b of the
    // document is therefore laid_[b + 1], and the heights are appended in the same order, so that
    // a piece's block number indexes both.
    laid_.resize(document_.blocks().size() + 1);
    heights.append({{title_height_}, 0, 0, false});
    PrintDocument::Kind before = PrintDocument::Kind::Heading;
    for (qsizetype b = 0; b < document_.blocks().size(); ++b) {
        const PrintDocument::Block& block = document_.blocks()[b];
        BlockHeights h;
        lay_out(block, laid_[b + 1], h);
        // Gaps: wide before a heading, narrow under one.
        const bool under_heading = b > 0 && before == PrintDocument::Kind::Heading;
        // A caption is stored as a paragraph, so the block after it is not under a heading. A
        // table or picture then stands 2 points below its caption, against 4 under a heading and 8
        // elsewhere.
        const bool after_caption = b > 0 && document_.blocks()[b - 1].caption;
        switch (block.kind) {
        case PrintDocument::Kind::Heading:
            h.space_before = points(b == 0 ? 10 : 16);
            // Asks the plan not to leave a heading at the foot of a page without what it
            // introduces.
            h.keep_with_next = true;
            break;
        case PrintDocument::Kind::Paragraph:
            h.space_before = points(under_heading ? 3 : 5);
            h.keep_with_next = block.caption;
            break;
        case PrintDocument::Kind::Table:
        case PrintDocument::Kind::Picture:
            h.space_before = points(under_heading ? 4 : after_caption ? 2 : 8);
            break;
        }
        heights.append(h);
        before = block.kind;
    }
    // The pieces come back with tops counted from the top of the room; drawing adds frame_.top.
    plan_ = plan_pages(heights, frame_.room);
}

void DocumentContent::lay_out_title() {
    const QFont font = print_font(title_points, true);
    const QFont date_font = print_font(body_points);
    // The date keeps its width and 12 points of air on the title's first line. The title wraps
    // short of that on all its lines, so it never runs under the date.
    const qreal date_width =
        QFontMetricsF(date_font, device_).horizontalAdvance(document_.date()) + points(12);
    title_ = wrapped(document_.title(), font, device_, frame_.width - date_width);
    // The title, a rule under it and a gap.
    title_height_ = height_of(title_, font, device_) + points(6);
}

void DocumentContent::lay_out(const PrintDocument::Block& block, Laid& laid, BlockHeights& h) {
    switch (block.kind) {
    case PrintDocument::Kind::Heading: {
        const QFont font = print_font(heading_points, true);
        laid.text = wrapped(block.text, font, device_, frame_.width);
        // A heading is one part whatever its number of lines, so it cannot be cut between pages.
        h.parts = {height_of(laid.text, font, device_)};
        break;
    }
    case PrintDocument::Kind::Paragraph: {
        const QFont font = print_font(body_points);
        laid.text = wrapped(block.text, font, device_, frame_.width);
        const qreal spacing = QFontMetricsF(font, device_).lineSpacing();
        for (const auto& layout : laid.text) {
            // Each line is a part of its own, so a page may end between any two that the plan
            // chooses to part. h.parts and laid.lines grow together: part i is the line that
            // draw_piece looks up as lines[i].
            for (int i = 0; i < layout->lineCount(); ++i) {
                laid.lines.append({layout.get(), i});
                h.parts.append(std::max(layout->lineAt(i).height(), spacing));
            }
        }
        break;
    }
    case PrintDocument::Kind::Table:
        lay_out_table(block.table, laid.table);
        // The header's height is given apart from the rows because draw_table draws it again above
        // every piece of the table.
        h.header = laid.table.header_height;
        h.parts = laid.table.row_heights;
        // A table of 8 rows asks to stay whole, one of 9 may be cut. The header is not counted.
        h.keep_together = h.parts.size() <= short_table_rows;
        break;
    case PrintDocument::Kind::Picture: {
        // As wide as the text, lower where the page's room is too short for it.
        const qreal aspect = std::max<qreal>(block.picture.aspect, 0.01);
        qreal width = frame_.width;
        qreal height = width * aspect;
        // At most four fifths of the room. With a width of 480, a room of 700 and an aspect of
        // 1.5, the height of 720 is cut to 560 and the width follows to 373.3, keeping the
        // proportions.
        const qreal highest = frame_.room * 0.8;
        if (height > highest) {
            height = highest;
            width = height / aspect;
        }
        laid.picture = QSizeF(width, height);
        h.parts = {height};
        break;
    }
    }
}

void DocumentContent::lay_out_table(const PrintTable& t, TableLayout& laid) {
    const qreal pad_x = points(cell_padding_x);
    const qreal pad_y = points(cell_padding_y);
    laid.widths = column_widths(t, device_, frame_.width, pad_x);
    // Lays out one row and gives its height through `height`: the tallest cell, at least one line,
    // plus the padding above and below. A row of empty cells thus keeps the height of a line.
    auto lay_row = [&](const QStringList& cells, bool bold, qreal& height) {
        const QFont font = print_font(table_points, bold);
        std::vector<std::vector<std::unique_ptr<QTextLayout>>> out;
        qreal tallest = QFontMetricsF(font, device_).lineSpacing();
        for (qsizetype c = 0; c < laid.widths.size(); ++c) {
            const QString text = c < cells.size() ? cells[c] : QString();
            // Takes off 2 paddings where column_widths allowed 2.2, so a column at its natural
            // width has a fifth of a padding to spare against rounding.
            out.push_back(
                wrapped(text, font, device_, laid.widths[c] - 2 * pad_x, column_align(t, c)));
            tallest = std::max(tallest, height_of(out.back(), font, device_));
        }
        height = tallest + 2 * pad_y;
        return out;
    };
    if (!t.header.isEmpty()) {
        laid.header = lay_row(t.header, true, laid.header_height);
    }
    for (qsizetype r = 0; r < t.rows.size(); ++r) {
        qreal height = 0;
        laid.rows.push_back(lay_row(t.rows[r], r >= t.rows.size() - t.bold_last, height));
        laid.row_heights.append(height);
    }
}

// Must not be called once done() is true, as it takes the next page of the plan unchecked.
void DocumentContent::next_page(QPainter* painter) {
    const QList<PagePiece>& page = plan_[next_];
    ++next_;
    if (!page.isEmpty()) {
        // Block numbers start at 0 with the title, hence the 1. A block counts as dealt from the
        // page its first piece is on, so a long table at the end reaches total() before its last
        // page.
        dealt_ = page.constLast().block + 1;
    }
    // The page is already counted by now, so a page outside the chosen ranges is passed over
    // without shifting the ones after it.
    if (painter == nullptr) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    for (const PagePiece& piece : page) {
        // The title has no entry in the document's blocks, and draw_piece looks its block up at
        // `piece.block - 1`, so block 0 must not reach it.
        if (piece.block == 0) {
            draw_title(*painter, frame_.top + piece.top);
        } else {
            draw_piece(*painter, piece);
        }
    }
}

void DocumentContent::draw_title(QPainter& painter, qreal top) {
    painter.setPen(Qt::black);
    for (const auto& layout : title_) {
        layout->draw(&painter, QPointF(frame_.left, top));
    }
    // The date on the title's first baseline, at the right.
    const QFont date_font = print_font(body_points);
    painter.setFont(date_font);
    const qreal baseline = top + title_.front()->lineAt(0).ascent();
    const qreal date_width = QFontMetricsF(date_font, device_).horizontalAdvance(document_.date());
    painter.drawText(QPointF(frame_.left + frame_.width - date_width, baseline), document_.date());
    // Measured with the same bold font as in lay_out_title, so the rule falls within the height
    // reserved for the title.
    const qreal rule = top + height_of(title_, print_font(title_points, true), device_) + points(2);
    painter.setPen(QPen(Qt::black, points(0.8)));
    painter.drawLine(QPointF(frame_.left, rule), QPointF(frame_.left + frame_.width, rule));
}

void DocumentContent::draw_piece(QPainter& painter, const PagePiece& piece) {
    const PrintDocument::Block& block = document_.blocks()[piece.block - 1];
    const Laid& laid = laid_[piece.block];
    const qreal top = frame_.top + piece.top;
    painter.setPen(Qt::black);
    switch (block.kind) {
    case PrintDocument::Kind::Heading:
        for (const auto& layout : laid.text) {
            layout->draw(&painter, QPointF(frame_.left, top));
        }
        break;
    case PrintDocument::Kind::Paragraph: {
        qreal y = top;
        const qreal spacing = QFontMetricsF(print_font(body_points), device_).lineSpacing();
        for (qsizetype i = piece.first; i < piece.first + piece.count; ++i) {
            const auto [layout, index] = laid.lines[i];
            const QTextLine line = layout->lineAt(index);
            // line.y() is the line's place in the whole paragraph, and draw() adds it to the point
            // given. Taking it off puts the first line of a piece at the top of that piece even
            // when earlier lines went on the page before.
            line.draw(&painter, QPointF(frame_.left, y - line.y()));
            y += std::max(line.height(), spacing);
        }
        break;
    }
    case PrintDocument::Kind::Table:
        draw_table(painter, laid, piece);
        break;
    case PrintDocument::Kind::Picture: {
        // A picture narrowed to fit the height is centred between the margins.
        const QRectF target(frame_.left + (frame_.width - laid.picture.width()) / 2, top,
                            laid.picture.width(), laid.picture.height());
        if (block.picture.draw) {
            // The callback may change the pen, font or transform; restoring them keeps the pieces
            // after it unaffected.
            painter.save();
            block.picture.draw(painter, target);
            painter.restore();
        }
        break;
    }
    }
}

void DocumentContent::draw_table(QPainter& painter, const Laid& laid, const PagePiece& piece) {
    const TableLayout& t = laid.table;
    qreal y = frame_.top + piece.top;
    // Drawn for each piece, so a table that runs over several pages shows its header on all of
    // them.
    if (!t.header.empty()) {
        draw_row(painter, t, t.header, y, t.header_height, true);
        y += t.header_height;
    }
    for (qsizetype r = piece.first; r < piece.first + piece.count; ++r) {
        draw_row(painter, t, t.rows[r], y, t.row_heights[r], false);
        y += t.row_heights[r];
    }
}

void DocumentContent::draw_row(QPainter& painter, const TableLayout& t,
                               const std::vector<std::vector<std::unique_ptr<QTextLayout>>>& cells,
                               qreal top, qreal height, bool header) {
    const qreal pad_x = points(cell_padding_x);
    const qreal pad_y = points(cell_padding_y);
    qreal x = frame_.left;
    for (qsizetype c = 0; c < t.widths.size(); ++c) {
        // The fill goes first, then the border, then the text. A header cell's fill covers half of
        // the edge it shares with the cell on its left, and its own border draws that edge again.
        const QRectF cell(x, top, t.widths[c], height);
        if (header) {
            painter.fillRect(cell, header_fill);
        }
        painter.setPen(QPen(grid_colour, points(grid_points)));
        painter.drawRect(cell);
        painter.setPen(Qt::black);
        // A heading sits at the foot of its cell, over the column's figures.
        qreal text_height = 0;
        // The layouts carry their y within the cell, so the lowest bottom is the height of the
        // whole text, not of one paragraph.
        for (const auto& layout : cells[static_cast<std::size_t>(c)]) {
            const QRectF r = layout->boundingRect();
            text_height = std::max(text_height, r.bottom());
        }
        // What is left under the text moves above it: in a header 30 high with paddings of 2, a
        // text 12 high goes down by 14. Body cells stay at the top.
        const qreal dy = header ? height - 2 * pad_y - text_height : 0;
        for (const auto& layout : cells[static_cast<std::size_t>(c)]) {
            layout->draw(&painter, QPointF(x + pad_x, top + pad_y + dy));
        }
        x += t.widths[c];
    }
}

} // namespace

PrintDocument::PrintDocument(const QString& title, const QString& date)
    : title_(title), date_(date) {}

void PrintDocument::add_heading(const QString& text) {
    blocks_.append({Kind::Heading, text, {}, {}});
}

void PrintDocument::add_paragraph(const QString& text) {
    blocks_.append({Kind::Paragraph, text, {}, {}});
}

void PrintDocument::add_caption(const QString& text) {
    // The last value marks the paragraph as a caption: begin() keeps it with the block after it
    // and narrows the gap to a table or picture.
    blocks_.append({Kind::Paragraph, text, {}, {}, true});
}

void PrintDocument::add_table(const PrintTable& table) {
    blocks_.append({Kind::Table, {}, table, {}});
}

void PrintDocument::add_picture(const PrintPicture& picture) {
    blocks_.append({Kind::Picture, {}, {}, picture});
}

// Copies the texts as they stand, so later changes to the widget do not reach the printout.
// Columns and rows without a header item get their number, counted from 1, and a missing cell
// becomes an empty text.
PrintTable print_table_of(const QTableWidget& table, const QString& corner) {
    PrintTable t;
    // The row headings become a first column of their own, with `corner` above it; the header, the
    // alignments and each row must all gain it, or the columns would shift against each other.
    const bool row_heads = !table.verticalHeader()->isHidden();
    if (row_heads) {
        t.header.append(corner);
        t.align.append(Qt::AlignLeft);
    }
    for (int c = 0; c < table.columnCount(); ++c) {
        const QTableWidgetItem* head = table.horizontalHeaderItem(c);
        t.header.append(head != nullptr ? head->text() : QString::number(c + 1));
        // The cell in the first row speaks for its whole column; without one the column goes
        // right.
        const QTableWidgetItem* first = table.item(0, c);
        t.align.append(first != nullptr
                           ? Qt::Alignment(first->textAlignment() & Qt::AlignHorizontal_Mask)
                           : Qt::AlignRight);
    }
    int bold = 0;
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList row;
        if (row_heads) {
            const QTableWidgetItem* head = table.verticalHeaderItem(r);
            row.append(head != nullptr ? head->text() : QString::number(r + 1));
        }
        bool row_bold = table.columnCount() > 0;
        for (int c = 0; c < table.columnCount(); ++c) {
            const QTableWidgetItem* item = table.item(r, c);
            row.append(item != nullptr ? item->text() : QString());
            row_bold = row_bold && item != nullptr && item->font().bold();
        }
        // Counts only the bold rows that end the table, as any other row sets it back to 0: bold,
        // plain, bold, bold gives 2. A row with a missing cell counts as plain.
        bold = row_bold ? bold + 1 : 0;
        t.rows.append(row);
    }
    t.bold_last = bold;
    return t;
}

// The chart is held by reference and drawn only when its page is, so it must live until the
// printing is over and prints as it is at that moment.
PrintPicture print_picture_of(ChartView& chart, qreal aspect) {
    return {aspect, [&chart](QPainter& painter, const QRectF& target) {
                chart.draw_for_print(painter, target, print_font(chart_points));
            }};
}

PrintEnd print_document(QPagedPaintDevice& device, const PrintDocument& document, QWidget* parent,
                        const PrintTexts& texts) {
    // Lives for this call only, which is enough as print_pages returns once the job has ended.
    DocumentContent content(document);
    return print_pages(device, content, print_font(body_points), parent, texts);
}
