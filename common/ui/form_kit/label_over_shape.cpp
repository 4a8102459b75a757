// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_kit/label_over_shape.h"

#include "ui/form_kit/ink.h"
#include "ui/form_kit/shape.h"

#include <QPainter>
#include <QRegion>
#include <QStyle>

// Paints a label's text in two colours by drawing it once for the part outside the figure and once
// for the part over it, each clipped to its own region. The figure's place and fill are read at
// every paint. The QPointer turns null when the figure is destroyed, and the label then paints as
// a plain QLabel.
void LabelOverShape::setShape(::Shape* shape) {
    shape_ = shape;
    update();
}

void LabelOverShape::paintEvent(QPaintEvent* event) {
    if (shape_ == nullptr || textFormat() == Qt::RichText) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const int m = margin();
    const QRect room = contentsRect().adjusted(m, m, -m, -m);
    const int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())) |
                      (wordWrap() ? Qt::TextWordWrap : 0);
    // Goes through window coordinates, since the two widgets may have different parents; both must
    // stand in the same window.
    const QRegion over =
        QRect(mapFrom(window(), shape_->mapTo(window(), QPoint(0, 0))), shape_->size());
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const struct {
        QRegion part;
        QColor ink;
    } parts[] = {{QRegion(rect()).subtracted(over), palette().color(group, foregroundRole())},
                 {over, ink_on(shape_->fillColour())}};
    // Room, flags and text are the same in both passes, so a letter crossing the figure's edge
    // changes colour without a break.
    for (const auto& part : parts) {
        painter.setClipRegion(part.part);
        painter.setPen(part.ink);
        painter.drawText(room, flags, text());
    }
}
