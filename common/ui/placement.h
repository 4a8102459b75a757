// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

class QWidget;

// Where a window's frame goes when the form asks for `frame` (its place and its outer size,
// decorations included) on screens whose available areas (without panels and docks) are
// `areas`, the primary screen's first. The frame stays where it is when it lies inside one
// area. Otherwise it is moved into the one area that holds most of it (the primary screen's
// when none does), by as little as it takes, and never across two screens; a frame larger
// than the area keeps to the area's top left corner. Gives the frame's new top left corner.
QPoint place_within(const QRect& frame, const QList<QRect>& areas);

// Moves a top-level window to the form's place `wanted` (the frame's top left corner), or
// inside the screens' available areas as above. The window's size must be set already; the
// decorations are the window system's once the window has a frame, otherwise an estimate.
void place_on_screen(QWidget* window, QPoint wanted);

// Centres a top-level window on the available area of the primary screen.
void centre_on_screen(QWidget* window);
