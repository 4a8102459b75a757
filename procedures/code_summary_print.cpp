// SPDX-License-Identifier: GPL-3.0-or-later
// «Печать…» and «Сохранить как PDF…» of the code summary: every tab on A4 pages.
#include "code_summary_window.h"

#include "ui/summary_print.h"
#include "ui_code_summary_window.h"

PrintDocument CodeSummaryWindow::printout() {
    PrintDocument doc = summary_document(windowTitle());
    if (structure_.note != ShareNote::None) {
        doc.add_paragraph(ui->lbl_note->text());
    }
    doc.add_heading(ui->tabs->tabText(ui->tabs->indexOf(ui->tab_codes)));
    doc.add_table(print_table_of(*ui->tbl_codes));
    doc.add_picture(print_picture_of(*ui->chart));

    doc.add_heading(ui->tabs->tabText(ui->tabs->indexOf(ui->tab_abc)));
    doc.add_paragraph(ui->lbl_abc_rule->text());
    doc.add_table(print_table_of(*ui->tbl_abc));
    doc.add_picture(print_picture_of(*ui->pareto));

    // The shift once a second register has been read; the hint to read one is the window's.
    if (other_) {
        doc.add_heading(ui->tabs->tabText(ui->tabs->indexOf(ui->tab_shift)));
        doc.add_paragraph(ui->lbl_shift_files->text());
        if (shift_) {
            doc.add_table(print_table_of(*ui->tbl_shift));
            doc.add_table(print_table_of(*ui->tbl_indices));
            doc.add_paragraph(ui->lbl_assessment->text());
        }
    }
    return doc;
}

void CodeSummaryWindow::btn_print_click() {
    print_summary(dialogs_, this, printout());
}

void CodeSummaryWindow::btn_save_pdf_click() {
    save_summary_as_pdf(dialogs_, this, printout(), QStringLiteral("Сводка по кодам.pdf"));
}
