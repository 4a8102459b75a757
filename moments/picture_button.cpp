/*
 * Paints a push button whose picture stands above its caption. The style draws the bevel and focus
 * frame from an option stripped of text and icon, then paintEvent places both itself, using
 * caption_room for the text area.
 */
#include "picture_button.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int margin = 2;

} // namespace

// Without an icon the caption gets the whole inner area. A 100 by 60 button with an icon 32 high
// leaves it 96 by 24, starting at y = 34.
QRect PictureButton::caption_room() const {
    const QRect area = rect().adjusted(margin, margin, -margin, -margin);
    return area.adjusted(0, icon().isNull() ? 0 : iconSize().height(), 0, 0);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The bevel and the focus frame alone; the picture and the caption are laid out here.
    option.text.clear();
    // Left in place, the icon could be drawn twice.
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // Picture and caption move together by one pixel while the button is held down.
    const int shift = isDown() ? 1 : 0;
    const QSize picture = iconSize();
    const QRect area = rect().adjusted(margin, margin, -margin, -margin).translated(shift, shift);
    if (!icon().isNull()) {
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        const QRect at(area.left() + (area.width() - picture.width()) / 2, area.top(),
                       picture.width(), picture.height());
        icon().paint(&painter, at, Qt::AlignCenter, mode);
    }
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(caption_room().translated(shift, shift), caption_flags(), caption_text());
}
