// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_kit/click_list.h"

#include <QKeyEvent>
#include <QMouseEvent>

// Turns key presses and left-button gestures into single-row picks by letting QListWidget do the
// selecting and reporting afterwards. A mouse press stores the selection, current row and
// modifiers; each row the pointer then reaches is replayed through press_on from that stored
// state, and the release is replayed on the last picked row. The held_ flag ties press, move and
// release together.
void ClickList::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::SelectAll)) {
        event->ignore();
        return;
    }
    // Persistent, so that the comparison still holds if handling the key inserts or removes rows.
    const QPersistentModelIndex before = currentIndex();
    QListWidget::keyPressEvent(event);
    const QModelIndex now = currentIndex();
    const bool moved = now != before;
    const bool picked = event->key() == Qt::Key_Space || event->key() == Qt::Key_Select;
    if (now.isValid() && (moved || picked)) {
        emit keyboardClicked();
    }
}

void ClickList::press_on(const QModelIndex& row) {
    // Undoes the previous row's press before the next one. With Ctrl held, dragging from row 2 to
    // row 3 would otherwise leave both toggled; this way only row 3 differs from the start.
    selectionModel()->select(selection_before_, QItemSelectionModel::ClearAndSelect);
    // NoUpdate puts the current row back without disturbing the selection just restored.
    selectionModel()->setCurrentIndex(current_before_, QItemSelectionModel::NoUpdate);
    const QPointF at = QRectF(visualRect(row)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, held_modifiers_);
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
    // Forgets the last gesture's row, so that a press and release in the empty room clicks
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
    // Cleared before the click is reported, so that a handler it runs finds the gesture over.
    held_ = false;
    const QModelIndex row = indexAt(event->position().toPoint());
    // A quick pointer can come up on a row that no move event reported.
    if (row.isValid() && row != picked_) {
        press_on(row);
    }
    // Also the case when the picked row was removed while the button was down.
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
