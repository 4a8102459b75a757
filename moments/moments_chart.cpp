// SPDX-License-Identifier: GPL-3.0-or-later
#include "moments_chart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

// Plots the values of two columns against their row numbers, with a dashed line at each mean and a
// translucent band of one deviation to either side. set_columns keeps copies of both columns and
// fixes the categories and the value range. draw_data then paints X first and Y over it from those
// copies. Positions come from x_of and y_of, so whatever draw_column paints has to be covered by
// the range that set_columns worked out.
MomentsChart::MomentsChart(QWidget* parent) : ChartView(parent) {
    set_axis_titles(QStringLiteral("Номер строки"), QStringLiteral("Значение"));
    set_empty_text(QStringLiteral("Нет строк"));
    // The legend swatches carry the alpha of 45 that draw_column gives the bands; change the two
    // together.
    QColor x_band = x_colour();
    x_band.setAlpha(45);
    QColor y_band = y_colour();
    y_band.setAlpha(45);
    set_legend({{QStringLiteral("X"), x_colour(), false},
                {QStringLiteral("Y"), y_colour(), false},
                {QStringLiteral("X̄ ± σ"), x_band, true},
                {QStringLiteral("Ȳ ± σ"), y_band, true}});
}

void MomentsChart::set_columns(const Column& x, const Column& y) {
    x_ = x;
    y_ = y;
    QStringList rows;
    double low = INFINITY;
    double high = -INFINITY;
    // Only finite numbers may widen the range: a single infinity would leave no usable scale for
    // the other points.
    auto take = [&](double v) {
        if (std::isfinite(v)) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    };
    for (const Column* c : {&x_, &y_}) {
        for (const double v : c->values) {
            take(v);
        }
        // Both edges of the band count as well, since a mean of 5 with a deviation of 3 reaches 8
        // even if no value does.
        if (c->mean && c->deviation) {
            take(*c->mean - *c->deviation);
            take(*c->mean + *c->deviation);
        }
    }
    // The labels are counted from x alone, so both columns need one entry per row, with a left-out
    // row kept as a NaN.
    for (int i = 1; i <= x_.values.size(); ++i) {
        rows.append(QString::number(i));
    }
    set_categories(rows);
    // With no finite value low stays above high and the range is left as it was. Otherwise zero is
    // always taken in: values from 3 to 7 give 0 to 7.
    if (low <= high) {
        set_value_range(std::min(low, 0.0), std::max(high, 0.0));
    }
}

void MomentsChart::draw_data(QPainter& painter) {
    draw_column(painter, x_, on_base(x_colour()));
    draw_column(painter, y_, on_base(y_colour()));
}

void MomentsChart::draw_column(QPainter& painter, const Column& column, const QColor& colour) {
    const QRectF plot = plot_area();
    if (column.mean && std::isfinite(*column.mean)) {
        if (column.deviation && std::isfinite(*column.deviation)) {
            QColor band = colour;
            band.setAlpha(45);
            const double top = y_of(*column.mean + *column.deviation);
            const double bottom = y_of(*column.mean - *column.deviation);
            painter.fillRect(QRectF(plot.left(), top, plot.width(), bottom - top), band);
        }
        painter.setPen(QPen(colour, 1.5, Qt::DashLine));
        const double y = y_of(*column.mean);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    QPainterPath path;
    bool started = false;
    QList<QPointF> points;
    QList<double> radii;
    const double largest =
        column.frequencies.isEmpty()
            ? 0
            : *std::max_element(column.frequencies.begin(), column.frequencies.end());
    for (int i = 0; i < column.values.size(); ++i) {
        const double v = column.values[i];
        if (!std::isfinite(v)) {
            // The next finite value starts a new stretch with moveTo, so the line doesn't bridge
            // the missing row.
            started = false;
            continue;
        }
        const QPointF p(x_of(i), y_of(v));
        if (started) {
            path.lineTo(p);
        } else {
            path.moveTo(p);
            started = true;
        }
        points.append(p);
        // The area of a point follows its frequency.
        const double f = i < column.frequencies.size() ? column.frequencies[i] : 0;
        // The square root makes the area, not the radius, follow the frequency: with a largest of
        // 4, a frequency of 1 gives radius 5 and 4 gives 8. The base of 2 keeps a point of
        // frequency 0 visible; without frequencies each radius is 3.
        radii.append(largest > 0 ? 2 + 6 * std::sqrt(std::max(f, 0.0) / largest) : 3);
    }
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setBrush(colour);
    for (int i = 0; i < points.size(); ++i) {
        painter.drawEllipse(points[i], radii[i], radii[i]);
    }
    painter.setBrush(Qt::NoBrush);
}
