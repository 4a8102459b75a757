// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_kit/fit_label.h"

#include <QFontMetrics>
#include <QPainter>

// Finds the drawing font afresh at each paint by shrinking a copy of the label's font in
// quarter-point steps until the text fits, from 8.25 to 8.0 and so on. A font sized in pixels
// reports -1 points and stays unchanged.
QFont FitLabel::drawn_font() const {
    const int room = contentsRect().width();
    QFont f = font();
    while (f.pointSizeF() > 6.0 && QFontMetrics(f).horizontalAdvance(text()) > room) {
        f.setPointSizeF(f.pointSizeF() - 0.25);
    }
    return f;
}

void FitLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(drawn_font());
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    p.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, text());
}
