#include "dialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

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
    // The requested filter comes first; "all files" stays one choice away, so files saved under
    // another extension (the measurement files are .dat) can still be seen and chosen.
    if (!r.filter.isEmpty()) {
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
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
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

bool RealDialogs::open_in_viewer(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
