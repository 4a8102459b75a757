#include "upright_button.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

upright_button::upright_button(QWidget* parent) : QPushButton(parent) {}

void upright_button::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QFontMetrics metrics(font());
    const int step = metrics.height();
    int y = (height() - step * static_cast<int>(caption.size())) / 2;
    if (isDown()) {
        y += 1;
    }
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    for (const QChar c : caption) {
        painter.drawText(QRect(0, y, width(), step), Qt::AlignCenter, QString(c));
        y += step;
    }
}
