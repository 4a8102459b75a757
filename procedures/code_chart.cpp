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
        // The number above a bar (below one that goes down), where it fits.
        const QString label = QString::number(static_cast<long long>(bars_[i]));
        if (fm.horizontalAdvance(label) <= slot_width()) {
            painter.setPen(text);
            const double y = bars_[i] >= 0 ? bar.top() - fm.height() : bar.bottom();
            painter.drawText(QRectF(x - slot_width() / 2, y, slot_width(), fm.height()),
                             Qt::AlignCenter, label);
        }
    }
}
