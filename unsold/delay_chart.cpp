// SPDX-License-Identifier: GPL-3.0-or-later
#include "delay_chart.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

DelayChart::DelayChart(QWidget* parent) : ChartView(parent) {
    set_axis_titles(QStringLiteral("Просрочка"), QStringLiteral("Стоимость"));
    set_empty_text(QStringLiteral("Нет нереализованной продукции"));
}

void DelayChart::set_bars(const QStringList& groups, const QList<double>& values,
                          const QStringList& shares) {
    bars_ = values;
    shares_ = shares;
    set_categories(groups);
    double low = 0;
    double high = 0;
    for (const double v : values) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    if (low == high) {
        high = 1; // an axis for groups that are all empty
    }
    // Room above the highest bar (and below the lowest) for its share.
    const double room = (high - low) * 0.1;
    set_value_range(low < 0 ? low - room : low, high > 0 ? high + room : high, ScaleEnds::bars);
}

void DelayChart::draw_data(QPainter& painter) {
    const QColor fill = palette().color(QPalette::Highlight);
    const QColor text = palette().color(QPalette::Text);
    const QFontMetrics fm(font());
    const double width = slot_width() * 0.6;
    const double zero = y_of(0);
    for (int i = 0; i < bars_.size(); ++i) {
        const double x = x_of(i);
        const double top = y_of(bars_[i]);
        const QRectF bar(x - width / 2, std::min(top, zero), width, std::abs(zero - top));
        painter.fillRect(bar, fill);
        painter.setPen(fill.darker(130));
        painter.drawRect(bar);
        const QString label = shares_.value(i) + QStringLiteral(" %");
        if (shares_.value(i) != QStringLiteral("—") &&
            fm.horizontalAdvance(label) <= slot_width()) {
            painter.setPen(text);
            const double y = bars_[i] >= 0 ? bar.top() - fm.height() : bar.bottom();
            painter.drawText(QRectF(x - slot_width() / 2, y, slot_width(), fm.height()),
                             Qt::AlignCenter, label);
        }
    }
}
