// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/print_document.h"

#include <QString>

class Dialogs;
class QWidget;

// The first line of a summary's printout: its window's title and today's date (dd.MM.yyyy).
PrintDocument summary_document(const QString& title);

// «Печать…» of the summaries: the print dialog, then the pages, with the progress of a long
// job and its «Отмена». A printer that fails gives the message "Не удалось напечатать сводку"
// with the summary's title.
void print_summary(Dialogs& dialogs, QWidget* parent, const PrintDocument& document);

// «Сохранить как PDF…» of the summaries: asks for the file through the save dialog (the name
// `preset_name` in the user's documents folder), appends ".pdf" to a name without it (asking
// before that replaces another file) and writes the pages into it, as «Печать…» prints them.
// A failed write shows the file-error message; a cancelled one leaves no file. True when the
// file was written.
bool save_summary_as_pdf(Dialogs& dialogs, QWidget* parent, const PrintDocument& document,
                         const QString& preset_name);
