// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFont;
class QWidget;

// The font of a form that names none: "MS Sans Serif" at 8.25 pt.
QFont forms_font();

// Readies a window built from its form file, right after setupUi:
// - the form's font sizes become the sizes they stand for: a form file holds whole points, and
//   each is taken to the nearest whole pixel at 96 dpi (8 is 8.25 pt, 11 px; 10 is 9.75 pt,
//   13 px), the sizes the forms were drawn with;
// - every control draws in the font the form gives it (its own, else that of the control it
//   stands in, else the forms' font), whatever fonts a desktop theme sets for the application or
//   for each kind of control;
// - the geometry, which the form file holds in pixels at 96 dpi, follows the screen's logical
//   DPI as twips do (nothing moves at 96 dpi);
// - a main window's menu bar keeps the menu font rather than the window's own.
void prepare_form(QWidget* window);
