// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_kit/graphical_button.h"

#include <QPainter>

namespace {

// Paints the whole button by hand, from the outside inwards: face colour, default outline, bevel,
// picture, caption and focus rectangle. The face and caption rectangles are worked out for the
// button at rest, and painting shifts them by one pixel while it is down, so layout questions get
// the same answer in either state.
constexpr int bevel = 2;

} // namespace

// A 100 by 40 button has a face of 96 by 36, or 94 by 34 as the default button, whose outline
// takes one more pixel on each side.
QRect GraphicalButton::face() const {
    const int outline = isDefault() ? 1 : 0;
    return rect().adjusted(outline + bevel, outline + bevel, -outline - bevel, -outline - bevel);
}

// The room starts below the picture's full icon size, so a 32-pixel icon moves its top down by 32.
// Without an icon it is the whole face.
QRect GraphicalButton::caption_room() const {
    return face().adjusted(0, icon().isNull() ? 0 : iconSize().height(), 0, 0);
}

void GraphicalButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.fillRect(rect(), palette().color(group, QPalette::Button));

    // The outline of a default button, then the bevel: raised, or sunken while pressed.
    QRect box = rect().adjusted(0, 0, -1, -1);
    if (isDefault()) {
        painter.setPen(Qt::black);
        painter.drawRect(box);
        box.adjust(1, 1, -1, -1);
    }
    // A checked button looks pressed even with the mouse up.
    const bool down = isDown() || isChecked();
    const QColor light = down ? palette().color(QPalette::Dark) : palette().color(QPalette::Light);
    const QColor shadow = down ? palette().color(QPalette::Light) : QColor(Qt::black);
    const QColor inner_shadow = palette().color(QPalette::Dark);
    painter.setPen(light);
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    // Drawn after the light lines, so the shadow takes the bottom left and top right corner pixels
    // that both pairs share.
    painter.setPen(shadow);
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
    // Only the raised bevel has a second, softer shadow line inside the first.
    if (!down) {
        const QRect in = box.adjusted(1, 1, -1, -1);
        painter.setPen(inner_shadow);
        painter.drawLine(in.bottomLeft(), in.bottomRight());
        painter.drawLine(in.topRight(), in.bottomRight());
    }

    // Picture, caption and focus rectangle all move by this, keeping their places relative to one
    // another.
    const int shift = down ? 1 : 0;
    const QRect area = face().translated(shift, shift);
    if (!icon().isNull()) {
        const QSize picture = iconSize();
        const int top =
            text().isEmpty() ? area.top() + (area.height() - picture.height()) / 2 : area.top();
        const QRect at(area.left() + (area.width() - picture.width()) / 2, top, picture.width(),
                       picture.height());
        icon().paint(&painter, at, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
    if (!text().isEmpty()) {
        painter.setPen(palette().color(group, QPalette::ButtonText));
        painter.drawText(caption_room().translated(shift, shift), caption_flags(), caption_text());
    }
    if (hasFocus()) {
        QPen dots(palette().color(group, QPalette::ButtonText), 1, Qt::DotLine);
        painter.setPen(dots);
        // One pixel less each way, because drawRect with a one-pixel pen covers a column and a row
        // beyond the given size.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
}
