#include "summary_export.h"

#include "dialogs.h"
#include "record_file.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStandardPaths>

void copy_table(const TextTable& table) {
    QGuiApplication::clipboard()->setText(tab_separated(table));
}

bool save_table_as_csv(Dialogs& dialogs, QWidget* parent, const TextTable& table,
                       const QString& preset_name) {
    FileRequest request;
    request.title = QStringLiteral("Сохранить как CSV");
    request.name = preset_name;
    request.filter = QStringLiteral("Файлы CSV (*.csv)");
    request.folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const auto chosen = dialogs.save_file(parent, request);
    if (!chosen) {
        return false;
    }
    if (const auto error = save_file(*chosen, csv_bytes(table))) {
        dialogs.message(parent, error->text(), QStringLiteral("Ошибка"), MsgIcon::Exclamation,
                        MsgButtons::Ok);
        return false;
    }
    return true;
}
