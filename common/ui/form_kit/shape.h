// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/form_kit/drawn_caption.h"

#include <QColor>
#include <QWidget>

// A drawn figure of a form. The dynamic property "kind" picks it:
// - "outline" (the default): a black rectangle outline;
// - "filled": a rectangle in the fill colour with a black border inside it, as wide as asked;
// - "line_down", "line_up": a black line across the box, from top left to bottom right, or
//   from bottom left to top right;
// - "rounded_panel": a panel in the fill colour with a thin black border and well rounded
//   corners, drawn behind a group of controls;
// - "background": the fill colour over the whole box, for a window's own background, drawn by
//   itself so that the palette, which the controls inherit, stays as it is.
// The fill colour is the form's dynamic property "fill" until the program sets one.
// The figures let the mouse through to what lies under them; a panel and a background, which
// hold controls, take it as any widget does. Screen readers see a panel as a border, the others
// as plain widgets.
class Shape : public QWidget, public DrawnLines {
    Q_OBJECT

public:
    enum class Kind { Outline, Filled, LineDown, LineUp, RoundedPanel, Background };

    explicit Shape(QWidget* parent = nullptr);

    Kind kind() const;
    void setFillColour(const QColor& colour);
    QColor fillColour() const;
    void setBorderWidth(int width);
    int borderWidth() const { return border_; }
    QList<QRect> drawn_lines() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_; // invalid until the program sets one
    int border_ = 1;
};
