// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"
#include "ui/application.h"

// Hands the program's name and description to run_main_window for the window class MW and returns
// its result.
int main(int argc, char** argv) {
    const ProgramInfo info{
        QStringLiteral("unsold"),
        QStringLiteral("Справка о нереализованной продукции на контрольную дату."), QString(),
        QString()};
    return run_main_window<MW>(argc, argv, info);
}
