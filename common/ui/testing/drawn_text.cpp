// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testing/drawn_text.h"

#include <QFontMetricsF>
#include <QTextLayout>

// Breaks the text with QTextLayout and works in two passes: the first creates the lines and stacks
// them from zero to learn the block's height, the second places each line in the room. Vertical
// alignment needs that height, so no line can be placed before the first pass ends.
QList<DrawnLine> drawn_lines(const QFont& font, const QRect& room, int flags, QString text) {
    const bool single = (flags & Qt::TextSingleLine) != 0;
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // One character replaces one, so a line's textStart and textLength still index `text` below.
    text.replace(QLatin1Char('\n'), single ? QChar(' ') : QChar(QChar::LineSeparator));
    const QFontMetricsF fm(font);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode((flags & Qt::TextWordWrap) != 0 ? QTextOption::WordWrap
                                                       : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        height += fm.leading();
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    qreal top = room.top();
    // A block taller than the room sticks out evenly: 30 high in a room of 20, it starts 5 above
    // the room's top.
    if ((flags & Qt::AlignVCenter) != 0) {
        top += (room.height() - height) / 2;
    } else if ((flags & Qt::AlignBottom) != 0) {
        top += room.height() - height;
    }
    QList<DrawnLine> out;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal width = line.naturalTextWidth();
        qreal left = room.left();
        if ((flags & Qt::AlignHCenter) != 0) {
            left += (room.width() - width) / 2;
        } else if ((flags & Qt::AlignRight) != 0) {
            left += room.width() - width;
        }
        out.append({text.mid(line.textStart(), line.textLength()),
                    QRectF(left, top + line.y(), width, line.height()),
                    top + line.y() + line.ascent()});
    }
    return out;
}
