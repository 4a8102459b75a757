// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Types text into a widget one key event per character. QTest::keyClicks cannot type Cyrillic
// (it takes each character through Latin-1).
void type_text(QWidget* widget, const QString& text);

// Pastes text into a box with Ctrl+V, as a user who copied it elsewhere: over the selection, at
// the cursor.
void paste_text(QWidget* box, const QString& text);
