// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QString>

// A control that draws its caption itself says how, so that the forms' checks lay the caption
// out exactly as it is drawn: the text as laid out (line breaks included), the rectangle it is
// laid out in (the control's own coordinates) and the alignment and wrapping flags.
class DrawnCaption {
public:
    virtual ~DrawnCaption() = default;
    virtual QString caption_text() const = 0;
    virtual QRect caption_room() const = 0;
    virtual int caption_flags() const = 0;
};

// A figure that draws lines (a frame's border, a rectangle, a line): the rectangles its lines
// cover, in its own coordinates. A diagonal line gives its bounding box.
class DrawnLines {
public:
    virtual ~DrawnLines() = default;
    virtual QList<QRect> drawn_lines() const = 0;
};

// The four one-pixel edges of a rectangle's outline.
inline QList<QRect> outline_edges(const QRect& r) {
    return {QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.bottom(), r.width(), 1),
            QRect(r.left(), r.top(), 1, r.height()), QRect(r.right(), r.top(), 1, r.height())};
}
