// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table_text.h"

#include <QString>

class Dialogs;
class QWidget;

// «Копировать» of the summaries: the whole table as tab-separated text on the clipboard.
void copy_table(const TextTable& table);

// «Сохранить как CSV…» of the summaries: asks for the file through the save dialog (the name
// `preset_name` in the user's documents folder), appends ".csv" to a name without it (asking
// before that replaces another file) and writes the table as CSV. A failed write shows the
// file-error message. True when the file was written.
bool save_table_as_csv(Dialogs& dialogs, QWidget* parent, const TextTable& table,
                       const QString& preset_name);
