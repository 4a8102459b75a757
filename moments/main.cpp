// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"
#include "ui/application.h"

// Packs the program's name, description and file-argument text into a ProgramInfo and passes them
// to run_main_window, instantiated for MW.
int main(int argc, char** argv) {
    const ProgramInfo info{
        QStringLiteral("moments"),
        QStringLiteral("Точечные оценки: начальные и центральные моменты рядов замеров."),
        QStringLiteral("Файл замеров, который открыть при запуске."), QString()};
    return run_main_window<MW>(argc, argv, info);
}
