// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"
#include "ui/application.h"

// Passes the program's name, description and start-file help text to run_main_window, which runs
// it with MW as the main window.
int main(int argc, char** argv) {
    const ProgramInfo info{
        QStringLiteral("procedures"),
        QStringLiteral(
            "Работа с кодами выбытия: база записей, сортировка и подсчёт выбывших по коду."),
        QStringLiteral("Файл базы кодов выбытия, который открыть при запуске."), QString()};
    return run_main_window<MW>(argc, argv, info);
}
