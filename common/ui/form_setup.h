// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Readies a window built from its form file, right after setupUi:
// - the form's font sizes become the sizes they stand for: a form file holds whole points, and
//   each is taken to the nearest whole pixel at 96 dpi (8 is 8.25 pt, 11 px; 10 is 9.75 pt,
//   13 px), the sizes the forms were drawn with;
// - the geometry, which the form file holds in pixels at 96 dpi, follows the screen's logical
//   DPI as twips do (nothing moves at 96 dpi);
// - a main window's menu bar keeps the menu font rather than the window's own.
void prepare_form(QWidget* window);
