// SPDX-License-Identifier: GPL-3.0-or-later
#include "upright_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

// Draws a push button with its caption letter under letter: caption_text splits the button's text
// into lines, and paintEvent writes them over the frame the style has drawn.
upright_button::upright_button(QWidget* parent) : QPushButton(parent) {}

QString upright_button::caption_text() const {
    QStringList letters;
    for (const QChar c : text()) {
        letters.append(QString(c));
    }
    return letters.join(QLatin1Char('\n'));
}

void upright_button::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With the text left in, the style would also draw the caption across.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const int shift = isDown() ? 1 : 0;
    painter.drawText(caption_room().translated(0, shift), caption_flags(), caption_text());
}
