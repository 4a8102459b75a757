// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/chart_view.h"

#include <QList>

// The chart of the code summary: one bar per code, as high as the persons withdrawn under it.
class CodeChart : public ChartView {
    Q_OBJECT

public:
    explicit CodeChart(QWidget* parent = nullptr);

    // One label and one value per bar.
    void set_bars(const QStringList& codes, const QList<double>& persons);
    const QList<double>& bars() const { return bars_; }

protected:
    void draw_data(QPainter& painter) override;

private:
    QList<double> bars_;
};
