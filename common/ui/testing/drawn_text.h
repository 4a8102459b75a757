// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>

// One line of a text as QPainter::drawText lays it out in a room with given flags.
struct DrawnLine {
    QString part;   // the characters of the line
    QRectF box;     // the line's box: its natural width, aligned in the room, and its height
    qreal baseline; // where its glyphs stand
};

// Lays a text out as drawText does with these flags: line breaks (CR as a blank, LF as a break
// unless the flags ask for one line), word wrapping, the alignment of each line and of the
// block; in the room's coordinates. Mnemonic marks are the caller's to take out first.
QList<DrawnLine> drawn_lines(const QFont& font, const QRect& room, int flags, QString text);
