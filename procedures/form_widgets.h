// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/drawn_caption.h"

#include <QColor>
#include <QItemSelection>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSize>
#include <QWidget>

// Makes a parentless window a fixed-size tool window with a close box only, kept out of the
// taskbar, that keeps the program running while it is open (a parentless tool window would
// not) and is destroyed when the user closes it.
void make_owned_tool_window(QWidget* window, QSize size);
// The same for a window with a fixed dialog frame: a title bar of the usual height with the
// close box only.
void make_owned_dialog_window(QWidget* window, QSize size);

// A drawn figure of a form: a rectangle outline, a filled rectangle with a border, or a line
// across the widget's box. The dynamic property "kind" picks it: "outline", "filled",
// "line_down" (top left to bottom right) or "line_up" (bottom left to top right).
class Shape : public QWidget, public DrawnLines {
    Q_OBJECT

public:
    explicit Shape(QWidget* parent = nullptr);

    void setFillColour(const QColor& colour);
    QColor fillColour() const { return fill_; }
    void setBorderWidth(int width);
    int borderWidth() const { return border_; }
    QList<QRect> drawn_lines() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_ = Qt::black;
    int border_ = 1;
};

// A command button whose caption wraps onto as many lines as its width needs.
class WrapButton : public QPushButton, public DrawnCaption {
    Q_OBJECT

public:
    using QPushButton::QPushButton;
    QString caption_text() const override { return text(); }
    QRect caption_room() const override;
    int caption_flags() const override { return Qt::AlignCenter | Qt::TextWordWrap; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A text box that reports a click once it has finished with the mouse itself, so that a
// handler may place the insertion point where it wants it.
class ClickLineEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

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
