// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "code_structure.h"
#include "ui/chart_view.h"

#include <QList>

// The Pareto chart of the register's structure: one bar per code, most first, as high as its
// share, coloured by its ABC group, and the line of the running share through the bars, with
// the bounds of 80 % and 95 % drawn across. Without shares (the persons add up to 0) it shows
// why instead of a plot.
class ParetoChart : public ChartView {
    Q_OBJECT

public:
    explicit ParetoChart(QWidget* parent = nullptr);

    void set_structure(const CodeStructure& structure, const QLocale& locale);
    const QList<double>& bars() const { return bars_; }
    const QList<double>& line() const { return line_; }

protected:
    void draw_data(QPainter& painter) override;

private:
    QColor bar_colour(int index) const;
    QColor line_colour() const;

    QList<double> bars_;
    QList<double> line_;
    QList<std::optional<AbcGroup>> groups_;
};
