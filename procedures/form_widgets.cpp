#include "form_widgets.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

void fit_to_width(QLabel* label, const QString& text) {
    QFont f = label->font();
    const int room = label->width() - 2;
    while (f.pointSizeF() > 6.0 && QFontMetrics(f).horizontalAdvance(text) > room) {
        f.setPointSizeF(f.pointSizeF() - 0.25);
    }
    label->setFont(f);
}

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

QFont FitLabel::drawn_font() const {
    const int room = contentsRect().width();
    QFont f = font();
    while (f.pointSizeF() > 6.0 && QFontMetrics(f).horizontalAdvance(text()) > room) {
        f.setPointSizeF(f.pointSizeF() - 0.25);
    }
    return f;
}

void FitLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect area = contentsRect();
    p.setFont(drawn_font());
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    p.drawText(area, static_cast<int>(alignment()) | Qt::TextSingleLine, text());
}

void WrapButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // The form's sizes were made for a narrower font: where the caption does not fit, it is
    // drawn a little smaller rather than cut.
    const QRect area = rect().adjusted(2, 1, -2, -1);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    QFont f = font();
    while (f.pointSizeF() > 6.0) {
        const QRect needed = QFontMetrics(f).boundingRect(area, flags, text());
        if (needed.width() <= area.width() && needed.height() <= area.height()) {
            break;
        }
        f.setPointSizeF(f.pointSizeF() - 0.25);
    }
    p.setFont(f);
    p.drawText(area, flags, text());
}

void ClickLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void ClickList::keyPressEvent(QKeyEvent* event) {
    const QPersistentModelIndex before = currentIndex();
    QListWidget::keyPressEvent(event);
    const QModelIndex now = currentIndex();
    const bool moved = now != before;
    const bool picked = event->key() == Qt::Key_Space || event->key() == Qt::Key_Select;
    if (now.isValid() && (moved || picked)) {
        emit keyboardClicked();
    }
}

void make_owned_tool_window(QWidget* window, QSize size) {
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setAttribute(Qt::WA_QuitOnClose, true);
    window->setAttribute(Qt::WA_DeleteOnClose, true);
    window->setFixedSize(size);
}
