#pragma once

class QApplication;

// What every program does at start before it creates its main window: Qt's Russian
// translation for the standard dialogs and buttons ("Да", "Нет", "Открыть"), and the mapping of
// the forms' font names to fonts of this system that have Cyrillic glyphs.
void setup_application(QApplication& app);
