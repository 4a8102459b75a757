// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_view.h"

#include "numbers.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

// Lays out and paints the chart's frame around data that a subclass draws. The setters only store
// a value and ask for a repaint; the layout is worked out in draw_chart, reached from paintEvent
// for the screen and from draw_for_print for a page. It sets plot_ from the font and the tick
// labels, and the coordinate helpers and drawing methods read plot_, so their results hold only
// once that is done. The frame is painted first, then the data over it, then the legend.
ChartView::ChartView(QWidget* parent) : QWidget(parent), scale_(chart_scale(0, 1)) {
    setAutoFillBackground(false);
}

void ChartView::set_axis_titles(const QString& category_title, const QString& value_title) {
    category_title_ = category_title;
    value_title_ = value_title;
    update();
}

void ChartView::set_categories(const QStringList& labels) {
    categories_ = labels;
    update();
}

void ChartView::set_value_range(double low, double high, ScaleEnds ends) {
    scale_ = chart_scale(low, high, ends);
    update();
}

void ChartView::set_legend(const QList<LegendEntry>& entries) {
    legend_ = entries;
    update();
}

void ChartView::set_empty_text(const QString& text) {
    empty_text_ = text;
    update();
}

void ChartView::set_locale_for_numbers(const QLocale& locale) {
    locale_ = locale;
    update();
}

QColor ChartView::on_base(const QColor& colour) const {
    // Lightness runs from 0 to 255, so 128 parts light backgrounds from dark ones. The alpha is
    // set again from the original, so that a translucent colour stays as translucent.
    if (palette().color(QPalette::Base).lightness() >= 128) {
        return colour;
    }
    QColor light = colour.lighter(170);
    light.setAlpha(colour.alpha());
    return light;
}

double ChartView::y_of(double value) const {
    const double span = scale_.high - scale_.low;
    // Pixels count downwards, so the value is measured up from the bottom edge: on a scale of 0 to
    // 10 with the plot from y 20 to 220, 2.5 gives 220 - 0.25 * 200 = 170. The scale's ends must
    // differ, and a value beyond them lands outside the plot.
    return plot_.bottom() - (value - scale_.low) / span * plot_.height();
}

double ChartView::slot_width() const {
    // Without categories the whole width is one slot, which avoids dividing by zero.
    return categories_.isEmpty() ? plot_.width() : plot_.width() / categories_.size();
}

double ChartView::x_of(int category) const {
    // Categories count from 0: with slots 50 wide and the plot starting at 60, category 1 is
    // centred at 60 + 1.5 * 50 = 135.
    return plot_.left() + (category + 0.5) * slot_width();
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    draw_chart(painter, size());
}

void ChartView::draw_chart(QPainter& painter, const QSizeF& size) {
    const QRectF area(QPointF(0, 0), size);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, palette().color(QPalette::Base));
    const QFontMetrics fm(font());
    if (categories_.isEmpty()) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(area, Qt::AlignCenter, empty_text_);
        return;
    }
    int label_width = 0;
    for (const double tick : scale_.ticks) {
        label_width = std::max(label_width, fm.horizontalAdvance(plain_double(tick, locale_)));
    }
    const int line = fm.height();
    // Room on the left for the value title (turned) and the tick labels, at the bottom for the
    // category labels and title, at the top for the legend.
    plot_ = QRectF(line * 1.5 + label_width + 6, line * 2.0, 0, 0);
    // setRight and setBottom move one edge and keep the opposite one, which gives the empty
    // rectangle its size. With a line height of 16 and tick labels 30 wide, a 420 by 300 widget
    // gets a plot from (60, 32) to (404, 252).
    plot_.setRight(size.width() - line);
    plot_.setBottom(size.height() - line * 3.0);
    // In a very small area the margins can even make the size negative; only the background is
    // painted then.
    if (plot_.width() < 10 || plot_.height() < 10) {
        return;
    }
    draw_frame(painter);
    painter.save();
    // The extra pixel on each side keeps data drawn along the border from being cut. The clip must
    // be lifted before the legend, which lies above the plot.
    painter.setClipRect(plot_.adjusted(-1, -1, 1, 1));
    draw_data(painter);
    painter.restore();
    draw_legend(painter);
}

void ChartView::draw_for_print(QPainter& painter, const QRectF& target, const QFont& font) {
    // The paint code measures its texts in the widget's font and pixels: for the printout the
    // widget takes the print font in whole pixels, which the painter on the page draws at the
    // same size, and black on white; both are given back afterwards.
    const bool own_font = testAttribute(Qt::WA_SetFont);
    const bool own_palette = testAttribute(Qt::WA_SetPalette);
    const QFont screen_font = this->font();
    const QPalette screen_palette = palette();
    QFont print_font = font;
    // Points become pixels of the widget's screen: 9 points at 96 dpi are 9 * 96 / 72 = 12 pixels.
    print_font.setPixelSize(std::max(1, qRound(font.pointSizeF() * logicalDpiY() / 72.0)));
    QPalette paper;
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    paper.setColor(QPalette::WindowText, Qt::black);
    // draw_chart overwrites plot_ with the page's layout, so the screen's is kept to be put back
    // at the end.
    const QRectF screen_plot = plot_;
    setFont(print_font);
    setPalette(paper);

    // One pixel of the widget's is one of its screen's, at the page's size.
    const qreal scale = painter.device()->logicalDpiX() / static_cast<qreal>(logicalDpiX());
    painter.save();
    // The move comes before the scaling because the target's corner is in page units. With a 600
    // dpi page and a 96 dpi screen the scale is 6.25, so a target 2500 wide is laid out as 400
    // pixels.
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.setFont(print_font);
    painter.setClipRect(QRectF(QPointF(0, 0), target.size() / scale));
    draw_chart(painter, target.size() / scale);
    painter.restore();

    // A font or palette that was only inherited is reset with an empty one, so that the widget
    // goes on following its parent and the application.
    setFont(own_font ? screen_font : QFont());
    setPalette(own_palette ? screen_palette : QPalette());
    plot_ = screen_plot;
}

void ChartView::draw_frame(QPainter& painter) {
    const QColor text = palette().color(QPalette::Text);
    QColor grid = palette().color(QPalette::Mid);
    grid.setAlpha(110);
    const QFontMetrics fm(font());
    for (const double tick : scale_.ticks) {
        const double y = y_of(tick);
        painter.setPen(QPen(grid, 1, tick == 0 ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(QPointF(plot_.left(), y), QPointF(plot_.right(), y));
        painter.setPen(text);
        const QString label = plain_double(tick, locale_);
        painter.drawText(QRectF(0, y - fm.height() / 2.0, plot_.left() - 4, fm.height()),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }
    painter.setPen(text);
    painter.drawRect(plot_);

    // Category labels; with many categories only every so many are written.
    int widest = 1;
    for (const QString& c : categories_) {
        widest = std::max(widest, fm.horizontalAdvance(c));
    }
    // With labels up to 54 wide and slots of 25, 60 / 25 is cut to 2 and every third label is
    // written; where a slot is wider than the label and its gap, each one is.
    const int every = std::max(1, static_cast<int>((widest + 6) / std::max(1.0, slot_width())) + 1);
    for (int i = 0; i < categories_.size(); ++i) {
        if (i % every != 0) {
            continue;
        }
        const double x = x_of(i);
        painter.drawLine(QPointF(x, plot_.bottom()), QPointF(x, plot_.bottom() + 3));
        painter.drawText(QRectF(x - 40, plot_.bottom() + 3, 80, fm.height()), Qt::AlignHCenter,
                         categories_[i]);
    }
    painter.drawText(
        QRectF(plot_.left(), plot_.bottom() + fm.height() + 4, plot_.width(), fm.height()),
        Qt::AlignHCenter, category_title_);
    painter.save();
    // After the quarter turn x runs up the widget, so a box from minus half to plus half the
    // plot's height centres the title beside it.
    painter.translate(2, plot_.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot_.height() / 2, 0, plot_.height(), fm.height()),
                     Qt::AlignHCenter | Qt::AlignTop, value_title_);
    painter.restore();
}

void ChartView::draw_legend(QPainter& painter) {
    const QFontMetrics fm(font());
    double x = plot_.left();
    const double y = fm.height() * 0.5;
    for (const LegendEntry& entry : legend_) {
        const QRectF mark(x, y + fm.height() / 2.0 - 5, 18, 10);
        const QColor colour = on_base(entry.colour);
        if (entry.band) {
            painter.fillRect(mark, colour);
        } else {
            painter.setPen(QPen(colour, 2));
            painter.drawLine(QPointF(mark.left(), mark.center().y()),
                             QPointF(mark.right(), mark.center().y()));
        }
        painter.setPen(palette().color(QPalette::Text));
        const double text_width = fm.horizontalAdvance(entry.text);
        painter.drawText(QRectF(mark.right() + 4, y, text_width + 2, fm.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, entry.text);
        x = mark.right() + 4 + text_width + 14;
    }
}

// The fill is used as given, while the legend passes its colours through on_base; a caller that
// wants the two to match does the same.
void ChartView::draw_bars(QPainter& painter, const QList<double>& values, const QStringList& labels,
                          const QColor& fill) const {
    const QColor text = palette().color(QPalette::Text);
    const QFontMetrics fm(font());
    const double width = slot_width() * 0.6;
    const double zero = y_of(0);
    for (int i = 0; i < values.size(); ++i) {
        const double x = x_of(i);
        const double top = y_of(values[i]);
        // Taking the upper of the two edges and the absolute distance keeps the height positive
        // for values below zero too.
        const QRectF bar(x - width / 2, std::min(top, zero), width, std::abs(zero - top));
        painter.fillRect(bar, fill);
        painter.setPen(fill.darker(130));
        painter.drawRect(bar);
        // value() gives an empty text past the list's end, so there may be fewer labels than
        // values.
        const QString label = labels.value(i);
        if (!label.isEmpty() && fm.horizontalAdvance(label) <= slot_width()) {
            painter.setPen(text);
            const double y = values[i] >= 0 ? bar.top() - fm.height() : bar.bottom();
            painter.drawText(QRectF(x - slot_width() / 2, y, slot_width(), fm.height()),
                             Qt::AlignCenter, label);
        }
    }
}
