// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "code_summary.h"
#include "table_text.h"

#include <QLocale>
#include <QStringList>
#include <QWidget>

#include <memory>

class Dialogs;

namespace Ui {
class CodeSummary;
}

// «Сводка по кодам»: every distinct code of the register with its rows, the persons withdrawn
// and their share, the total line and a bar chart. It shows the register it was last given;
// the main window gives it the lists after every open and close.
class CodeSummaryWindow : public QWidget {
    Q_OBJECT

public:
    // Shares and codes are written with `locale`'s decimal separator; the CSV save dialog and
    // its messages go through `dialogs`.
    CodeSummaryWindow(Dialogs& dialogs, const QLocale& locale, QWidget* parent = nullptr);
    ~CodeSummaryWindow() override;

    // Shows the summary of list rows 0 to imax - 1.
    void show_register(const QStringList& code_texts, const QStringList& col_texts, qint16 imax);

    // The whole summary as «Копировать» and «Сохранить как CSV…» give it.
    TextTable summary_table() const;

private:
    void on_btn_copy_clicked();
    void on_btn_save_csv_clicked();

    std::unique_ptr<Ui::CodeSummary> ui;
    Dialogs& dialogs_;
    QLocale locale_;
    CodeSummary summary_;
};
