// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/chart_view.h"

#include <QList>
#include <QStringList>

// The chart of the delays: one bar per age group, as high as the group's value, with its share
// written above it.
class DelayChart : public ChartView {
    Q_OBJECT

public:
    explicit DelayChart(QWidget* parent = nullptr);

    // One label, value and share text per bar.
    void set_bars(const QStringList& groups, const QList<double>& values,
                  const QStringList& shares);
    const QList<double>& bars() const { return bars_; }

protected:
    void draw_data(QPainter& painter) override;

private:
    QList<double> bars_;
    QStringList shares_;
};
