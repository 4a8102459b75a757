// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/summary_print.h"

#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

namespace {

// A name typed without ".pdf" gets it, so that the file manager knows the file.
QString with_pdf_extension(const QString& path) {
    // The suffix is only what follows the last dot, compared without regard to case: "report.PDF"
    // stays as it is, while "report 01.02" has the suffix "02" and becomes "report 01.02.pdf".
    const bool has =
        QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0;
    return has ? path : path + QStringLiteral(".pdf");
}

// A printout that failed on its way to the printer: not a file, so not the file-error message.
void report_print_failure(Dialogs& dialogs, QWidget* parent, const QString& title) {
    dialogs.message(parent, QStringLiteral("Не удалось напечатать сводку\r\n") + title,
                    QStringLiteral("Ошибка"), MsgIcon::Exclamation, MsgButtons::Ok);
}

} // namespace

// The date is read when the document is built, not when it is printed, so a document kept past
// midnight still carries the earlier day.
PrintDocument summary_document(const QString& title) {
    return PrintDocument(title, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
}

void print_summary(Dialogs& dialogs, QWidget* parent, const PrintDocument& document) {
    const PrintEnd end = print_on_printer(parent, document.title(), [&](QPagedPaintDevice& device) {
        return print_document(device, document, parent,
                              {QStringLiteral("Печать"), QStringLiteral("Печать…")});
    });
    // Only Failed raises a message; any other end returns silently.
    if (end == PrintEnd::Failed) {
        report_print_failure(dialogs, parent, document.title());
    }
}

bool save_summary_as_pdf(Dialogs& dialogs, QWidget* parent, const PrintDocument& document,
                         const QString& preset_name) {
    FileRequest request;
    request.title = QStringLiteral("Сохранить как PDF");
    request.name = preset_name;
    request.filter = QStringLiteral("Файлы PDF (*.pdf)");
    // A printout is the user's document, never a file beside the program.
    request.folder = dialog_folder(QString());
    // The extension goes in as a step of asking, not on to the result, so that a question about
    // replacing a file concerns the name really written: "a.pdf" for a typed "a".
    const auto chosen = ask_save_path(dialogs, parent, request, with_pdf_extension);
    if (!chosen) {
        return false;
    }
    // save_pdf_file hands back only an error, so the end of the page run is noted here by the
    // callback. It stays false when the callback never runs or ends in anything but Done; without
    // an error the caller then gets false and no message is shown.
    bool done = false;
    const auto error = save_pdf_file(*chosen, document.title(), QCoreApplication::applicationName(),
                                     [&](QPagedPaintDevice& device) {
                                         const PrintEnd end =
                                             print_document(device, document, parent,
                                                            {QStringLiteral("Сохранить как PDF"),
                                                             QStringLiteral("Сохранение в PDF…")});
                                         done = end == PrintEnd::Done;
                                         return end;
                                     });
    // Tested before `done`, since an error counts even when all pages were drawn.
    if (error) {
        show_file_error(dialogs, parent, *error);
        return false;
    }
    return done;
}
