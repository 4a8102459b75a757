// SPDX-License-Identifier: GPL-3.0-or-later
// «Печать…» and «Сохранить как PDF…» of the moments summary: the moments, the figures with
// their formulas, the chart and the working of both columns on A4 pages.
#include "summary_window.h"

#include "summary_lines.h"
#include "ui/summary_print.h"
#include "ui_summary_window.h"

namespace {

// Composes the printed form of the moments summary and hands it to the printer or to a PDF file.
// printout takes headings and notes from the window's labels and the figures from summary_, then
// add_working appends the calculation for X and for Y. Formula lists and step-by-step cells pass
// through two helpers that shape them into tables. Both buttons use the same printout, so paper
// and PDF have the same content.
QString yes_no(bool yes) {
    return yes ? QStringLiteral("да") : QStringLiteral("нет");
}

// Formula lines as a table: the formula, the numbers put in and the result.
PrintTable formula_table(const QList<FormulaLine>& lines) {
    PrintTable t;
    t.header = {QStringLiteral("Формула"), QStringLiteral("Подстановка"),
                QStringLiteral("Значение")};
    t.align = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight};
    for (const FormulaLine& l : lines) {
        t.rows.append({l.formula, l.numbers, l.result});
    }
    return t;
}

// A table of the working: the row numbers first, then the two lines of sums in bold.
PrintTable working_table(QStringList headings, const QList<QStringList>& cells,
                         const std::vector<int>& rows) {
    // Expects cells to hold one entry per row number followed by exactly two lines of sums. With 5
    // row numbers there are 7 entries: indexes 0 to 4 take their numbers, 5 is the sum and 6 the
    // sum divided by n.
    PrintTable t;
    t.header = std::move(headings);
    for (qsizetype i = 0; i < cells.size(); ++i) {
        // The numbers come from rows, not from the index, so they needn't be consecutive.
        const QString head = i < static_cast<qsizetype>(rows.size())
                                 ? QString::number(rows[static_cast<std::size_t>(i)])
                             : i == cells.size() - 2 ? QStringLiteral("Сумма")
                                                     : QStringLiteral("Сумма / n");
        // The head fills the first column, so headings must have one entry more than each line of
        // cells.
        t.rows.append(QStringList{head} + cells[i]);
    }
    t.bold_last = 2;
    return t;
}

// Appends the working of one column in reading order: the direct sums, the step from raw to
// central moments, the corrections if an interval width is set, and the method with a shifted
// origin and a step.
void add_working(PrintDocument& doc, const MomentsSummary& s, bool use_x, const QLocale& locale) {
    const ColumnFigures& c = use_x ? s.x : s.y;
    const SummaryOptions& o = s.options;
    // The same flag goes to the headings, the lines and the sums; a differing value in one of them
    // would put numbers under the wrong headings.
    const bool weighted = o.weighted;
    const QString name = use_x ? QStringLiteral("X") : QStringLiteral("Y");
    doc.add_heading(QStringLiteral("Ход расчёта: ") + name);
    doc.add_caption((use_x ? QStringLiteral("x̄ = ") : QStringLiteral("ȳ = ")) +
                    (c.working.lines.empty() ? dash() : shown_figure(c.working.mean, locale)));
    QList<QStringList> cells;
    for (const WorkingLine& line : c.working.lines) {
        cells.append(working_line_texts(line, locale, weighted));
    }
    // The plain sums must come before the sums per row, because working_table labels the last two
    // lines by position.
    cells.append(working_sum_texts(c.working, false, locale, weighted));
    cells.append(working_sum_texts(c.working, true, locale, weighted));
    doc.add_table(working_table(working_headings(use_x, weighted), cells, c.rows));

    doc.add_caption(QStringLiteral("От начальных моментов к центральным:"));
    doc.add_table(formula_table(raw_to_central_lines(c, use_x, weighted, locale)));
    // The width is optional, and without one the corrections are left out along with their
    // caption.
    if (o.width) {
        doc.add_caption(QStringLiteral("Поправки Шеппарда (значения — середины интервалов "
                                       "ширины h = ") +
                        shown_figure(o.width, locale) + QStringLiteral("):"));
        doc.add_table(formula_table(sheppard_lines(c, *o.width, locale)));
    }
    doc.add_caption(QStringLiteral("Метод моментов: начало отсчёта A = %1, шаг h = %2, "
                                   "uᵢ = (%3ᵢ − A)/h.")
                        .arg(shown_figure(o.origin, locale), shown_figure(o.step, locale),
                             use_x ? QStringLiteral("x") : QStringLiteral("y")));
    // Shares working_table with the direct working, so origin_cells too has to end with its two
    // lines of sums.
    doc.add_table(
        working_table(origin_headings(use_x, weighted), origin_cells(c, weighted, locale), c.rows));
    // The placeholder becomes the frequency factor when the figures are weighted and vanishes
    // otherwise, so the caption agrees with the sums above it.
    doc.add_caption(QStringLiteral("Условные моменты mₖ = Σ%1uᵢᵏ / n (строка «Сумма / n») и "
                                   "обратный переход:")
                        .arg(weighted ? QStringLiteral("fᵢ") : QString()));
    doc.add_table(formula_table(origin_lines(c, o, use_x, locale)));
}

} // namespace

// Builds a new document on each call from the window's present labels, chart and summary_, so the
// order of the calls below is the order on the pages.
PrintDocument Summary::printout() {
    PrintDocument doc = summary_document(windowTitle());
    const SummaryOptions& o = summary_.options;
    // simplified() folds line breaks and repeated spaces of the label into single spaces, which
    // leaves the \n as the one break in this paragraph.
    doc.add_paragraph(
        ui->lb_rows->text().simplified() +
        QStringLiteral("\nЧастоты: Кол-во замеров — %1. Ширина интервала h — %2.")
            .arg(yes_no(o.weighted), o.width ? shown_figure(o.width, locale_)
                                             : QStringLiteral("не задана (ряд не интервальный)")));
    if (!ui->lb_notes->text().isEmpty()) {
        doc.add_paragraph(ui->lb_notes->text());
    }

    doc.add_heading(ui->lb_moments->text());
    doc.add_table(print_table_of(*ui->tbl_moments, QStringLiteral("Порядок")));
    doc.add_paragraph(ui->lb_why->text());

    doc.add_heading(ui->lb_derived->text());
    PrintTable figures;
    figures.header = {QStringLiteral("Показатель"), QStringLiteral("X"), QStringLiteral("Y"),
                      QStringLiteral("Формула"), QStringLiteral("Где так считают")};
    figures.align = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignLeft, Qt::AlignLeft};
    // One flag selects both the rows and the values: figure_rows and figure_values are matched by
    // index below, so they must be asked for the same set.
    const bool sheppard = o.width.has_value();
    const QList<FigureRow> rows = figure_rows(sheppard);
    const auto xs = figure_values(summary_.x, sheppard);
    const auto ys = figure_values(summary_.y, sheppard);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        figures.rows.append({rows[i].name, shown_figure(xs[i], locale_),
                             shown_figure(ys[i], locale_), rows[i].formula, rows[i].programs});
    }
    doc.add_table(figures);

    // The chart's accessible name serves as its printed heading, so changing it also changes the
    // page.
    doc.add_heading(ui->chart->accessibleName());
    doc.add_picture(print_picture_of(*ui->chart));

    add_working(doc, summary_, true, locale_);
    add_working(doc, summary_, false, locale_);
    return doc;
}

void Summary::btn_print_click() {
    print_summary(dialogs_, this, printout());
}

void Summary::btn_save_pdf_click() {
    save_summary_as_pdf(dialogs_, this, printout(), QStringLiteral("Сводка моментов.pdf"));
}
