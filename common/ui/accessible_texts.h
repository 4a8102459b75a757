// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QLabel;
class QPushButton;
class QWidget;

// What screen readers are told of the controls that are named by their texts: the name is the
// text as spoken_text gives it (no padding blanks, no line breaks), read anew each time, so a
// label's name follows its changing text. Everything else is as Qt tells it.

// A window made from a plain QWidget: a window, or a dialog when it has a dialog frame, named
// by its caption.
QAccessibleInterface* plain_window_interface(QWidget* window);

// A label of text (no picture, no animation): static text named by its text, as plain text,
// without its mnemonic mark when it labels a control (its buddy), which it names as labelled.
bool is_text_label(const QWidget* widget);
QAccessibleInterface* text_label_interface(QLabel* label);

// A command button without a menu: a button (a check box or option button when checkable)
// named by its caption, with Qt's press and toggle actions and states.
QAccessibleInterface* command_button_interface(QPushButton* button);
