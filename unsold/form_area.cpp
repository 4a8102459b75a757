// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_area.h"

#include <QPainter>

namespace {

// Fills the whole widget with one fixed grey on every repaint, whatever the palette says.
const QColor area_colour(224, 224, 224);

} // namespace

form_area::form_area(QWidget* parent) : QWidget(parent) {}

void form_area::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), area_colour);
}
