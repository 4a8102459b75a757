// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// The text a one-line box takes from a paste or a drop: the text up to its first line break,
// with tabs, NUL and the other control characters removed, and the marks that turn the
// direction of writing (bidi_controls.h). A name copied from a spreadsheet cell (it ends in a
// line break) thus keeps the list columns and the files' lines whole, and reads as typed.
QString one_line_text(const QString& text);

// Makes every one-line box of `window` (entry boxes and the boxes of editable drop-down lists)
// take pasted and dropped text by that rule, before the box's change handling sees it: Ctrl+V,
// Shift+Insert, the context menu's Paste, the middle-button paste and drag and drop.
// The marks that turn the direction of writing are dropped from every text, however it comes:
// typed, committed by an input method, inserted or set by a screen reader, set by the program;
// the change handling never sees them. Line breaks and tabs typed or set by the program are
// left alone.
void keep_boxes_one_line(QWidget* window);

// Sets a box's text from code and puts the insertion point at the start, where the programs
// want it. The box's change handling runs, as for typing, unless the text is the one it holds.
void set_box_text(QLineEdit* box, const QString& text);
