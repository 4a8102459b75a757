#pragma once

#include <QString>

class QWidget;

// Types text into a widget one key event per character. QTest::keyClicks cannot type Cyrillic
// (it takes each character through Latin-1).
void type_text(QWidget* widget, const QString& text);
