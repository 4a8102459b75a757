// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_chart.h"

#include "numbers.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

CodeChart::CodeChart(QWidget* parent) : ChartView(parent) {
    set_axis_titles(QStringLiteral("Код выбытия"), QStringLiteral("Выбыло, человек"));
    set_empty_text(QStringLiteral("Нет записей"));
}

void CodeChart::set_bars(const QStringList& codes, const QList<double>& persons) {
    bars_ = persons;
    set_categories(codes);
    double low = 0;
    double high = 0;
    for (const double v : persons) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // Room above the highest bar (and below the lowest) for its number; the bars stand on zero.
    const double room = (high - low) * 0.08;
    set_value_range(low < 0 ? low - room : low, high > 0 ? high + room : high, ScaleEnds::bars);
}

void CodeChart::draw_data(QPainter& painter) {
    // The number of persons above each bar.
    QStringList labels;
    for (const double v : bars_) {
        labels.append(QString::number(static_cast<long long>(v)));
    }
    draw_bars(painter, bars_, labels, palette().color(QPalette::Highlight));
}
