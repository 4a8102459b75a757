// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart_scale.h"

#include <QColor>
#include <QList>
#include <QLocale>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPainter;

// The frame of the summaries' charts, drawn with QPainter in the colours of the widget's
// palette: the plot area, a value axis with its ticks on the left, one category per row or
// code along the bottom, the two axis titles and a legend. A subclass draws the data.
class ChartView : public QWidget {
    Q_OBJECT

public:
    struct LegendEntry {
        QString text;
        QColor colour;
        bool band = false; // drawn as a filled box instead of a line
    };

    explicit ChartView(QWidget* parent = nullptr);

    void set_axis_titles(const QString& category_title, const QString& value_title);
    // With no categories the chart shows `empty_text` instead of the plot.
    void set_categories(const QStringList& labels);
    void set_value_range(double low, double high, ScaleEnds ends = ScaleEnds::markers);
    void set_legend(const QList<LegendEntry>& entries);
    void set_empty_text(const QString& text);
    // Tick labels are written with this locale's decimal separator.
    void set_locale_for_numbers(const QLocale& locale);

    QString category_title() const { return category_title_; }
    QString value_title() const { return value_title_; }
    const ChartScale& scale() const { return scale_; }
    qsizetype category_count() const { return categories_.size(); }

    // Draws the chart into `target` of a printout's page by its own paint code, at the
    // device's resolution: black on white (the series in their own colours) and in `font`, set
    // in points, whatever the desktop's scheme and font.
    void draw_for_print(QPainter& painter, const QRectF& target, const QFont& font);

    QSize sizeHint() const override { return {420, 300}; }
    QSize minimumSizeHint() const override { return {240, 180}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void draw_data(QPainter& painter) = 0;

    // A series colour made lighter where the palette's background is dark, so that it stays
    // readable on it.
    QColor on_base(const QColor& colour) const;

    // Where the data goes, in the widget's coordinates.
    QRectF plot_area() const { return plot_; }
    double y_of(double value) const;
    double x_of(int category) const; // the centre of the category's slot
    double slot_width() const;
    // A bar for each value from zero, in `fill` with a darker outline, and the label of each above
    // it (below one that goes down) where it fits its slot; an empty label draws none.
    void draw_bars(QPainter& painter, const QList<double>& values, const QStringList& labels,
                   const QColor& fill) const;

private:
    void draw_chart(QPainter& painter, const QSizeF& size);
    void draw_frame(QPainter& painter);
    void draw_legend(QPainter& painter);

    QString category_title_;
    QString value_title_;
    QString empty_text_;
    QStringList categories_;
    QList<LegendEntry> legend_;
    ChartScale scale_;
    QLocale locale_;
    QRectF plot_;
};
