// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_kit/caption_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

// Draws a push button in two passes: the style paints the button without text, then the caption
// goes on top by way of the same text, room and flags that DrawnCaption hands out. The dynamic
// property "upright" is read afresh on each call, so all three follow it; upright, "OK" becomes
// "O", a line break, "K".
bool CaptionButton::upright() const {
    return property("upright").toBool();
}

QString CaptionButton::caption_text() const {
    if (!upright()) {
        return text();
    }
    QStringList letters;
    for (const QChar c : text()) {
        letters.append(QString(c));
    }
    return letters.join(QLatin1Char('\n'));
}

QRect CaptionButton::caption_room() const {
    return upright() ? rect().adjusted(1, 1, -1, -1) : rect().adjusted(2, 1, -2, -1);
}

int CaptionButton::caption_flags() const {
    return upright() ? Qt::AlignCenter : Qt::AlignCenter | Qt::TextWordWrap;
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With the text left in, the style would draw it a second time under the caption.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const int shift = upright() && isDown() ? 1 : 0;
    painter.drawText(caption_room().translated(0, shift), caption_flags(), caption_text());
}
