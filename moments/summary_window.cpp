// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary_window.h"

#include "numbers.h"
#include "ui/read_only_table.h"
#include "ui/summary_export.h"
#include "ui/window_keys.h"
#include "ui_summary_window.h"

#include <QHeaderView>
#include <QTableWidget>

Summary::Summary(Dialogs& dialogs, const QLocale& locale, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::Summary>()), dialogs_(dialogs), locale_(locale) {
    ui->setupUi(this);
    setWindowFlags(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->chart->set_locale_for_numbers(locale_);
    ui->tbl_derived->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    connect(ui->cmb_column, &QComboBox::currentIndexChanged, this,
            [this] { on_cmb_column_changed(); });
    connect(ui->btn_copy, &QPushButton::clicked, this, [this] { on_btn_copy_clicked(); });
    connect(ui->btn_save_csv, &QPushButton::clicked, this, [this] { on_btn_save_csv_clicked(); });
    connect(ui->btn_close, &QPushButton::clicked, this, [this] { close(); });
    escape_closes(this);
    enter_presses_focused_button(this);

    show_rows(table_, next_row_, {});
}

Summary::~Summary() = default;

void Summary::show_rows(const meas_table_t& table, qint16 next_row, const QStringList& num_texts) {
    table_ = table;
    next_row_ = next_row;
    summary_ = summarize_moments(table_, next_row_, num_texts);
    x_working_ = moments_working(table_, next_row_, true);
    y_working_ = moments_working(table_, next_row_, false);
    ui->lb_rows->setText(QStringLiteral("Строк: %1.    Среднее значение замеров: %2")
                             .arg(summary_.rows)
                             .arg(summary_.rows > 0 ? display_int(summary_.mean_num) : dash()));
    show_moments();
    show_derived();
    show_working();
    show_chart();
}

void Summary::show_working_of(bool use_x) {
    ui->cmb_column->setCurrentIndex(use_x ? 0 : 1);
}

void Summary::show_moments() {
    QList<QStringList> cells;
    for (int k = 0; k < 4; ++k) {
        cells.append({shown_raw(summary_.x.raw[k], locale_), shown_raw(summary_.y.raw[k], locale_),
                      shown_central(summary_.x.central[k]), shown_central(summary_.y.central[k])});
    }
    fill_table(ui->tbl_moments,
               {QStringLiteral("Начальный, X"), QStringLiteral("Начальный, Y"),
                QStringLiteral("Центральный, X"), QStringLiteral("Центральный, Y")},
               {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
               cells);
    fit_table(ui->tbl_moments);
}

void Summary::show_derived() {
    const auto xs = derived_figures(summary_.x);
    const auto ys = derived_figures(summary_.y);
    QList<QStringList> cells;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        cells.append({shown_figure(xs[i], locale_), shown_figure(ys[i], locale_)});
    }
    fill_table(ui->tbl_derived, {QStringLiteral("X"), QStringLiteral("Y")}, derived_names(), cells);
    fit_table(ui->tbl_derived);
}

void Summary::show_working() {
    const bool use_x = ui->cmb_column->currentIndex() == 0;
    const Working& w = use_x ? x_working_ : y_working_;
    ui->lb_mean->setText((use_x ? QStringLiteral("x̄ = ") : QStringLiteral("ȳ = ")) +
                         (w.lines.isEmpty() ? dash() : shown_figure(w.mean, locale_)));
    QStringList rows;
    QList<QStringList> cells;
    for (int i = 0; i < w.lines.size(); ++i) {
        rows.append(QString::number(i + 1));
        cells.append(working_line_texts(w.lines[i], locale_));
    }
    cells.append(working_sum_texts(w, false, locale_));
    cells.append(working_sum_texts(w, true, locale_));
    rows.append(QStringLiteral("Сумма"));
    rows.append(QStringLiteral("Сумма / n"));
    QStringList headings = working_headings(use_x);
    headings.removeFirst(); // the row number is the table's row heading
    fill_table(ui->tbl_working, headings, rows, cells);
    set_rows_bold(ui->tbl_working, 2); // the two lines of sums
    ui->tbl_working->resizeColumnsToContents();
}

void Summary::show_chart() {
    MomentsChart::Column x;
    MomentsChart::Column y;
    for (const WorkingLine& l : x_working_.lines) {
        x.values.append(l.x);
    }
    for (const WorkingLine& l : y_working_.lines) {
        y.values.append(l.x);
    }
    x.mean = summary_.x.mean;
    x.deviation = summary_.x.deviation;
    y.mean = summary_.y.mean;
    y.deviation = summary_.y.deviation;
    ui->chart->set_columns(x, y);
}

TextTable Summary::summary_table() const {
    return moments_summary_table(summary_, x_working_, y_working_, locale_);
}

void Summary::on_cmb_column_changed() {
    show_working();
}

void Summary::on_btn_copy_clicked() {
    copy_table(summary_table());
}

void Summary::on_btn_save_csv_clicked() {
    save_table_as_csv(dialogs_, this, summary_table(), QStringLiteral("Сводка моментов.csv"));
}
