// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meas_row.h"
#include "moments_summary.h"
#include "table_text.h"
#include "ui/print_document.h"

#include <QLocale>
#include <QStringList>
#include <QWidget>

#include <memory>

class Dialogs;

namespace Ui {
class Summary;
}

// «Сводка моментов»: the raw and central moments of both columns as the messages give them,
// the textbook figures of every convention side by side, the working of one column row by row
// (from the raw moments to the central ones, and about an origin) and a chart of the values;
// with «Частоты: Кол-во замеров» every figure takes the counts as frequencies. It shows
// whatever rows it was last given; the main window gives it the rows after every change.
class Summary : public QWidget {
    Q_OBJECT

public:
    // Figures are written with `locale`'s decimal separator, as the raw-moment message does;
    // the CSV save dialog and its messages go through `dialogs`.
    Summary(Dialogs& dialogs, const QLocale& locale, QWidget* parent = nullptr);
    ~Summary() override;

    // Shows the summary of rows 1 to next_row - 1; `num_texts` are the number column's texts.
    void show_rows(const meas_table_t& table, qint16 next_row, const QStringList& num_texts);
    // Picks the column of the working: true for X.
    void show_working_of(bool use_x);

    // The whole summary as «Копировать» and «Сохранить как CSV…» give it.
    TextTable summary_table() const;
    // What «Печать…» and «Сохранить как PDF…» put on the pages: the tables of both tabs, the
    // chart and the working of both columns.
    PrintDocument printout();

private:
    void show_summary();
    SummaryOptions read_options();
    void show_moments();
    void show_derived();
    void show_working();
    void show_chart();

    void show_working_table(const ColumnFigures& column, bool use_x);
    void show_origin(const ColumnFigures& column, bool use_x);

    void cmb_column_change();
    void btn_copy_click();
    void btn_save_csv_click();
    void btn_print_click();
    void btn_save_pdf_click();

    std::unique_ptr<Ui::Summary> ui;
    Dialogs& dialogs_;
    QLocale locale_;
    meas_table_t table_{};
    qint16 next_row_ = 1;
    QStringList num_texts_;
    QStringList entry_notes_; // what is wrong with the entries' texts
    MomentsSummary summary_;
};
