// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_summary_window.h"

#include "ui/read_only_table.h"
#include "ui/summary_export.h"
#include "ui/window_keys.h"
#include "ui_code_summary_window.h"

#include <QHeaderView>

CodeSummaryWindow::CodeSummaryWindow(Dialogs& dialogs, const QLocale& locale, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CodeSummary>()), dialogs_(dialogs), locale_(locale) {
    ui->setupUi(this);
    setWindowFlags(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->tbl_codes->verticalHeader()->hide();
    ui->chart->set_locale_for_numbers(locale_);

    connect(ui->btn_copy, &QPushButton::clicked, this, [this] { on_btn_copy_clicked(); });
    connect(ui->btn_save_csv, &QPushButton::clicked, this, [this] { on_btn_save_csv_clicked(); });
    connect(ui->btn_close, &QPushButton::clicked, this, [this] { close(); });
    escape_closes(this);
    enter_presses_focused_button(this);

    show_register({}, {}, 0);
}

CodeSummaryWindow::~CodeSummaryWindow() = default;

void CodeSummaryWindow::show_register(const QStringList& code_texts, const QStringList& col_texts,
                                      qint16 imax) {
    summary_ = summarize_codes(code_texts, col_texts, imax);
    QList<QStringList> cells;
    QStringList codes;
    QList<double> persons;
    for (const CodeLine& line : summary_.lines) {
        cells.append(code_line_texts(line, summary_.persons, locale_));
        codes.append(cells.back().front());
        persons.append(line.persons);
    }
    cells.append(code_total_texts(summary_, locale_));
    fill_table(ui->tbl_codes, code_headings(), {}, cells);
    set_rows_bold(ui->tbl_codes, 1);
    fit_table(ui->tbl_codes);
    ui->chart->set_bars(codes, persons);
}

TextTable CodeSummaryWindow::summary_table() const {
    return code_summary_table(summary_, locale_);
}

void CodeSummaryWindow::on_btn_copy_clicked() {
    copy_table(summary_table());
}

void CodeSummaryWindow::on_btn_save_csv_clicked() {
    save_table_as_csv(dialogs_, this, summary_table(), QStringLiteral("Сводка по кодам.csv"));
}
