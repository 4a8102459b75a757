// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_summary_window.h"

#include "register_file.h"
#include "ui/dialogs.h"
#include "ui/form_window.h"
#include "ui/placement.h"
#include "ui/read_only_table.h"
#include "ui/summary_export.h"
#include "ui_code_summary_window.h"

#include <QFileInfo>
#include <QHeaderView>

namespace {

// Sums a register's withdrawals by code and shows them on three tabs: the totals, their ABC
// structure and the shift against a second register. show_register computes summary_ and then runs
// show_structure and show_shift, which derive structure_ and shift_ from it, so a new register
// refreshes every tab. compare_with_path fills other_ from a file and recomputes the shift alone.
// Copying and CSV saving build their tables from these stored results, not from the widgets, and
// the tab in front decides which table they take.
const QString abc_rule = QStringLiteral(
    "Коды упорядочены по числу выбывших, от большего к меньшему. Группа A — коды, взятые, пока "
    "накопленная доля до кода меньше 80 %; группа B — пока она меньше 95 %; группа C — "
    "остальные.");

const QString no_comparison = QStringLiteral(
    "Нажмите «Сравнить с другой базой…» и выберите второй файл базы: доли кодов в нём (d₁) "
    "сравниваются с долями в открытой базе (d₀).");

// The table's lines with the note under them, where there is one.
TextTable with_note(TextTable table, ShareNote note, std::int64_t persons) {
    if (note != ShareNote::None) {
        // The empty row sets the note off from the total line; the note is a row of one cell.
        table.append(QStringList());
        table.append({share_note_text(note, persons)});
    }
    return table;
}

} // namespace

CodeSummaryWindow::CodeSummaryWindow(Dialogs& dialogs, const QLocale& locale, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CodeSummary>()), dialogs_(dialogs), locale_(locale) {
    ui->setupUi(this);
    set_up_form_window(this, FormKind::Own, QSize(), FormPlace::system(),
                       FormKey::EscapeCloses | FormKey::EnterPressesButton);
    // On a small screen the tabs scroll; the buttons under them stay in sight.
    for (QWidget* tab : {ui->tab_codes, ui->tab_abc, ui->tab_shift}) {
        scroll_contents(tab);
    }
    fit_to_screen(this);
    for (QTableWidget* table : {ui->tbl_codes, ui->tbl_abc, ui->tbl_shift, ui->tbl_indices}) {
        table->verticalHeader()->hide();
    }
    ui->chart->set_locale_for_numbers(locale_);
    ui->pareto->set_locale_for_numbers(locale_);
    ui->lbl_abc_rule->setText(abc_rule);

    connect(ui->btn_compare, &QPushButton::clicked, this, &CodeSummaryWindow::btn_compare_click);
    connect(ui->btn_copy, &QPushButton::clicked, this, &CodeSummaryWindow::btn_copy_click);
    connect(ui->btn_save_csv, &QPushButton::clicked, this, &CodeSummaryWindow::btn_save_csv_click);
    connect(ui->btn_print, &QPushButton::clicked, this, &CodeSummaryWindow::btn_print_click);
    connect(ui->btn_save_pdf, &QPushButton::clicked, this, &CodeSummaryWindow::btn_save_pdf_click);
    connect(ui->btn_close, &QPushButton::clicked, this, &QWidget::close);
    // The buttons act on the tab in front, and the shift tab may have no table to give, so every
    // change of tab decides them anew.
    connect(ui->tabs, &QTabWidget::currentChanged, this, &CodeSummaryWindow::update_export_buttons);

    // An empty register gives the tables their headings and total lines, and show_shift puts the
    // hint and the buttons in their first state.
    show_register({}, {}, 0);
}

// Defined here because deleting ui needs the complete Ui::CodeSummary, which the header only
// declares.
CodeSummaryWindow::~CodeSummaryWindow() = default;

// The second register stays in other_, so a new main register is compared with it at once.
void CodeSummaryWindow::show_register(const QStringList& code_texts, const QStringList& col_texts,
                                      qint16 imax) {
    // Comes first: show_structure and show_shift below both read summary_.
    summary_ = summarize_codes(code_texts, col_texts, imax);
    QList<QStringList> cells;
    QStringList codes;
    QList<double> persons;
    for (const CodeLine& line : summary_.lines) {
        cells.append(code_line_texts(line, summary_.persons, locale_));
        // The bar's label is the first cell of the line just built, so chart and table write a
        // code alike.
        codes.append(cells.back().front());
        persons.append(line.persons);
    }
    // Added to the cells only, so the chart gets no bar for the total.
    cells.append(code_total_texts(summary_, locale_));
    fill_table(ui->tbl_codes, code_headings(), {}, cells);
    set_rows_bold(ui->tbl_codes, 1);
    fit_table(ui->tbl_codes);
    ui->chart->set_bars(codes, persons);
    show_structure();
    show_shift();
}

void CodeSummaryWindow::show_structure() {
    // Kept in the member because the copied tables and the printout read it later.
    structure_ = code_structure(summary_);
    QList<QStringList> cells;
    for (const AbcLine& line : structure_.lines) {
        cells.append(abc_line_texts(line, locale_));
    }
    cells.append(abc_total_texts(structure_, locale_));
    fill_table(ui->tbl_abc, abc_headings(), {}, cells);
    set_rows_bold(ui->tbl_abc, 1);
    fit_table(ui->tbl_abc);
    ui->pareto->set_structure(structure_, locale_);
    ui->lbl_note->setText(share_note_text(structure_.note, structure_.persons));
    ui->lbl_note->setVisible(structure_.note != ShareNote::None);
}

void CodeSummaryWindow::show_shift() {
    shift_.reset();
    if (other_) {
        shift_ = structural_shift(summary_, *other_);
    }
    ui->tbl_shift->setVisible(shift_.has_value());
    ui->tbl_indices->setVisible(shift_.has_value());
    ui->lbl_assessment->setVisible(shift_.has_value());
    // Three cases: no second register shows the hint, a refused comparison shows the file name
    // with the reason, and a computed shift fills both tables and the assessment.
    if (!other_) {
        ui->lbl_shift_files->setText(no_comparison);
    } else if (!shift_) {
        ui->lbl_shift_files->setText(QStringLiteral("Вторая база: «%1». ").arg(other_name_) +
                                     shift_refusal_text(shift_refusal(summary_, *other_)));
    } else {
        // The :: is needed: inside the class the plain name finds the member function, which takes
        // no arguments.
        const TextTable table = ::shift_table(*shift_, other_name_, locale_);
        // The label takes the first cell of the table's second row, so the free shift_table has to
        // keep its line about the files there.
        ui->lbl_shift_files->setText(table[1].front());
        QList<QStringList> cells;
        for (const ShiftLine& line : shift_->lines) {
            cells.append(shift_line_texts(line, locale_));
        }
        cells.append(shift_total_texts(*shift_, locale_));
        fill_table(ui->tbl_shift, shift_headings(), {}, cells);
        set_rows_bold(ui->tbl_shift, 1);
        fit_table(ui->tbl_shift);
        fill_table(ui->tbl_indices, index_headings(), {}, index_lines(*shift_, locale_));
        // The names, formulas and workings are read as text, from the left.
        for (int row = 0; row < ui->tbl_indices->rowCount(); ++row) {
            // item() is null for a cell that was never set, so this has to follow fill_table, and
            // each index line needs at least three cells.
            for (int column = 0; column < 3; ++column) {
                ui->tbl_indices->item(row, column)
                    ->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            }
        }
        fit_table(ui->tbl_indices);
        ui->lbl_assessment->setText(shift_assessment_text(*shift_));
    }
    // Comes after shift_ is settled, since the shift table may have appeared or gone without a
    // change of tab.
    update_export_buttons();
}

void CodeSummaryWindow::update_export_buttons() {
    // The summary and ABC tables have at least a caption and headings, so only the shift tab can
    // turn the buttons off.
    const bool has_table = !current_table().isEmpty();
    ui->btn_copy->setEnabled(has_table);
    ui->btn_save_csv->setEnabled(has_table);
}

TextTable CodeSummaryWindow::summary_table() const {
    // code_summary_table writes no note of its own, unlike abc_table, so the note is added here.
    return with_note(code_summary_table(summary_, locale_), structure_.note, summary_.persons);
}

TextTable CodeSummaryWindow::structure_table() const {
    return abc_table(structure_, locale_);
}

TextTable CodeSummaryWindow::shift_table() const {
    return shift_ ? ::shift_table(*shift_, other_name_, locale_) : TextTable();
}

TextTable CodeSummaryWindow::current_table() const {
    const QWidget* tab = ui->tabs->currentWidget();
    if (tab == ui->tab_abc) {
        return structure_table();
    }
    if (tab == ui->tab_shift) {
        return shift_table();
    }
    return summary_table();
}

void CodeSummaryWindow::btn_compare_click() {
    FileRequest request;
    request.title = QStringLiteral("Сравнить с другой базой");
    request.name = last_compare_;
    const std::optional<QString> chosen = dialogs_.open_file(this, request);
    // Cancelling leaves the comparison shown as it was.
    if (!chosen) {
        return;
    }
    compare_with_path(*chosen);
}

void CodeSummaryWindow::compare_with_path(const QString& path) {
    // Stored before the reading, so a file that fails to read is offered again too.
    last_compare_ = path;
    // Read by the Open command's own rules, into tables of its own: the register of the main
    // window is not touched.
    wd_table_t read_buf{};
    wd_table_t table{};
    // Rows are reported in order from 1, so the last number is also their count: if the fourth
    // record ends the register, it stays at 3.
    int last_taken = 0;
    const std::optional<FileError> error =
        read_register(path, read_buf, table, [&last_taken](int n) { last_taken = n; });
    // Leaves before other_ and other_name_ are set, so an earlier comparison survives a failed
    // read.
    if (error) {
        show_file_error(dialogs_, this, *error);
        return;
    }
    other_ = summarize_records(table, last_taken);
    other_name_ = QFileInfo(path).fileName();
    // The change of tab can run update_export_buttons while shift_ is still the old one;
    // show_shift ends by running it again.
    ui->tabs->setCurrentWidget(ui->tab_shift);
    show_shift();
}

void CodeSummaryWindow::btn_copy_click() {
    copy_table(current_table());
}

void CodeSummaryWindow::btn_save_csv_click() {
    const QWidget* tab = ui->tabs->currentWidget();
    // These tests must match those in current_table, or a table would be saved under another tab's
    // name.
    const QString name = tab == ui->tab_abc ? QStringLiteral("Структура по кодам.csv")
                         : tab == ui->tab_shift ? QStringLiteral("Сдвиг структуры.csv")
                                                : QStringLiteral("Сводка по кодам.csv");
    save_table_as_csv(dialogs_, this, current_table(), name);
}
