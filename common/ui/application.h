// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs.h"

#include <QApplication>
#include <QString>
#include <QStringList>

// What a program tells about itself: its name (the executable's, the desktop id's last part),
// the Russian line of its help, and what the file it takes to open at start is.
struct ProgramInfo {
    QString name;
    QString summary;
    QString file_help;    // what FILE is, for a program that takes one; empty when it takes none
    QString desktop_name; // the desktop id's last part where it is not the name
};

// The command line read before any window exists, so that --help and --version work without
// a display. Qt's own options (-platform, -style, ...) pass through to QApplication.
struct CommandLine {
    bool run = true; // false: print `output` or `error` and end with `exit_code`
    int exit_code = 0;
    QString output; // for the standard output (help, version)
    QString error;  // for the standard error (a short message, then exit code 2)
    QString file;   // the absolute path to open at start; empty for none
};
CommandLine parse_command_line(const QStringList& arguments, const ProgramInfo& info);
// For a command line that does not run the program: prints its output and error, gives the
// exit code.
int finish_command_line(const CommandLine& line);

// The application's name, version, organisation and desktop file name, so that the desktop
// (the Wayland app id, the window's class) finds the program's desktop entry.
void set_identity(const ProgramInfo& info);
// "ru.kvadriga." and the program's name (or desktop name): the desktop entry's and the
// metainfo's id.
QString desktop_id(const ProgramInfo& info);

// What every program does at start before it creates its main window: Qt's Russian
// translation for the standard dialogs and buttons ("Да", "Нет", "Открыть"), and the mapping of
// the forms' font names to fonts of this system that have Cyrillic glyphs; the programs'
// additions to what screen readers are told (accessibility.h); and a file-size limit that makes
// a save fail instead of ending the program (file_save.h).
void setup_application(QApplication& app);

// main()'s arguments as texts, the program's own path first.
QStringList arguments_of(int argc, char** argv);

// A program's whole main(): the command line, the application with the setup above, the real
// dialogs, the main window shown (opening the file named on the command line exactly as the
// window's Open command would, for a window that has `open_path`), then the event loop until the
// last window has closed.
template <class Window> int run_main_window(int argc, char** argv, const ProgramInfo& info) {
    const CommandLine line = parse_command_line(arguments_of(argc, argv), info);
    if (!line.run) {
        return finish_command_line(line);
    }
    set_identity(info);
    QApplication app(argc, argv);
    setup_application(app);
    RealDialogs dialogs;
    Window window(dialogs);
    window.show();
    if constexpr (requires { window.open_path(line.file); }) {
        if (!line.file.isEmpty()) {
            window.open_path(line.file);
        }
    }
    return QApplication::exec();
}
