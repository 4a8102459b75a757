// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "code_structure.h"
#include "code_summary.h"
#include "structural_shift.h"
#include "table_text.h"
#include "ui/print_document.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class Dialogs;

namespace Ui {
class CodeSummary;
}

// «Сводка по кодам»: three tabs on the register. «По кодам»: every distinct code with its rows,
// the persons withdrawn and their share, the total line and a bar chart. «Структура (ABC)»: the
// codes by persons, most first, with the running share, the ABC group and a Pareto chart.
// «Сдвиг структуры»: the shares of this register against those of a second register file that
// «Сравнить с другой базой…» reads, with the four indices of structural shift. It shows the
// register it was last given; the main window gives it the lists after every open and close.
class CodeSummaryWindow : public QWidget {
    Q_OBJECT

public:
    // Shares and codes are written with `locale`'s decimal separator; the open dialog of the
    // second register, the CSV save dialog and their messages go through `dialogs`.
    CodeSummaryWindow(Dialogs& dialogs, const QLocale& locale, QWidget* parent = nullptr);
    ~CodeSummaryWindow() override;

    // Shows the summary of list rows 0 to imax - 1.
    void show_register(const QStringList& code_texts, const QStringList& col_texts, qint16 imax);

    // The tables as «Копировать» and «Сохранить как CSV…» give them, each on its own tab.
    TextTable summary_table() const;
    TextTable structure_table() const;
    TextTable shift_table() const; // empty while there is no shift to show
    // The table of the tab shown.
    TextTable current_table() const;
    // What «Печать…» and «Сохранить как PDF…» put on the pages: every tab's tables, notes and
    // charts, the shift once a second register is compared.
    PrintDocument printout();

    // The work of «Сравнить с другой базой…» once its dialog has given `path`.
    void compare_with_path(const QString& path);

private:
    void show_structure();
    void show_shift();
    void update_export_buttons();
    void btn_compare_click();
    void btn_copy_click();
    void btn_save_csv_click();
    void btn_print_click();
    void btn_save_pdf_click();

    std::unique_ptr<Ui::CodeSummary> ui;
    Dialogs& dialogs_;
    QLocale locale_;
    CodeSummary summary_;
    CodeStructure structure_;
    // The register compared with, once one has been read.
    std::optional<CodeSummary> other_;
    QString other_name_;
    QString last_compare_; // the open dialog offers the file chosen last
    std::optional<StructuralShift> shift_;
};
