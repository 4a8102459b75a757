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
    // Each group's share above its bar; a share that has no meaning («—») is not written.
    QStringList labels;
    for (int i = 0; i < bars_.size(); ++i) {
        const QString share = shares_.value(i);
        labels.append(share == QStringLiteral("—") ? QString() : share + QStringLiteral(" %"));
    }
    draw_bars(painter, bars_, labels, palette().color(QPalette::Highlight));
}
