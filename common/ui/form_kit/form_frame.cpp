// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_kit/form_frame.h"

#include "ui/twips.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QVariant>
#include <QtMath>

#include <array>

namespace {

// How much of the border colour the pixels of a rounded corner take: the corner pixel itself,
// its two neighbours along the edges, and the one diagonally inside.
constexpr qreal corner_cover = 0.3;
constexpr qreal edge_cover = 0.78;
constexpr qreal inner_cover = 0.64;
const QColor border_colour(128, 128, 128);

// Where the title's gap in the border begins, and the free space either side of the title in
// it: 90 and 30 twips, 6 and 2 pixels at 96 dpi.
int title_left() {
    return twips(90);
}
int title_gap() {
    return twips(30);
}

} // namespace

FormFrame::FormFrame(QWidget* parent) : QGroupBox(parent) {}

QColor FormFrame::fill() const {
    const QVariant given = property("fill");
    return given.isValid() ? given.value<QColor>() : palette().color(QPalette::Window);
}

QRect FormFrame::border_rect() const {
    const int top = QFontMetrics(font()).height() / 2;
    return QRect(0, top, width() - 1, height() - 1 - top);
}

QRect FormFrame::caption_room() const {
    const QFontMetricsF metrics(font());
    return QRect(title_left() + title_gap(), 0, qCeil(metrics.horizontalAdvance(title())) + 1,
                 qCeil(metrics.height()));
}

int FormFrame::caption_flags() const {
    return Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
}

QList<QRect> FormFrame::drawn_lines() const {
    return outline_edges(border_rect());
}

void FormFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor background = fill();
    painter.fillRect(rect(), background);

    const QRect border = border_rect();
    const QRect gap = caption_room().adjusted(-title_gap(), 0, title_gap(), 0);
    painter.save();
    if (!title().isEmpty()) {
        painter.setClipRegion(QRegion(rect()).subtracted(gap));
    }
    // Straight edges, and each corner rounded off by partly covered pixels.
    const int left = border.left();
    const int top = border.top();
    const int right = border.right();
    const int bottom = border.bottom();
    painter.setPen(border_colour);
    painter.drawLine(left + 2, top, right - 2, top);
    painter.drawLine(left + 2, bottom, right - 2, bottom);
    painter.drawLine(left, top + 2, left, bottom - 2);
    painter.drawLine(right, top + 2, right, bottom - 2);
    const auto shade = [&painter](int x, int y, qreal cover) {
        QColor colour = border_colour;
        colour.setAlphaF(static_cast<float>(cover));
        painter.setPen(colour);
        painter.drawPoint(x, y);
    };
    for (const auto& [x, y, dx, dy] :
         {std::array<int, 4>{left, top, 1, 1}, std::array<int, 4>{right, top, -1, 1},
          std::array<int, 4>{left, bottom, 1, -1}, std::array<int, 4>{right, bottom, -1, -1}}) {
        shade(x, y, corner_cover);
        shade(x + dx, y, edge_cover);
        shade(x, y + dy, edge_cover);
        shade(x + dx, y + dy, inner_cover);
    }
    painter.restore();

    if (!title().isEmpty()) {
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        painter.drawText(caption_room(), caption_flags(), caption_text());
    }
}
