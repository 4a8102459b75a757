// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_widgets.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

// Draws the figures and wrapped captions of the forms, and makes a text box and a list report
// clicks only after their base class has dealt with the event. ClickList turns a whole mouse
// gesture into one click: the press stores the selection, current row and modifiers, each new row
// under the pointer is replayed from that state, and the release finishes on the last row picked.
// The functions at the end give parentless windows their frame and lifetime.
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

// Must agree with paintEvent about what is drawn. A diagonal is reported as its whole box; a
// filled figure with a border of 3 gives three frames, inset by 0, 1 and 2 pixels.
QList<QRect> Shape::drawn_lines() const {
    const QString kind = property("kind").toString();
    if (kind == QLatin1String("line_down") || kind == QLatin1String("line_up")) {
        return {rect()};
    }
    QList<QRect> lines;
    const int width = kind == QLatin1String("filled") ? border_ : 1;
    for (int i = 0; i < width; ++i) {
        lines += outline_edges(rect().adjusted(i, i, -i, -i));
    }
    return lines;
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
            // A one-pixel pen draws the right and bottom edges one pixel past the rectangle's
            // size, hence the extra −1: a box 100 wide is drawn as 99 and covers columns 0 to 99.
            p.drawRect(box.adjusted(i, i, -1 - i, -1 - i));
        }
    } else {
        // A missing or unknown kind is drawn as an outline too.
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(box.adjusted(0, 0, -1, -1));
    }
}

QRect WrapButton::caption_room() const {
    return rect().adjusted(2, 1, -2, -1);
}

void WrapButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws only the button itself; with the text left in, it would draw the caption a
    // second time, unwrapped.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(caption_room(), caption_flags(), caption_text());
}

void ClickLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    // A release after dragging out of the box is not a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void ClickList::keyPressEvent(QKeyEvent* event) {
    // Ignored, the key event travels on to the parent widget.
    if (event->matches(QKeySequence::SelectAll)) {
        event->ignore();
        return;
    }
    const QPersistentModelIndex before = currentIndex();
    QListWidget::keyPressEvent(event);
    const QModelIndex now = currentIndex();
    const bool moved = now != before;
    // Space leaves the current row where it is, so it has to be recognised by its key. An arrow
    // key at the end of the list moves nothing and reports nothing.
    const bool picked = event->key() == Qt::Key_Space || event->key() == Qt::Key_Select;
    if (now.isValid() && (moved || picked)) {
        emit keyboardClicked();
    }
}

// Going back to the starting state first keeps rows passed on the way from staying changed: a drag
// from row 2 to row 5 ends as a click on row 5 alone. NoUpdate restores the current row without
// touching the selection just restored.
void ClickList::press_on(const QModelIndex& row) {
    selectionModel()->select(selection_before_, QItemSelectionModel::ClearAndSelect);
    selectionModel()->setCurrentIndex(current_before_, QItemSelectionModel::NoUpdate);
    const QPointF at = QRectF(visualRect(row)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, held_modifiers_);
    // Calls the base class directly, since this class's own handler would drop the press while
    // held_ is set.
    QListWidget::mousePressEvent(&press);
    picked_ = row;
    scrollTo(row);
}

void ClickList::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || held_) {
        return;
    }
    held_ = true;
    held_modifiers_ = event->modifiers();
    selection_before_ = selectionModel()->selection();
    current_before_ = currentIndex();
    // Forgets the row of the last gesture, so that a press and release in the empty room click
    // nothing.
    picked_ = QPersistentModelIndex();
    const QModelIndex row = indexAt(event->position().toPoint());
    if (row.isValid()) {
        press_on(row);
    }
}

void ClickList::mouseMoveEvent(QMouseEvent* event) {
    if (!held_) {
        QListWidget::mouseMoveEvent(event);
        return;
    }
    event->accept();
    const QModelIndex row = indexAt(event->position().toPoint());
    if (row.isValid() && row != picked_) {
        press_on(row);
    }
}

void ClickList::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !held_) {
        return;
    }
    // Cleared before the early return below, so a gesture that picked nothing ends as well.
    held_ = false;
    const QModelIndex row = indexAt(event->position().toPoint());
    // The pointer may come up on a row that no move event reported.
    if (row.isValid() && row != picked_) {
        press_on(row);
    }
    if (!picked_.isValid()) {
        return;
    }
    // The release on the row picked, wherever the pointer is now: the list finishes its
    // selection and reports the click.
    const QPointF at = QRectF(visualRect(picked_)).center();
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, held_modifiers_);
    QListWidget::mouseReleaseEvent(&release);
}

void ClickList::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is one more click.
    mousePressEvent(event);
}

namespace {

// To be called before the window is shown, as setWindowFlags hides a visible one. The window
// deletes itself on closing, so it must be created with new, and a plain pointer to it dangles
// afterwards.
void make_owned_window(QWidget* window, Qt::WindowType type, QSize size) {
    window->setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setAttribute(Qt::WA_QuitOnClose, true);
    window->setAttribute(Qt::WA_DeleteOnClose, true);
    window->setFixedSize(size);
}

} // namespace

void make_owned_tool_window(QWidget* window, QSize size) {
    make_owned_window(window, Qt::Tool, size);
}

void make_owned_dialog_window(QWidget* window, QSize size) {
    make_owned_window(window, Qt::Dialog, size);
}
