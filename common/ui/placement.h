// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QLayout;
class QWidget;

// Where a window's frame goes when the form asks for `frame` (its place and its outer size,
// decorations included) on screens whose available areas (without panels and docks) are
// `areas`, the primary screen's first. The frame stays where it is when it lies inside one
// area. Otherwise it is moved into the one area that holds most of it (the primary screen's
// when none does), by as little as it takes, and never across two screens; a frame larger
// than the area keeps to the area's top left corner. Gives the frame's new top left corner.
QPoint place_within(const QRect& frame, const QList<QRect>& areas);

// Gives a window built from a form of fixed size its size: the form's area `form` (a main
// window's menu bar comes on top of it) when its frame fits, decorations included, in the
// available area it opens in: that of the screen which holds most of it when its frame's top
// left corner is at `wanted`, else the primary screen's. Nothing else is done then. Otherwise
// the window takes at most what that area holds and its form scrolls: the form (a main window's
// central widget, else a page that takes the controls placed on the window, with their names,
// places, order of focus and the focus) goes at its own size into a scroll area without a frame
// of its own, with a scroll bar only across the way it does not fit; a main window's menu bar
// and status bar stay outside, in sight. A control that takes the focus other than by a click
// is scrolled into view, as Tab does. Call it once, after the form is set up, before placing.
void fix_form_size(QWidget* window, QSize form, std::optional<QPoint> wanted = std::nullopt);

// Moves a top-level window to the form's place `wanted` (the frame's top left corner), or
// inside the screens' available areas as above. The window's size must be set already; the
// decorations are the window system's once the window has a frame, otherwise an estimate.
void place_on_screen(QWidget* window, QPoint wanted);

// Centres a top-level window on the available area of the primary screen.
void centre_on_screen(QWidget* window);

// Fits a window that sizes itself (a summary, the viewer) to its screen when it is first
// shown: it opens at its form's size, grown to what its contents need without scrolling, but
// never larger than the available area of its screen (the screen of the window it belongs to),
// decorations included; there its contents scroll as scroll_contents lets them. It opens
// centred over the window it belongs to, or on its screen, and inside the available area.
void fit_to_screen(QWidget* window);

// Puts what `holder` lays out into a scroll area without a frame of its own, so that its
// contents scroll rather than grow the window when there is not room for them: a tab's page,
// or a whole window. `below` is a part of the holder's layout that stays outside, under the
// scroll area (a window's row of buttons, which must stay in sight). Nothing moves while there
// is room. Call it once, after the form is set up.
void scroll_contents(QWidget* holder, QLayout* below = nullptr);
