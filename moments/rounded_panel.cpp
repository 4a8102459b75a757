// SPDX-License-Identifier: GPL-3.0-or-later
#include "rounded_panel.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Paints a filled rounded rectangle and then its one-pixel border in a second pass, with
// antialiasing on.
constexpr qreal radius = 8.0;
const QColor fill_colour(224, 224, 224);
const QColor border_colour(0, 0, 0);

} // namespace

void RoundedPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(rect());
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill_colour);
    painter.drawRoundedRect(outer, radius, radius);
    painter.setPen(QPen(border_colour, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the pen's centre line on pixel centres, so the straight edges stay
    // sharp and inside the widget.
    painter.drawRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
}
