// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary_window.h"

#include "numbers.h"
#include "summary_lines.h"
#include "ui/form_window.h"
#include "ui/one_line_boxes.h"
#include "ui/placement.h"
#include "ui/read_only_table.h"
#include "ui/summary_export.h"
#include "ui_summary_window.h"

#include <QHeaderView>
#include <QTableWidget>

#include <cmath>

namespace {

// Keeps a Qt window in step with one stored summary of two measured columns, X and Y. New rows
// arrive through show_rows, and a change of an option box lands in show_summary, which recomputes
// summary_ and then repaints the moments, the derived figures, the working and the chart from it.
// Switching the working's column repaints only that part, since summary_ already holds both
// columns. Copying and CSV export are built from the same summary_, so they agree with what the
// window last showed. The show_ methods therefore rely on summary_ being filled before they run.
QString lines_text(const QString& title, const QList<FormulaLine>& lines) {
    QStringList texts = {title};
    for (const FormulaLine& l : lines) {
        texts.append(formula_text(l));
    }
    return texts.join(QLatin1Char('\n'));
}

} // namespace

Summary::Summary(Dialogs& dialogs, const QLocale& locale, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::Summary>()), dialogs_(dialogs), locale_(locale) {
    ui->setupUi(this);
    set_up_form_window(this, FormKind::Own, QSize(), FormPlace::system(),
                       FormKey::EscapeCloses | FormKey::EnterPressesButton);
    // On a small screen the tabs scroll; the buttons under them stay in sight.
    scroll_contents(ui->tab_figures);
    scroll_contents(ui->tab_working);
    fit_to_screen(this);
    // The chart formats numbers itself, so it needs the locale before the first summary is drawn
    // at the end of this constructor.
    ui->chart->set_locale_for_numbers(locale_);
    ui->txt_origin->setPlaceholderText(plain_digits(0, 6, locale_));
    ui->txt_step->setPlaceholderText(plain_digits(1, 6, locale_));
    keep_boxes_one_line(this);

    connect(ui->chk_weights, &QCheckBox::toggled, this, &Summary::show_summary);
    // textChanged fires at each keystroke, so a half-typed entry such as a lone minus sign is
    // judged at once and may raise a note until the number is finished.
    for (QLineEdit* box : {ui->txt_width, ui->txt_origin, ui->txt_step}) {
        connect(box, &QLineEdit::textChanged, this, &Summary::show_summary);
    }
    // Connected after setupUi, so items the form adds to the list while it is built do not call
    // back into a window that is not ready.
    connect(ui->cmb_column, &QComboBox::currentIndexChanged, this, &Summary::cmb_column_change);
    connect(ui->btn_copy, &QPushButton::clicked, this, &Summary::btn_copy_click);
    connect(ui->btn_save_csv, &QPushButton::clicked, this, &Summary::btn_save_csv_click);
    connect(ui->btn_print, &QPushButton::clicked, this, &Summary::btn_print_click);
    connect(ui->btn_save_pdf, &QPushButton::clicked, this, &Summary::btn_save_pdf_click);
    connect(ui->btn_close, &QPushButton::clicked, this, &QWidget::close);

    // Draws the empty state: next_row_ starts at 1, which means no rows, so the labels and tables
    // have content before the owner sends any data.
    show_rows(table_, next_row_, {});
}

// Defaulted here and not in the header, because unique_ptr needs the complete Ui::Summary to
// delete it and the header only declares that class.
Summary::~Summary() = default;

// Keeps its own table, row bound and texts, so a later change of an option can redo the summary
// without asking the caller again.
void Summary::show_rows(const meas_table_t& table, qint16 next_row, const QStringList& num_texts) {
    table_ = table;
    next_row_ = next_row;
    num_texts_ = num_texts;
    show_summary();
}

// Repaints through the list's currentIndexChanged signal. Qt emits it only when the index really
// changes, so asking for the column already chosen does nothing.
void Summary::show_working_of(bool use_x) {
    ui->cmb_column->setCurrentIndex(use_x ? 0 : 1);
}

// Besides returning the options it replaces entry_notes_, so the notes match the texts just read.
// A box that is blank or holds only spaces leaves its option at the default and raises no note.
SummaryOptions Summary::read_options() {
    SummaryOptions o;
    QStringList notes;
    o.weighted = ui->chk_weights->isChecked();
    if (!ui->txt_width->text().trimmed().isEmpty()) {
        const auto width = read_entry(ui->txt_width->text(), locale_);
        // A width that is unreadable, zero or negative stays unset, and an unset width is what
        // hides Sheppard's corrections further on.
        if (width && *width > 0) {
            o.width = width;
        } else {
            notes.append(QStringLiteral("Ширина интервала h должна быть положительным числом."));
        }
    }
    if (!ui->txt_origin->text().trimmed().isEmpty()) {
        const auto origin = read_entry(ui->txt_origin->text(), locale_);
        // Unlike the width, a bad origin still gets a value: the text "abc" gives 0 and a note
        // saying that 0 was taken.
        o.origin = origin.value_or(0);
        if (!origin) {
            notes.append(QStringLiteral("Начало отсчёта A должно быть числом; взято 0."));
        }
    }
    if (!ui->txt_step->text().trimmed().isEmpty()) {
        const auto step = read_entry(ui->txt_step->text(), locale_);
        // Unreadable text and a typed 0 both end as a step of 0 and share one note.
        o.step = step.value_or(0);
        if (!step || *step == 0) {
            notes.append(QStringLiteral("Шаг h должен быть числом, не равным 0."));
        }
    }
    entry_notes_ = notes;
    return o;
}

void Summary::show_summary() {
    // Must come before entry_notes_ is copied below, because read_options refills it during this
    // call.
    summary_ = summarize_moments(table_, next_row_, num_texts_, read_options());
    // With no rows there is no mean to show, so a dash stands in its place.
    ui->lb_rows->setText(QStringLiteral("Строк: %1.    Среднее значение замеров: %2")
                             .arg(summary_.rows)
                             .arg(summary_.rows > 0 ? display_int(summary_.mean_num) : dash()));
    QStringList notes = entry_notes_;
    const QString frequencies = frequencies_note(summary_, locale_);
    if (!frequencies.isEmpty()) {
        notes.prepend(frequencies);
    }
    ui->lb_notes->setText(notes.join(QLatin1Char(' ')));
    ui->lb_notes->setVisible(!notes.isEmpty());
    show_moments();
    show_derived();
    show_working();
    show_chart();
}

void Summary::show_moments() {
    QList<QStringList> cells;
    for (int k = 0; k < 4; ++k) {
        // raw[k] and central[k] hold the moment of order k + 1, so k = 0 fills the row headed 1.
        // The order of the four cells must match the headings given to fill_table.
        cells.append({shown_raw(summary_.x.raw[k], locale_), shown_raw(summary_.y.raw[k], locale_),
                      shown_central(summary_.x.central[k]), shown_central(summary_.y.central[k])});
    }
    fill_table(ui->tbl_moments,
               {QStringLiteral("Начальный, X"), QStringLiteral("Начальный, Y"),
                QStringLiteral("Центральный, X"), QStringLiteral("Центральный, Y")},
               {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
               cells);
    fit_table(ui->tbl_moments);
    ui->lb_why->setText(messages_note(summary_, locale_));
}

void Summary::show_derived() {
    const bool sheppard = summary_.options.width.has_value();
    // The same flag goes to figure_rows and to both figure_values calls, which keeps names and
    // values aligned by index. Passing different flags would put figures beside the wrong names.
    const QList<FigureRow> rows = figure_rows(sheppard);
    const auto xs = figure_values(summary_.x, sheppard);
    const auto ys = figure_values(summary_.y, sheppard);
    QStringList names;
    QList<QStringList> cells;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        names.append(rows[i].name);
        cells.append({shown_figure(xs[i], locale_), shown_figure(ys[i], locale_)});
    }
    fill_table(ui->tbl_derived, {QStringLiteral("X"), QStringLiteral("Y")}, names, cells);
    // Tooltips are attached after fill_table because they are set on the header and cell items,
    // which must exist by then.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const QString tip = figure_tooltip(rows[i]);
        ui->tbl_derived->verticalHeaderItem(i)->setToolTip(tip);
        for (int c = 0; c < 2; ++c) {
            ui->tbl_derived->item(i, c)->setToolTip(tip);
        }
    }
    fit_table(ui->tbl_derived);
}

void Summary::show_working() {
    // Index 0 is X and any other index counts as Y, the same mapping that show_working_of uses.
    const bool use_x = ui->cmb_column->currentIndex() == 0;
    const ColumnFigures& c = use_x ? summary_.x : summary_.y;
    ui->lb_mean->setText(
        (use_x ? QStringLiteral("x̄ = ") : QStringLiteral("ȳ = ")) +
        (c.working.lines.empty() ? dash() : shown_figure(c.working.mean, locale_)));
    show_working_table(c, use_x);
    ui->lb_raw_central->setText(
        lines_text(QStringLiteral("От начальных моментов к центральным:"),
                   raw_to_central_lines(c, use_x, summary_.options.weighted, locale_)));
    const auto& width = summary_.options.width;
    ui->lb_sheppard->setVisible(width.has_value());
    if (width) {
        ui->lb_sheppard->setText(lines_text(QStringLiteral("Поправки Шеппарда (значения — середины "
                                                           "интервалов ширины h = ") +
                                                shown_figure(width, locale_) + QStringLiteral("):"),
                                            sheppard_lines(c, *width, locale_)));
    }
    show_origin(c, use_x);
}

void Summary::show_working_table(const ColumnFigures& c, bool use_x) {
    const bool weighted = summary_.options.weighted;
    QStringList rows;
    QList<QStringList> cells;
    for (std::size_t i = 0; i < c.working.lines.size(); ++i) {
        // c.rows runs parallel to the working's lines and holds the row numbers, so a column that
        // skips some rows still shows the numbers of those it used.
        rows.append(QString::number(c.rows[i]));
        cells.append(working_line_texts(c.working.lines[i], locale_, weighted));
    }
    // These two calls must stay in the order of the two headings appended below: the sums first,
    // then the sums divided by n. Three lines of working thus give a table of five rows.
    cells.append(working_sum_texts(c.working, false, locale_, weighted));
    cells.append(working_sum_texts(c.working, true, locale_, weighted));
    rows.append(QStringLiteral("Сумма"));
    rows.append(QStringLiteral("Сумма / n"));
    QStringList headings = working_headings(use_x, weighted);
    headings.removeFirst(); // the row number is the table's row heading
    fill_table(ui->tbl_working, headings, rows, cells);
    set_rows_bold(ui->tbl_working, 2); // the two lines of sums
    ui->tbl_working->resizeColumnsToContents();
}

void Summary::show_origin(const ColumnFigures& c, bool use_x) {
    const bool weighted = summary_.options.weighted;
    QStringList rows;
    for (const int r : c.rows) {
        rows.append(QString::number(r));
    }
    rows.append(QStringLiteral("Сумма"));
    rows.append(QStringLiteral("Сумма / n"));
    QStringList headings = origin_headings(use_x, weighted);
    // As in show_working_table, the row number already stands in the vertical heading, so its
    // column title is dropped.
    headings.removeFirst();
    fill_table(ui->tbl_origin, headings, rows, origin_cells(c, weighted, locale_));
    set_rows_bold(ui->tbl_origin, 2);
    ui->tbl_origin->resizeColumnsToContents();
    ui->lb_origin_back->setText(
        lines_text(QStringLiteral("Условные моменты mₖ = Σ%1uᵢᵏ / n (строка «Сумма / n») и "
                                  "обратный переход:")
                       .arg(weighted ? QStringLiteral("fᵢ") : QString()),
                   origin_lines(c, summary_.options, use_x, locale_)));
}

void Summary::show_chart() {
    const bool weighted = summary_.options.weighted;
    // Builds one column of the chart from the stored rows, while mean and deviation come from the
    // summary and are not worked out again.
    auto column = [&](const ColumnFigures& c, bool use_x) {
        MomentsChart::Column col;
        for (int i = 0; i < summary_.rows; ++i) {
            const meas_row& r = table_[i];
            // With frequencies on, a row whose count is not positive becomes NAN with frequency 0
            // and is not skipped, so later values keep their positions. Counts 4, 0, 7 give x₁,
            // NAN, x₃ with frequencies 4, 0, 7.
            const bool used = !weighted || r.num > 0;
            col.values.append(used ? (use_x ? r.xi : r.yi) : NAN);
            if (weighted) {
                col.frequencies.append(used ? r.num : 0);
            }
        }
        col.mean = c.exact.mean;
        col.deviation = c.exact.deviation;
        return col;
    };
    ui->chart->set_columns(column(summary_.x, true), column(summary_.y, false));
}

TextTable Summary::summary_table() const {
    return moments_summary_table(summary_, locale_);
}

void Summary::cmb_column_change() {
    show_working();
}

void Summary::btn_copy_click() {
    copy_table(summary_table());
}

void Summary::btn_save_csv_click() {
    save_table_as_csv(dialogs_, this, summary_table(), QStringLiteral("Сводка моментов.csv"));
}
