// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"
#include "viewer_window.h"

#include <QApplication>

// kvadriga-viewer FILE: shows one text file; started by unsold on the statement it wrote.
int main(int argc, char** argv) {
    const ProgramInfo info{
        QStringLiteral("kvadriga-viewer"),
        QStringLiteral("Просмотр справки: текстовый файл в кодировке Windows-1251, печать и PDF."),
        QStringLiteral("Текстовый файл, который показать."), QStringLiteral("viewer")};
    const CommandLine line = parse_command_line(arguments_of(argc, argv), info);
    if (!line.run) {
        return finish_command_line(line);
    }
    set_identity(info);
    QApplication app(argc, argv);
    setup_application(app);
    RealDialogs dialogs;
    const std::optional<QString> file = file_argument(QApplication::arguments(), dialogs);
    if (!file) {
        return 2;
    }
    Viewer viewer(dialogs, *file);
    viewer.show();
    return QApplication::exec();
}
