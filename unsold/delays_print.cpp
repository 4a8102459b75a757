// SPDX-License-Identifier: GPL-3.0-or-later
// «Печать…» and «Сохранить как PDF…» of the delays window: the groups, the chart and every line
// on A4 pages.
#include "delays_window.h"

#include "ui/summary_print.h"
#include "ui_delays_window.h"

PrintDocument DelaysWindow::printout() {
    PrintDocument doc = summary_document(windowTitle());
    const AgeBounds b = bounds();
    QString note = ui->lb_bounds_note->text();
    if (!note.endsWith(QLatin1Char('.'))) {
        note += QLatin1Char('.');
    }
    doc.add_paragraph(ui->lb_control->text().simplified() +
                      QStringLiteral("\nВерхние границы групп: %1, %2 и %3 мес.; ")
                          .arg(b.upto[0])
                          .arg(b.upto[1])
                          .arg(b.upto[2]) +
                      note);
    doc.add_heading(ui->tbl_groups->accessibleName());
    PrintTable groups = print_table_of(*ui->tbl_groups);
    groups.align = {Qt::AlignLeft, Qt::AlignLeft}; // the group and its months, then the figures
    doc.add_table(groups);
    if (report_.mixed_signs) {
        doc.add_paragraph(ui->lb_note->text());
    }
    doc.add_picture(print_picture_of(*ui->chart));
    doc.add_heading(ui->lb_lines->text());
    PrintTable lines = print_table_of(*ui->tbl_lines);
    lines.align = {Qt::AlignRight, Qt::AlignLeft}; // the number, the product's name
    for (qsizetype c = 2; c < lines.header.size(); ++c) {
        lines.align.append(c + 1 == lines.header.size() ? Qt::AlignLeft : Qt::AlignRight);
    }
    doc.add_table(lines);
    return doc;
}

void DelaysWindow::btn_print_click() {
    print_summary(dialogs_, this, printout());
}

void DelaysWindow::btn_save_pdf_click() {
    save_summary_as_pdf(dialogs_, this, printout(), QStringLiteral("Просрочка реализации.pdf"));
}
