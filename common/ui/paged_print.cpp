// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/paged_print.h"

#include "print_lines.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QRawFont>
#include <QScreen>
#include <QTextLayout>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

// The resolution Qt's text document measures its margins and tab stops in: the screen's.
QPointF source_dpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || QCoreApplication::testAttribute(Qt::AA_Use96Dpi)) {
        return {96, 96};
    }
    return {static_cast<qreal>(qRound(screen->logicalDotsPerInchX())),
            static_cast<qreal>(qRound(screen->logicalDotsPerInchY()))};
}

// QTextOption's default tab distance, in pixels of the screen.
constexpr qreal unscaled_tab_stop = 80;

PageFrame frame_of(QPagedPaintDevice& device, const QFont& font) {
    const QPointF dpi = source_dpi();
    const qreal scale_x = device.logicalDpiX() / dpi.x();
    const qreal scale_y = device.logicalDpiY() / dpi.y();
    // 2 cm in whole pixels of the screen, then scaled to the device.
    const int margin_x = int((2 / 2.54) * dpi.x());
    const int margin_y = int((2 / 2.54) * dpi.y());

    // The document layout scales every margin by the vertical resolution, to whole pixels.
    PageFrame f;
    f.left = qRound(margin_x * scale_y);
    f.top = qRound(margin_y * scale_y);
    f.width = device.width() - 2 * f.left;
    f.room = device.height() - 2 * f.top;
    const int dpi_y = device.logicalDpiY();
    f.number_at = QPointF(device.width() - margin_x * scale_x,
                          device.height() - margin_y * scale_y +
                              QFontMetrics(font, &device).ascent() + 5 * dpi_y / 72.0);
    return f;
}

// Where the lines of a plain text go on a page, in the device's units.
struct PageGeometry {
    qreal left = 0;
    qreal top = 0;
    qreal text_width = 0;
    qreal line_height = 0;
    qreal ascent = 0;
    qreal tab_stop = 0;
    qreal room = 0; // between the top and bottom margins
};

PageGeometry geometry_of(QPaintDevice& device, const QFont& font, const PageFrame& frame) {
    PageGeometry g;
    g.left = frame.left;
    g.top = frame.top;
    g.text_width = frame.width;
    g.room = frame.room;
    g.tab_stop = unscaled_tab_stop * (device.logicalDpiY() / source_dpi().y());

    QTextLayout sample(QStringLiteral("0"), font, &device);
    sample.beginLayout();
    QTextLine line = sample.createLine();
    line.setLeadingIncluded(true);
    sample.endLayout();
    g.line_height = line.height();
    g.ascent = line.ascent();
    return g;
}

// Each character's advance in the print font on the device and whether the font itself has
// it (else Qt draws it from another font, whose line may be taller), measured once.
class Glyphs {
public:
    Glyphs(const QFont& font, QPaintDevice& device)
        : metrics_(font, &device), own_(QRawFont::fromFont(font)), bmp_(0x10000) {}

    qreal advance(char32_t c) { return of(c).advance; }
    bool in_font(char32_t c) { return of(c).in_font; }

private:
    struct Glyph {
        bool measured = false;
        bool in_font = false;
        qreal advance = 0;
    };

    Glyph& of(char32_t c) {
        Glyph& g = c < bmp_.size() ? bmp_[c] : others_[c];
        if (!g.measured) {
            // QFontMetrics::inFont counts the fallback fonts too; the raw font is the font's own.
            g = {true, own_.supportsCharacter(c),
                 metrics_.horizontalAdvance(QString::fromUcs4(&c, 1))};
        }
        return g;
    }

    QFontMetricsF metrics_;
    QRawFont own_;
    std::vector<Glyph> bmp_;
    QHash<char32_t, Glyph> others_;
};

// A line that the print font draws alone at its own line height, one cheap drawText; any
// other (a tab, a character from another font) is laid out as Qt's document lays it out.
bool is_plain(QStringView line, Glyphs& glyphs) {
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c.unicode() < 0x80 && c != QChar('\t')) {
            continue;
        }
        if (c.isSurrogate() || c == QChar('\t') || !glyphs.in_font(c.unicode())) {
            return false;
        }
    }
    return true;
}

// A text layout as Qt's document makes one for a line of the text on the page.
void lay_out(QTextLayout& layout, qreal width, QTextOption::WrapMode wrap) {
    // A text layout of its own scales the tab distance to the device itself.
    QTextOption option;
    option.setTabStopDistance(unscaled_tab_stop);
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLeadingIncluded(true);
        l.setLineWidth(width);
    }
    layout.endLayout();
}

// The printed lines of one line of the text. A plain line is cut by characters' advances
// alone; any other is laid out by Qt, whose lines grow with the tallest font they use.
QList<PrintedLine> wrap_for_print(QStringView line, const PageGeometry& g, const QFont& font,
                                  QPaintDevice& device, Glyphs& glyphs) {
    QList<PrintedLine> out;
    if (is_plain(line, glyphs)) {
        const LineMeasure measure{g.text_width, g.tab_stop,
                                  [&glyphs](char32_t c) { return glyphs.advance(c); }};
        for (const QStringView piece : wrap_line(line, measure)) {
            out.append({piece, g.line_height, g.ascent});
        }
        return out;
    }
    QTextLayout layout(line.toString(), font, &device);
    lay_out(layout, g.text_width, QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine l = layout.lineAt(i);
        out.append({line.sliced(l.textStart(), l.textLength()), l.height(), l.ascent()});
    }
    return out;
}

void draw_page(QPainter& painter, const QList<PrintedLine>& lines, const PageGeometry& g,
               const QFont& font, Glyphs& glyphs) {
    qreal y = g.top;
    for (const PrintedLine& line : lines) {
        if (!is_plain(line.text, glyphs)) {
            QTextLayout layout(line.text.toString(), font, painter.device());
            lay_out(layout, g.text_width, QTextOption::NoWrap);
            // On the baseline of the whole line it came from.
            layout.draw(&painter, QPointF(g.left, y + line.ascent - layout.lineAt(0).ascent()));
        } else if (!line.text.isEmpty()) {
            painter.drawText(QPointF(g.left, y + line.ascent), line.text.toString());
        }
        y += line.height;
    }
}

// A plain text, its lines wrapped and dealt out onto the pages as they are asked for.
class TextContent : public PagedContent {
public:
    TextContent(QStringView text, const QFont& font) : text_(text), font_(font) {}

    void begin(QPainter& painter, const PageFrame& frame) override {
        QPaintDevice& device = *painter.device();
        g_ = geometry_of(device, font_, frame);
        glyphs_.emplace(font_, device);
        cutter_.emplace(
            text_,
            [this, &device](QStringView line) {
                return wrap_for_print(line, g_, font_, device, *glyphs_);
            },
            g_.room);
    }
    bool done() const override { return cutter_->done(); }
    void next_page(QPainter* painter) override {
        const QList<PrintedLine> lines = cutter_->next_page();
        if (painter != nullptr) {
            draw_page(*painter, lines, g_, font_, *glyphs_);
        }
    }
    // The bar counts characters of the text dealt out onto pages.
    qint64 dealt() const override { return cutter_->consumed(); }
    qint64 total() const override { return text_.size(); }

private:
    QStringView text_;
    QFont font_;
    PageGeometry g_;
    std::optional<Glyphs> glyphs_;
    std::optional<PageCutter> cutter_;
};

} // namespace

PrintEnd print_pages(QPagedPaintDevice& device, PagedContent& content, const QFont& font,
                     QWidget* parent, const PrintTexts& texts) {
    // A device without margins gets the 2 mm that Qt's document printing gives it.
    const QMarginsF margins = device.pageLayout().margins(QPageLayout::Millimeter);
    if (margins.isNull()) {
        device.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    }
    auto* printer = dynamic_cast<QPrinter*>(&device);
    QPainter painter(&device);
    if (!painter.isActive()) {
        return PrintEnd::Failed;
    }
    painter.setFont(font);
    painter.setPen(Qt::black);
    const PageFrame frame = frame_of(device, font);
    content.begin(painter, frame);

    const qint64 total = std::max<qint64>(content.total(), 1);
    // The bar counts in steps that an int holds.
    const qint64 step = total / INT_MAX + 1;
    QProgressDialog progress(texts.label, QStringLiteral("Отмена"), 0,
                             static_cast<int>(total / step), parent);
    progress.setWindowTitle(texts.title);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0);

    const QPageRanges ranges = device.pageRanges();
    const int last_page = ranges.isEmpty() ? std::numeric_limits<int>::max() : ranges.lastPage();
    bool drawn_any = false;
    for (int number = 1; !content.done() && number <= last_page; ++number) {
        if (ranges.isEmpty() || ranges.contains(number)) {
            if (drawn_any && !device.newPage()) {
                return PrintEnd::Failed;
            }
            painter.save();
            content.next_page(&painter);
            painter.restore();
            const QString page = QString::number(number);
            painter.drawText(
                qRound(frame.number_at.x() - painter.fontMetrics().horizontalAdvance(page)),
                qRound(frame.number_at.y()), page);
            drawn_any = true;
        } else {
            content.next_page(nullptr);
        }
        progress.setValue(static_cast<int>(std::min(content.dealt(), total) / step));
        // Until the dialog shows, the window is repainted but takes no input: nothing may
        // start another job over this one.
        QCoreApplication::processEvents(progress.isVisible() ? QEventLoop::AllEvents
                                                             : QEventLoop::ExcludeUserInputEvents);
        if (progress.wasCanceled()) {
            if (printer != nullptr && !printer->abort() &&
                printer->outputFormat() == QPrinter::PdfFormat &&
                !printer->outputFileName().isEmpty()) {
                // Qt's PDF printer cannot abort: what it wrote so far goes.
                painter.end();
                QFile::remove(printer->outputFileName());
            }
            return PrintEnd::Cancelled;
        }
    }
    return PrintEnd::Done;
}

PrintEnd print_text(QPagedPaintDevice& device, QStringView text, const QFont& font, QWidget* parent,
                    const PrintTexts& texts) {
    TextContent content(text, font);
    return print_pages(device, content, font, parent, texts);
}

std::optional<FileError> save_pdf_file(const QString& path, const QString& title,
                                       const QString& creator, const PrintJob& job) {
    PrintEnd end = PrintEnd::Done;
    std::optional<FileError> error = save_file_streamed(path, [&](QIODevice& out) {
        QPdfWriter writer(&out);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        writer.setTitle(title);
        writer.setCreator(creator);
        end = job(writer);
        return end == PrintEnd::Done;
    });
    if (end == PrintEnd::Cancelled) {
        return std::nullopt;
    }
    if (end == PrintEnd::Failed && !error) {
        return FileError{FileOp::Write, path, QStringLiteral("PDF не создан.")};
    }
    return error;
}

PrintEnd print_on_printer(QWidget* parent, const QString& doc_name, const PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(doc_name);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    if (dialog.exec() != QDialog::Accepted) {
        return PrintEnd::Cancelled;
    }
    const PrintEnd end = job(printer);
    return printer.printerState() == QPrinter::Error ? PrintEnd::Failed : end;
}
