// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

// Makes a parentless window a fixed-size tool window with a close box only, kept out of the
// taskbar, that keeps the program running while it is open (a parentless tool window would
// not) and is destroyed when the user closes it.
void make_owned_tool_window(QWidget* window, QSize size);
// The same for a window with a fixed dialog frame: a title bar of the usual height with the
// close box only.
void make_owned_dialog_window(QWidget* window, QSize size);
