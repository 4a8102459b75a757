// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/dialogs.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

// What a program tells about itself: its name (the executable's, the desktop id's last part),
// the Russian line of its help, and what the file it takes to open at start is.
struct ProgramInfo {
    QString name;
    QString summary;
    QString file_help;    // what FILE is, for a program that takes one; empty when it takes none
    QString desktop_name; // the desktop id's last part where it is not the name
};

// The command line read before any window exists, so that --help and --version work without
// a display. Qt's own options (-platform, -style, ...) pass through to QApplication; after the
// first "--" every word is a file name, and Qt never sees it.
struct CommandLine {
    bool run = true; // false: print `output` or `error` and end with `exit_code`
    int exit_code = 0;
    QString output; // for the standard output (help, version)
    QString error;  // for the standard error (a short message, then exit code 2)
    QString file;   // the absolute path to open at start; empty for none
    // How many of the first arguments, the program's path among them, QApplication is given:
    // those before the first "--", after which every word is a file name.
    int qt_argument_count = 0;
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
// a save fail instead of ending the program (file_save.h). The application's fonts are left as
// the desktop set them.
void setup_application(QApplication& app);

// main()'s arguments as texts, the program's own path first.
QStringList arguments_of(int argc, char** argv);

// Makes and shows a program's main window with the dialogs, opening `file` (empty for none);
// null, once it has told the user why, to end the program with exit code 2.
using WindowStart = std::function<std::unique_ptr<QWidget>(Dialogs& dialogs, const QString& file)>;

// A program's whole main(): the command line, the application (given only the words before
// "--") with the setup above, the real dialogs, the window that `start` makes, then the event
// loop until the last window has closed.
int run_program(int argc, char** argv, const ProgramInfo& info, const WindowStart& start);

// run_program for a main window made from the dialogs alone. A window that has
// `open_start_file` is given the file named on the command line.
template <class Window> int run_main_window(int argc, char** argv, const ProgramInfo& info) {
    return run_program(argc, argv, info,
                       [](Dialogs& dialogs, const QString& file) -> std::unique_ptr<QWidget> {
                           auto window = std::make_unique<Window>(dialogs);
                           window->show();
                           if constexpr (requires { window->open_start_file(file); }) {
                               if (!file.isEmpty()) {
                                   window->open_start_file(file);
                               }
                           }
                           return window;
                       });
}
