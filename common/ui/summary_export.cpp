// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/summary_export.h"

#include "file_save.h"
#include "ui/dialogs.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// A name typed without ".csv" gets it, so that the spreadsheet and the file manager know it.
QString with_csv_extension(const QString& path) {
    const bool has =
        QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0;
    return has ? path : path + QStringLiteral(".csv");
}

} // namespace

void copy_table(const TextTable& table) {
    QGuiApplication::clipboard()->setText(tab_separated(table));
}

bool save_table_as_csv(Dialogs& dialogs, QWidget* parent, const TextTable& table,
                       const QString& preset_name) {
    FileRequest request;
    request.title = QStringLiteral("Сохранить как CSV");
    request.name = preset_name;
    request.filter = QStringLiteral("Файлы CSV (*.csv)");
    // An export is the user's document, never a file beside the program.
    request.folder = dialog_folder(QString());
    const auto chosen = ask_save_path(dialogs, parent, request, with_csv_extension);
    if (!chosen) {
        return false;
    }
    if (const auto error = save_file(*chosen, csv_bytes(table))) {
        show_file_error(dialogs, parent, *error);
        return false;
    }
    return true;
}
