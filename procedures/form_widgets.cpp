#include "form_widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

Shape::Shape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFillColour(const QColor& colour) {
    fill_ = colour;
    update();
}

void Shape::setBorderWidth(int width) {
    border_ = width;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QString kind = property("kind").toString();
    const QRect box = rect();
    if (kind == QLatin1String("line_down")) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(box.topLeft(), box.bottomRight());
    } else if (kind == QLatin1String("line_up")) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(box.bottomLeft(), box.topRight());
    } else if (kind == QLatin1String("filled")) {
        p.fillRect(box, fill_);
        // The border lies inside the rectangle, as wide as asked.
        for (int i = 0; i < border_; ++i) {
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(box.adjusted(i, i, -1 - i, -1 - i));
        }
    } else {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(box.adjusted(0, 0, -1, -1));
    }
}

void WrapButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(rect().adjusted(3, 1, -3, -1), Qt::AlignCenter | Qt::TextWordWrap, text());
}

void ClickLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}
