// SPDX-License-Identifier: GPL-3.0-or-later
#include "delays_window.h"

#include "ui/form_window.h"
#include "ui/placement.h"
#include "ui/read_only_table.h"
#include "ui/summary_export.h"
#include "ui_delays_window.h"

#include <QHeaderView>
#include <QSpinBox>

// Keeps the last list it was given and recomputes one report from it whenever the list or an age
// bound changes. Data enters through show_unrez, and the three spin boxes enter through
// bound_change; both end in refresh, which stores report_ and then redraws the control line, the
// groups table, the chart and the lines table from it. Copying and the CSV export build their
// table from the same report_, so they agree with what is on screen. The constructor calls
// bound_change once itself, which narrows the boxes' ranges and fills the window before a list has
// arrived.
DelaysWindow::DelaysWindow(Dialogs& dialogs, const QLocale& locale, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::Delays>()), dialogs_(dialogs), locale_(locale) {
    ui->setupUi(this);
    set_up_form_window(this, FormKind::Own, QSize(), FormPlace::system(),
                       FormKey::EscapeCloses | FormKey::EnterPressesButton);
    // On a small screen the tables and the chart scroll; the buttons stay in sight.
    scroll_contents(this, ui->lay_buttons);
    fit_to_screen(this);
    ui->tbl_groups->verticalHeader()->hide();
    ui->tbl_lines->verticalHeader()->hide();
    ui->chart->set_locale_for_numbers(locale_);

    for (QSpinBox* bound : {ui->sp_bound1, ui->sp_bound2, ui->sp_bound3}) {
        connect(bound, &QSpinBox::valueChanged, this, &DelaysWindow::bound_change);
    }
    connect(ui->btn_copy, &QPushButton::clicked, this, &DelaysWindow::btn_copy_click);
    connect(ui->btn_save_csv, &QPushButton::clicked, this, &DelaysWindow::btn_save_csv_click);
    connect(ui->btn_print, &QPushButton::clicked, this, &DelaysWindow::btn_print_click);
    connect(ui->btn_save_pdf, &QPushButton::clicked, this, &DelaysWindow::btn_save_pdf_click);
    connect(ui->btn_close, &QPushButton::clicked, this, &QWidget::close);

    bound_change();
}

// Defaulted here, where ui_delays_window.h is included: the unique_ptr can delete Ui::Delays only
// where that type is complete, and the header just declares it.
DelaysWindow::~DelaysWindow() = default;

void DelaysWindow::show_unrez(const ProductTable& tbl_unrez, std::int16_t ymax,
                              const std::optional<FixedText<6>>& pass_date) {
    // All three are kept, since a later change of a bound regroups the same list without the
    // caller.
    table_ = tbl_unrez;
    ymax_ = ymax;
    pass_date_ = pass_date;
    refresh();
}

AgeBounds DelaysWindow::bounds() const {
    return {{ui->sp_bound1->value(), ui->sp_bound2->value(), ui->sp_bound3->value()}};
}

void DelaysWindow::bound_change() {
    // The bounds stay rising: each box reaches up to one below the next bound and down to one
    // above the bound before.
    ui->sp_bound1->setMaximum(ui->sp_bound2->value() - 1);
    // Only neighbours limit each other: with 3, 6 and 12 the boxes allow up to 5, 4 to 11, and
    // from 7. While the values rise, no call here moves a value, so valueChanged does not fire
    // again from inside this slot.
    ui->sp_bound2->setRange(ui->sp_bound1->value() + 1, ui->sp_bound3->value() - 1);
    ui->sp_bound3->setMinimum(ui->sp_bound2->value() + 1);
    const AgeBounds b = bounds();
    ui->lb_bounds_note->setText(
        QStringLiteral("граница входит в группу, которую закрывает: «%1» — не более %2 мес.")
            .arg(age_group_label(0, b))
            .arg(b.upto[0]));
    refresh();
}

void DelaysWindow::refresh() {
    const FixedText<6> date = pass_date_.value_or(FixedText<6>::stored(QStringLiteral("000000")));
    // Without a pass date the limit 1 leaves no slots to read (1 to 0), whatever table_ holds, and
    // the zero date is only a filler. report_ has to be assigned before the lines below, which all
    // read it.
    report_ = delays_of(table_, pass_date_ ? ymax_ : 1, date, bounds());
    ui->lb_control->setText(
        pass_date_ ? QStringLiteral("Контрольная дата: %1.    Строк: %2.")
                         .arg(date.raw())
                         .arg(report_.lines.size())
                   : QStringLiteral("Список нереализованной продукции ещё не сформирован."));
    ui->lb_note->setText(report_.mixed_signs ? mixed_signs_note() : QString());
    ui->lb_note->setVisible(report_.mixed_signs);
    show_groups();
    show_lines();
}

void DelaysWindow::show_groups() {
    const AgeBounds b = bounds();
    QList<QStringList> cells;
    QStringList labels;
    QStringList shares;
    QList<double> values;
    for (int g = 0; g < age_group_count; ++g) {
        cells.append(delay_group_texts(report_, g, b, locale_));
        // The chart's label and share come from columns 0 and 4 of the row just built, so bar and
        // table row show the same text.
        labels.append(cells.back()[0]);
        shares.append(cells.back()[4]);
        values.append(report_.sums[static_cast<std::size_t>(g)]);
    }
    // The total is appended after the loop, so it is the last row of the table and never becomes a
    // bar.
    cells.append(delay_total_texts(report_, locale_));
    fill_table(ui->tbl_groups, delay_group_headings(), {}, cells);
    set_rows_bold(ui->tbl_groups, 1);
    fit_table(ui->tbl_groups);
    // An empty report gives the chart no categories at all, instead of a row of zero-high bars.
    if (report_.lines.isEmpty()) {
        ui->chart->set_bars({}, {}, {});
    } else {
        ui->chart->set_bars(labels, values, shares);
    }
}

void DelaysWindow::show_lines() {
    QList<QStringList> cells;
    for (qsizetype i = 0; i < report_.lines.size(); ++i) {
        cells.append(
            delay_line_texts(report_.lines[i], static_cast<int>(i + 1), bounds(), locale_));
    }
    fill_table(ui->tbl_lines, delay_line_headings(), {}, cells);
    ui->tbl_lines->resizeColumnsToContents();
}

TextTable DelaysWindow::summary_table() const {
    return delays_table(report_, bounds(), locale_);
}

void DelaysWindow::btn_copy_click() {
    copy_table(summary_table());
}

void DelaysWindow::btn_save_csv_click() {
    save_table_as_csv(dialogs_, this, summary_table(), QStringLiteral("Просрочка реализации.csv"));
}
