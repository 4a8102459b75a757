#pragma once

#include "dialogs.h"

#include <QApplication>

// What every program does at start before it creates its main window: Qt's Russian
// translation for the standard dialogs and buttons ("Да", "Нет", "Открыть"), and the mapping of
// the forms' font names to fonts of this system that have Cyrillic glyphs.
void setup_application(QApplication& app);

// A program's whole main(): the application with the setup above, the real dialogs, the main
// window shown, then the event loop until the last window has closed.
template <class Window> int run_main_window(int argc, char** argv) {
    QApplication app(argc, argv);
    setup_application(app);
    RealDialogs dialogs;
    Window window(dialogs);
    window.show();
    return QApplication::exec();
}
