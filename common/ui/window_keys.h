// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Enter (Return or the keypad's Enter) presses the command button that has the focus, as Space
// does. Push buttons do this by themselves only inside dialogs.
void enter_presses_focused_button(QWidget* window);

// Esc closes the window by calling close(), so the window's close handling runs exactly as
// for its close box.
void escape_closes(QWidget* window);
