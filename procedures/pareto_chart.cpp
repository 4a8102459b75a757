// SPDX-License-Identifier: GPL-3.0-or-later
#include "pareto_chart.h"

#include "numbers.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

// Turns a register's ABC structure into Pareto chart data and paints it. set_structure fills three
// parallel lists (share, running share, group) and hands the captions, value range and legend to
// ChartView; draw_data later walks the lists by index, using the base's x_of and y_of to place
// things. Bars, line and legend take their colours from bar_colour and line_colour or from the
// same palette roles, so a colour changed in one place has to be matched in the others.
ParetoChart::ParetoChart(QWidget* parent) : ChartView(parent) {
    set_axis_titles(QStringLiteral("Код выбытия"), QStringLiteral("Доля, %"));
    set_empty_text(QStringLiteral("Нет записей"));
}

void ParetoChart::set_structure(const CodeStructure& structure, const QLocale& locale) {
    bars_.clear();
    line_.clear();
    groups_.clear();
    QStringList codes;
    // Picks only the text for an empty plot: no records, or a total of 0. Which lines get drawn is
    // decided line by line below.
    const bool shares = structure.note != ShareNote::ZeroTotal;
    set_empty_text(shares ? QStringLiteral("Нет записей")
                          : QStringLiteral("Доли не определены: сумма выбывших равна 0"));
    double low = 0;
    double high = 100;
    for (const AbcLine& line : structure.lines) {
        // A line lacking either value is left out of all the lists, so index i means the same code
        // in the captions, bars, running share and groups.
        if (!line.share || !line.cumulative) {
            continue;
        }
        codes.append(plain_double(line.code, locale));
        bars_.append(*line.share);
        line_.append(*line.cumulative);
        groups_.append(line.group);
        // The range starts as 0 to 100 and only widens. Shares of 120 and -20, for instance, would
        // stretch it to -20 to 120, keeping a negative bar within the scale.
        low = std::min({low, *line.share, *line.cumulative});
        high = std::max({high, *line.share, *line.cumulative});
    }
    set_categories(codes);
    set_value_range(low, high, ScaleEnds::bars);
    const QColor highlight = palette().color(QPalette::Highlight);
    // The group colours are explained only for a structure without a note; otherwise one key in
    // the highlight colour stands for the bars, the colour bar_colour gives a bar without a group.
    if (structure.note == ShareNote::None) {
        set_legend({{QStringLiteral("Группа A"), bar_colour(0), true},
                    {QStringLiteral("Группа B"), highlight.lighter(150), true},
                    {QStringLiteral("Группа C"), palette().color(QPalette::Mid), true},
                    {QStringLiteral("Накопленная доля"), line_colour(), false}});
    } else {
        set_legend({{QStringLiteral("Доля"), highlight, true},
                    {QStringLiteral("Накопленная доля"), line_colour(), false}});
    }
}

QColor ParetoChart::bar_colour(int index) const {
    const QColor highlight = palette().color(QPalette::Highlight);
    if (index >= groups_.size() || !groups_[index]) {
        return highlight;
    }
    switch (*groups_[index]) {
    case AbcGroup::A:
        return highlight;
    case AbcGroup::B:
        return highlight.lighter(150);
    case AbcGroup::C:
        break;
    }
    return palette().color(QPalette::Mid);
}

QColor ParetoChart::line_colour() const {
    return on_base(QColor(192, 57, 43));
}

void ParetoChart::draw_data(QPainter& painter) {
    const double width = slot_width() * 0.7;
    const double zero = y_of(0);
    for (int i = 0; i < bars_.size(); ++i) {
        const double x = x_of(i);
        const double top = y_of(bars_[i]);
        // The rectangle starts at the higher of the bar's end and the zero line, so a negative
        // share hangs below zero with a positive height.
        const QRectF bar(x - width / 2, std::min(top, zero), width, std::abs(zero - top));
        const QColor fill = bar_colour(i);
        painter.fillRect(bar, fill);
        painter.setPen(fill.darker(130));
        painter.drawRect(bar);
    }
    // The bounds of the groups, across the plot, where there are groups.
    if (!groups_.isEmpty() && groups_.front()) {
        // Only the first bar's group is tested, so the bounds are drawn for the whole chart or not
        // at all.
        QColor bound = palette().color(QPalette::Text);
        bound.setAlpha(140);
        painter.setPen(QPen(bound, 1, Qt::DashLine));
        for (const double share : {80.0, 95.0}) {
            const double y = y_of(share);
            painter.drawLine(QPointF(plot_area().left(), y), QPointF(plot_area().right(), y));
        }
    }
    // The running share, one point above the middle of each bar.
    if (line_.isEmpty()) {
        return;
    }
    QPainterPath path;
    for (int i = 0; i < line_.size(); ++i) {
        const QPointF point(x_of(i), y_of(line_[i]));
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    // The points at 100 % lie on the plot's edge: drawn whole, over the frame.
    painter.setClipping(false);
    painter.setPen(QPen(line_colour(), 2));
    // Without this a brush left in the painter would fill the area under the running line.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setBrush(line_colour());
    // With a single code the path has no segment to draw, and this dot is all that shows of the
    // line.
    for (int i = 0; i < line_.size(); ++i) {
        painter.drawEllipse(QPointF(x_of(i), y_of(line_[i])), 3, 3);
    }
}
