// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QItemSelection>
#include <QListWidget>

// A list box in which every gesture picks at most one row, as a click on that row would, and
// reports the pick once the list has finished its own selection change for it, so that a handler
// may add to the selection without having its additions replaced.
// - A key reports a click when it moves the current row (arrow keys, Home/End, PageUp/PageDown,
//   typing the start of an item, with or without Shift or Ctrl) or is Space, which selects the
//   current row; Ctrl+A, which would select rows no click selects, is left to the window.
// - The left button picks the row under the pointer: while it is held the list shows what a
//   click on the row under the pointer gives (with the modifiers held at the press), and when it
//   comes up the last row it passed is clicked (itemClicked), also when it comes up beside or
//   below the rows. A press in the empty room below the rows picks nothing until the pointer
//   reaches a row. The other buttons pick nothing and change nothing.
class ClickList : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;

signals:
    void keyboardClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The list's own press on `row`, from the selection and current row the gesture started
    // with.
    void press_on(const QModelIndex& row);

    bool held_ = false; // the left button went down on the list and is not up yet
    Qt::KeyboardModifiers held_modifiers_;
    QItemSelection selection_before_;
    QPersistentModelIndex current_before_;
    QPersistentModelIndex picked_; // the row the gesture picks so far
};
