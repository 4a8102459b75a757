// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs.h"

#include "file_save.h"
#include "record_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The message box breaks lines at LF; the programs' texts use CR LF and lone CR.
QString shown_lines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

QString start_path(const FileRequest& r) {
    if (r.name.isEmpty()) {
        return r.folder;
    }
    if (r.folder.isEmpty() || QDir::isAbsolutePath(r.name)) {
        return r.name;
    }
    return QDir(r.folder).filePath(r.name);
}

std::optional<QString> run_file_dialog(QWidget* parent, const FileRequest& r,
                                       QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, r.title);
    if (r.list_every_file && !r.filter.isEmpty()) {
        // The caption is shown as it is; the pattern behind it takes every file.
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilter(r.filter + QStringLiteral(" (*)"));
    } else if (!r.filter.isEmpty()) {
        // The requested filter comes first; "all files" stays one choice away, so files saved
        // under another extension can still be seen and chosen.
        dialog.setNameFilters({r.filter, QStringLiteral("Все файлы (*)")});
    }
    dialog.setAcceptMode(mode);
    // Open accepts a name that does not exist yet too: the programs create it empty.
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString start = start_path(r);
    if (!start.isEmpty()) {
        const QFileInfo info(start);
        if (info.isDir()) {
            dialog.setDirectory(start);
        } else {
            dialog.setDirectory(info.absolutePath());
            dialog.selectFile(info.fileName());
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

MsgAnswer RealDialogs::message(QWidget* parent, const QString& text, const QString& title,
                               MsgIcon icon, MsgButtons buttons) {
    QMessageBox box(icon == MsgIcon::Information ? QMessageBox::Information : QMessageBox::Warning,
                    title, shown_lines(text), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    if (buttons == MsgButtons::YesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Yes:
            return MsgAnswer::Yes;
        case QMessageBox::No:
            return MsgAnswer::No;
        default:
            return MsgAnswer::Cancel;
        }
    }
    if (buttons != MsgButtons::Ok) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(buttons == MsgButtons::YesNo ? QMessageBox::Yes : QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MsgAnswer::Ok;
}

std::optional<QString> RealDialogs::open_file(QWidget* parent, const FileRequest& request) {
    return run_file_dialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<QString> RealDialogs::save_file(QWidget* parent, const FileRequest& request) {
    return run_file_dialog(parent, request, QFileDialog::AcceptSave);
}

QString find_viewer(const QString& folder) {
    const QString name = QStringLiteral("kvadriga-viewer");
    const QDir dir(folder);
    for (const QString& candidate :
         {dir.filePath(name), dir.filePath(QStringLiteral("../viewer/") + name)}) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable()) {
            return info.absoluteFilePath();
        }
    }
    return QStandardPaths::findExecutable(name);
}

bool start_viewer(const QString& program, const QString& path) {
    if (program.isEmpty()) {
        return false;
    }
    QProcess viewer;
    viewer.setProgram(program);
    viewer.setArguments({path});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(viewer_no_focus_variable), QStringLiteral("1"));
    viewer.setProcessEnvironment(environment);
    return viewer.startDetached();
}

bool RealDialogs::open_in_viewer(const QString& path) {
    return start_viewer(find_viewer(QCoreApplication::applicationDirPath()), path);
}

std::optional<QString> ask_save_path(Dialogs& dialogs, QWidget* parent, const FileRequest& request,
                                     const std::function<QString(const QString&)>& rule) {
    const std::optional<QString> chosen = dialogs.save_file(parent, request);
    if (!chosen) {
        return std::nullopt;
    }
    const QString path = rule ? rule(*chosen) : *chosen;
    const QFileInfo target(path);
    // The toolkit's dialog asked about the path chosen if it named a file; a link to a file that
    // does not exist yet it took for a new name, though a save would make that file elsewhere.
    const bool rule_names_another = path != *chosen && (target.exists() || target.isSymLink());
    if (!rule_names_another && !saving_creates_through_link(path)) {
        return path;
    }
    // The wording and the title of the toolkit's own question.
    const QString title = request.title.isEmpty() ? QStringLiteral("Сохранить как") : request.title;
    const MsgAnswer answer =
        dialogs.message(parent,
                        QStringLiteral("Файл ") + target.fileName() +
                            QStringLiteral(" уже существует. Заменить его?"),
                        title, MsgIcon::Exclamation, MsgButtons::YesNoDefaultNo);
    if (answer != MsgAnswer::Yes) {
        return std::nullopt;
    }
    return path;
}

void show_file_error(Dialogs& dialogs, QWidget* parent, const FileError& error) {
    dialogs.message(parent, error.text(), QStringLiteral("Ошибка"), MsgIcon::Exclamation,
                    MsgButtons::Ok);
}

namespace {

// Where the package manager puts programs: a user's files never belong there.
bool is_system_folder(const QString& folder) {
    const QString f = QDir::cleanPath(folder);
    return f == QStringLiteral("/bin") || f == QStringLiteral("/sbin") ||
           f.startsWith(QStringLiteral("/usr/"));
}

} // namespace

QString dialog_folder(const QString& program_folder) {
    if (!program_folder.isEmpty() && !is_system_folder(program_folder) &&
        ::faccessat(AT_FDCWD, QFile::encodeName(program_folder).constData(), W_OK, AT_EACCESS) ==
            0) {
        return program_folder;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) {
        return documents;
    }
    return QDir::homePath();
}

QString dialog_folder() {
    return dialog_folder(QCoreApplication::applicationDirPath());
}
