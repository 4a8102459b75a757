// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// What screen readers are told beyond Qt's defaults: a window made from a plain QWidget (the
// result window, the summaries) is a window named by its caption, not a filler, and a dialog
// when it has a dialog frame (the register editor); a
// picture without a name of its own is decoration and has no name; and a drop-down list with
// an accessible name is called by that name rather than by the text in its line (on Linux Qt
// names a drop-down by its text, which for unsold's lists is a padded prompt); a form's
// rounded panel is a border, as a frame is, and its other drawn shapes plain widgets.
// Installed once at start, before the first window.
void install_accessibility();

// The items of every list in `window`, now and later, are named for screen readers by their
// text without the blanks that pad it (a 20-character cipher, a right-aligned number); what
// the lists show is unchanged.
void name_list_items_without_padding(QWidget* window);
