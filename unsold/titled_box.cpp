#include "titled_box.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

#include <array>

namespace {

constexpr int border_top = 6; // the border runs this far below the top edge
constexpr int title_left = 6; // where the title's gap in the border begins
constexpr int title_gap = 4;  // free space either side of the title in that gap
// How much of the border colour the pixels of a rounded corner take: the corner pixel itself,
// its two neighbours along the edges, and the one diagonally inside.
constexpr qreal corner_cover = 0.3;
constexpr qreal edge_cover = 0.78;
constexpr qreal inner_cover = 0.64;
const QColor area_colour(224, 224, 224);
const QColor fill_colour(192, 192, 192);
const QColor border_colour(128, 128, 128);

} // namespace

form_area::form_area(QWidget* parent) : QWidget(parent) {}

void form_area::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), area_colour);
}

titled_box::titled_box(QWidget* parent) : QGroupBox(parent) {}

void titled_box::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The background, with its edge above the border half covered and its corners rounded off.
    painter.fillRect(rect().adjusted(1, 1, -1, -1), fill_colour);
    QColor half = fill_colour;
    half.setAlphaF(0.5F);
    painter.fillRect(QRect(2, 0, width() - 4, 1), half);
    painter.fillRect(QRect(0, 2, 1, border_top - 2), half);
    painter.fillRect(QRect(width() - 1, 2, 1, border_top - 2), half);
    QColor rim = fill_colour;
    rim.setAlphaF(0.3F);
    for (const QPoint at :
         {QPoint(1, 0), QPoint(0, 1), QPoint(width() - 2, 0), QPoint(width() - 1, 1)}) {
        painter.fillRect(QRect(at, QSize(1, 1)), rim);
    }

    const QFontMetrics metrics(font());
    const QString caption = title();
    const QRect gap(title_left, 0, metrics.horizontalAdvance(caption) + 2 * title_gap,
                    metrics.height());

    painter.save();
    if (!caption.isEmpty()) {
        painter.setClipRegion(QRegion(rect()).subtracted(gap));
    }
    // Straight edges, and each corner rounded off by partly covered pixels.
    const int left = 0;
    const int top = border_top;
    const int right = width() - 1;
    const int bottom = height() - 1;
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

    if (!caption.isEmpty()) {
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        painter.drawText(gap.adjusted(title_gap, 0, -title_gap, 0),
                         Qt::AlignCenter | Qt::TextShowMnemonic, caption);
    }
}
