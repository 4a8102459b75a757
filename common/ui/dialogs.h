// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;
struct FileError;

enum class MsgIcon { Information, Exclamation };
// YesNo makes Yes the default button, YesNoDefaultNo makes it No (a question whose Yes would
// destroy something). YesNoCancel asks Yes, No or Cancel with Yes the default; Esc and the
// close box answer Cancel.
enum class MsgButtons { Ok, YesNo, YesNoDefaultNo, YesNoCancel };
enum class MsgAnswer { Ok, Yes, No, Cancel };

// What a file dialog starts with. An empty field is left to the toolkit.
struct FileRequest {
    QString title;
    QString name;   // preset file name (may hold a full path)
    QString filter; // for example "*.txt"; empty for no filter
    QString folder; // initial folder
    // The filter is a caption only: the dialog shows it and lists every file (a filter without
    // a pattern of its own selects nothing out).
    bool list_every_file = false;
};

// Every message box, file dialog and viewer start of the programs goes through this seam, so
// that tests can answer them and check exactly what was asked.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Texts use CR LF or CR between lines; the buttons and their default as MsgButtons says.
    virtual MsgAnswer message(QWidget* parent, const QString& text, const QString& title,
                              MsgIcon icon, MsgButtons buttons) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> open_file(QWidget* parent, const FileRequest& request) = 0;
    virtual std::optional<QString> save_file(QWidget* parent, const FileRequest& request) = 0;
    // Starts the statement viewer on the file without waiting; false when it could not start.
    virtual bool open_in_viewer(const QString& path) = 0;
};

// The statement viewer's executable, kvadriga-viewer: in `folder` (the folder of the program
// that starts it, as installed), in the viewer's own folder beside it (a build tree), else on
// PATH. Empty when there is none.
QString find_viewer(const QString& folder);
// The environment variable that tells the viewer it was started beside the program that
// writes the file: "1" opens its window without taking the input focus.
inline constexpr char viewer_no_focus_variable[] = "KVADRIGA_VIEWER_NO_FOCUS";

// Starts `program` on the file as a separate process that outlives the caller, with the whole
// path as one argument and viewer_no_focus_variable set, and does not wait for it. False when
// it could not be started.
bool start_viewer(const QString& program, const QString& path);

// The real message boxes, Qt's file dialogs and the statement viewer found beside the program.
class RealDialogs : public Dialogs {
public:
    MsgAnswer message(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                      MsgButtons buttons) override;
    std::optional<QString> open_file(QWidget* parent, const FileRequest& request) override;
    std::optional<QString> save_file(QWidget* parent, const FileRequest& request) override;
    bool open_in_viewer(const QString& path) override;
};

// The save dialog, then the program's rule for the name (".txt" or ".dat" appended) on the path
// chosen. The dialog asks before replacing the file chosen; when the rule names another file
// that exists, the question about that file is asked here: "Файл <name> уже существует.
// Заменить его?", Да and Нет with Нет the default. The path to write, or nothing when the user
// cancelled the dialog or said Нет.
std::optional<QString> ask_save_path(Dialogs& dialogs, QWidget* parent, const FileRequest& request,
                                     const std::function<QString(const QString&)>& rule = {});

// The message of a file that could not be opened, read or written: FileError::text(), title
// "Ошибка", the exclamation icon and OK.
void show_file_error(Dialogs& dialogs, QWidget* parent, const FileError& error);

// The first folder of the programs' file dialogs: the program's own folder where the user may
// write it (a build tree, a portable copy), never the system's program folders (/usr/bin and
// the like, where root could write); otherwise the user's documents folder, else home.
QString dialog_folder(const QString& program_folder);
QString dialog_folder();
