// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/chart_view.h"

#include <QList>

#include <optional>

// The chart of the moments summary: the X and the Y values by row, each column's mean as a
// dashed line and the band of ± one standard deviation around it. With frequencies each point
// grows with its row's frequency, and a row left out (a value that is not a number) is a gap.
class MomentsChart : public ChartView {
    Q_OBJECT

public:
    struct Column {
        QList<double> values;
        QList<double> frequencies; // empty: every point drawn alike
        std::optional<double> mean;
        std::optional<double> deviation;
    };

    explicit MomentsChart(QWidget* parent = nullptr);

    void set_columns(const Column& x, const Column& y);

    // The series colours: X red and Y blue, as the window's X and Y columns are (drawn lighter
    // on a dark background).
    static QColor x_colour() { return {200, 40, 40}; }
    static QColor y_colour() { return {40, 40, 200}; }

protected:
    void draw_data(QPainter& painter) override;

private:
    void draw_column(QPainter& painter, const Column& column, const QColor& colour);

    Column x_;
    Column y_;
};
