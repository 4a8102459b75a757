// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary_lines.h"

#include "numbers.h"

namespace {

// Lays out the moments summary as text: the tables of the working, the formula lines with their
// numbers put in, the notes and, in moments_summary_table, the whole export as rows of cells. The
// figures come ready in MomentsSummary; only the sums of the working are divided by n here.
// Headings and cells are made by separate functions, which must agree on the columns with and
// without frequencies. append_working joins them for one column, adding the row numbers and labels
// in front, and moments_summary_table calls it for X and then for Y.
QString letter(bool use_x) {
    return use_x ? QStringLiteral("x") : QStringLiteral("y");
}
QString mean_sign(bool use_x) {
    return use_x ? QStringLiteral("x̄") : QStringLiteral("ȳ");
}

// Power k is at index k - 1. The first power has an empty mark, so a loop from 1 writes "xᵢ" with
// no exponent.
const QString superscripts[] = {QString(), QStringLiteral("²"), QStringLiteral("³"),
                                QStringLiteral("⁴")};
const QString subscripts[] = {QStringLiteral("₁"), QStringLiteral("₂"), QStringLiteral("₃"),
                              QStringLiteral("₄")};

// A number put into a formula: a negative one in brackets, so that "− (−2)" reads right.
QString put_in(const std::optional<double>& v, const QLocale& locale) {
    const QString text = shown_figure(v, locale);
    // The sign is taken from the value and not from its text. A missing value gives a dash without
    // brackets.
    return v && *v < 0 ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

QString power_of(const std::optional<double>& v, int k, const QLocale& locale) {
    // The mark follows the brackets, so −2 with k = 2 gives "(−2)²" and not "−2²". k must be 1 to
    // 4.
    return put_in(v, locale) + superscripts[k - 1];
}

// The lines of the central moments from four moments m₁…m₄ of any origin: the textbook's
// μ₂ = m₂ − m₁², μ₃ = m₃ − 3m₁m₂ + 2m₁³, μ₄ = m₄ − 4m₁m₃ + 6m₁²m₂ − 3m₁⁴, with the numbers.
QStringList central_from(const std::array<std::optional<double>, 4>& m, const QLocale& locale) {
    const QString m1 = put_in(m[0], locale);
    const QString m2 = put_in(m[1], locale);
    const QString m3 = put_in(m[2], locale);
    const QString m4 = put_in(m[3], locale);
    const QString m1_2 = power_of(m[0], 2, locale);
    const QString m1_3 = power_of(m[0], 3, locale);
    const QString m1_4 = power_of(m[0], 4, locale);
    // The three texts are for μ₂, μ₃ and μ₄, so index k holds order k + 2. With m₁ = −2 and m₂ = 5
    // the first one reads "5 − (−2)²".
    return {m2 + QStringLiteral(" − ") + m1_2,
            m3 + QStringLiteral(" − 3·") + m1 + QStringLiteral("·") + m2 + QStringLiteral(" + 2·") +
                m1_3,
            m4 + QStringLiteral(" − 4·") + m1 + QStringLiteral("·") + m3 + QStringLiteral(" + 6·") +
                m1_2 + QStringLiteral("·") + m2 + QStringLiteral(" − 3·") + m1_4};
}

QStringList dashes(qsizetype count) {
    return QStringList(count, dash());
}

void append_lines(TextTable& t, const QList<FormulaLine>& lines) {
    for (const FormulaLine& l : lines) {
        t.append({l.formula, l.numbers, l.result});
    }
}

void append_working(TextTable& t, const MomentsSummary& s, bool use_x, const QLocale& locale) {
    const ColumnFigures& c = use_x ? s.x : s.y;
    const bool weighted = s.options.weighted;
    const Working& w = c.working;
    t.append({QStringLiteral("Ход расчёта: ") + letter(use_x).toUpper()});
    // With no lines the mean is not a figure of any row, so a dash stands for it.
    t.append({mean_sign(use_x), w.lines.empty() ? dash() : shown_figure(w.mean, locale)});
    t.append(working_headings(use_x, weighted));
    for (std::size_t i = 0; i < w.lines.size(); ++i) {
        // working_line_texts leaves out the row number, which is put in front here. It comes from
        // c.rows and not from i: where table row 2 was left out, the second line is headed 3.
        t.append(QStringList{QString::number(c.rows[i])} +
                 working_line_texts(w.lines[i], locale, weighted));
    }
    // The label takes the place of the row number, so the sums stand under the columns they belong
    // to.
    t.append(QStringList{QStringLiteral("Сумма")} + working_sum_texts(w, false, locale, weighted));
    t.append(QStringList{QStringLiteral("Сумма / n")} +
             working_sum_texts(w, true, locale, weighted));
    t.append(
        {QStringLiteral("Формула"), QStringLiteral("Подстановка"), QStringLiteral("Значение")});
    append_lines(t, raw_to_central_lines(c, use_x, weighted, locale));
    if (s.options.width) {
        append_lines(t, sheppard_lines(c, *s.options.width, locale));
    }
    t.append({QStringLiteral("Метод моментов: ") + letter(use_x).toUpper()});
    t.append(origin_headings(use_x, weighted));
    const QList<QStringList> cells = origin_cells(c, weighted, locale);
    for (qsizetype i = 0; i < cells.size(); ++i) {
        // origin_cells gives one row for each line of the working and then two closing rows. With
        // 3 lines there are 5 rows: indexes 0 to 2 take their numbers from c.rows, index 3 = 5 - 2
        // is the sum and index 4 the sum divided by n.
        const QString head =
            i < static_cast<qsizetype>(c.rows.size())
                ? QString::number(c.rows[i])
                : (i == cells.size() - 2 ? QStringLiteral("Сумма") : QStringLiteral("Сумма / n"));
        t.append(QStringList{head} + cells[i]);
    }
    append_lines(t, origin_lines(c, s.options, use_x, locale));
}

} // namespace

QStringList working_headings(bool use_x, bool weighted) {
    const QString v = letter(use_x) + QStringLiteral("ᵢ");
    const QString d = v + QStringLiteral(" − ") + mean_sign(use_x);
    QStringList h = {QStringLiteral("i"), v};
    // With frequencies fᵢxᵢ differs from xᵢ, and likewise for the deviation, so both loops start
    // at the first power. This makes 12 headings, against 9 without frequencies; the cells of
    // working_line_texts must follow the same order.
    if (weighted) {
        h.append(QStringLiteral("fᵢ"));
        for (int k = 1; k <= 4; ++k) {
            h.append(QStringLiteral("fᵢ") + v + superscripts[k - 1]);
        }
        h.append(d);
        for (int k = 1; k <= 4; ++k) {
            h.append(QStringLiteral("fᵢ(") + d + QLatin1Char(')') + superscripts[k - 1]);
        }
        return h;
    }
    // Without frequencies the first power is the value itself, whose heading is already in the
    // list, so the powers start at 2. The same holds for the deviation below.
    for (int k = 2; k <= 4; ++k) {
        h.append(v + superscripts[k - 1]);
    }
    h.append(d);
    for (int k = 2; k <= 4; ++k) {
        h.append(QLatin1Char('(') + d + QLatin1Char(')') + superscripts[k - 1]);
    }
    return h;
}

QStringList working_line_texts(const WorkingLine& line, const QLocale& locale, bool weighted) {
    QStringList texts;
    // The value and its frequency get cells of their own only here. Without frequencies the first
    // entry of line.power stands under the heading of the value, and the first of line.dev_power
    // under that of the deviation.
    if (weighted) {
        texts << shown_figure(line.x, locale) << shown_figure(line.f, locale);
    }
    for (const double v : line.power) {
        texts.append(shown_figure(v, locale));
    }
    if (weighted) {
        texts.append(shown_figure(line.deviation, locale));
    }
    for (const double v : line.dev_power) {
        texts.append(shown_figure(v, locale));
    }
    return texts;
}

QStringList working_sum_texts(const Working& w, bool per_row, const QLocale& locale,
                              bool weighted) {
    if (w.lines.empty()) {
        // The counts are those of a line without its row number: value, frequency, 4 powers,
        // deviation and 4 powers make 11, and 4 + 4 make 8. Leaving here also means that nothing
        // is divided by w.n when there are no lines.
        return dashes(weighted ? 11 : 8);
    }
    auto sum = [&](double v) { return shown_figure(per_row ? v / w.n : v, locale); };
    QStringList texts;
    if (weighted) {
        // The cell under the value stays blank, as does the one under the deviation further down:
        // with frequencies only the products fᵢxᵢ and the like are summed. Under fᵢ stands n,
        // which in the row divided by n becomes 1.
        texts << QString() << sum(w.n);
    }
    for (const double v : w.power_sums) {
        texts.append(sum(v));
    }
    if (weighted) {
        texts.append(QString());
    }
    for (const double v : w.dev_power_sums) {
        texts.append(sum(v));
    }
    return texts;
}

QList<FormulaLine> raw_to_central_lines(const ColumnFigures& c, bool use_x, bool weighted,
                                        const QLocale& locale) {
    const QString term = (weighted ? QStringLiteral("Σfᵢ") : QStringLiteral("Σ")) + letter(use_x) +
                         QStringLiteral("ᵢ");
    // Decides only the numbers put in; a missing result becomes a dash by itself in shown_figure.
    const bool any = !c.working.lines.empty();
    QList<FormulaLine> lines;
    // For the values 1 and 3 without frequencies the sums are 4 and 10, so the first two lines
    // show 4 / 2 = 2 and 10 / 2 = 5. The line for μ₂ below then reads 5 − 2², which is 1.
    for (int k = 1; k <= 4; ++k) {
        lines.append({QStringLiteral("ν") + subscripts[k - 1] + QStringLiteral(" = ") + term +
                          superscripts[k - 1] + QStringLiteral(" / n"),
                      any ? shown_figure(c.working.power_sums[k - 1], locale) +
                                QStringLiteral(" / ") + shown_figure(c.working.n, locale)
                          : dash(),
                      shown_figure(c.exact.raw[k - 1], locale)});
    }
    const QStringList numbers = central_from(c.exact.raw, locale);
    const QString formulas[] = {QStringLiteral("μ₂ = ν₂ − ν₁²"),
                                QStringLiteral("μ₃ = ν₃ − 3ν₁ν₂ + 2ν₁³"),
                                QStringLiteral("μ₄ = ν₄ − 4ν₁ν₃ + 6ν₁²ν₂ − 3ν₁⁴")};
    for (int k = 0; k < 3; ++k) {
        // The two indexes differ because `numbers` starts at order 2 and `central` at order 1: for
        // k = 0 both mean μ₂. The result is the stored figure and is not worked out from the
        // shortened numbers beside it.
        lines.append({formulas[k], c.exact.mean ? numbers[k] : dash(),
                      shown_figure(c.exact.central[k + 1], locale)});
    }
    return lines;
}

QList<FormulaLine> sheppard_lines(const ColumnFigures& c, double width, const QLocale& locale) {
    const QString h = put_in(width, locale);
    const auto& mu = c.exact.central;
    // mu[1] is μ₂, as order k is at index k - 1. The numbers are put in only if both it and its
    // corrected value exist, so a line never shows a calculation beside a missing result. For μ₂ =
    // 4 and h = 2 the first line reads "4 − 2²/12".
    const bool any = mu[1].has_value() && c.sheppard.mu2.has_value();
    return {
        {QStringLiteral("μ₂ с поправкой Шеппарда = μ₂ − h²/12"),
         any ? put_in(mu[1], locale) + QStringLiteral(" − ") + h + QStringLiteral("²/12") : dash(),
         shown_figure(c.sheppard.mu2, locale)},
        {QStringLiteral("μ₃ с поправкой Шеппарда = μ₃"), any ? shown_figure(mu[2], locale) : dash(),
         shown_figure(c.sheppard.mu3, locale)},
        {QStringLiteral("μ₄ с поправкой Шеппарда = μ₄ − μ₂h²/2 + 7h⁴/240"),
         any ? put_in(mu[3], locale) + QStringLiteral(" − ") + put_in(mu[1], locale) +
                   QStringLiteral("·") + h + QStringLiteral("²/2 + 7·") + h +
                   QStringLiteral("⁴/240")
             : dash(),
         shown_figure(c.sheppard.mu4, locale)},
    };
}

QStringList origin_headings(bool use_x, bool weighted) {
    const QString v = letter(use_x) + QStringLiteral("ᵢ");
    QStringList h = {QStringLiteral("i"), v};
    if (weighted) {
        h.append(QStringLiteral("fᵢ"));
    }
    h.append(QStringLiteral("uᵢ = (") + v + QStringLiteral(" − A)/h"));
    // As in working_headings, the first power has its own column only with frequencies; otherwise
    // it is uᵢ, added just above. That makes 8 headings with frequencies and 6 without.
    for (int k = weighted ? 1 : 2; k <= 4; ++k) {
        h.append((weighted ? QStringLiteral("fᵢuᵢ") : QStringLiteral("uᵢ")) + superscripts[k - 1]);
    }
    return h;
}

QList<QStringList> origin_cells(const ColumnFigures& c, bool weighted, const QLocale& locale) {
    const OriginMoments& o = c.origin;
    // If there are no uᵢ, the rows are still made, with the values shown and dashes for the rest,
    // so the table keeps its shape.
    const bool any = !o.u.empty();
    QList<QStringList> cells;
    for (std::size_t i = 0; i < c.working.lines.size(); ++i) {
        const WorkingLine& line = c.working.lines[i];
        QStringList row = {shown_figure(line.x, locale)};
        if (weighted) {
            row.append(shown_figure(line.f, locale));
        }
        row.append(any ? shown_figure(o.u[i], locale) : dash());
        // Without frequencies terms[i][0] is passed over, since the cell of uᵢ before it already
        // holds the first power.
        for (int k = weighted ? 0 : 1; k < 4; ++k) {
            row.append(any ? shown_figure(o.terms[i][k], locale) : dash());
        }
        cells.append(row);
    }
    // The sums come first and the sums divided by n second; append_working labels the last two
    // rows by this order.
    for (const bool per_row : {false, true}) {
        QStringList row = {QString()};
        if (weighted) {
            // The frequency column sums to n, and n / n is 1. The blank cell after it stands under
            // uᵢ, whose weighted sum has a column of its own.
            row.append(shown_figure(per_row ? 1.0 : c.working.n, locale));
            row.append(QString());
        }
        // Starts at 0 in both forms, unlike the loop for the lines above: without frequencies the
        // first sum goes under uᵢ itself. The row then has 5 cells, as each line has.
        for (int k = 0; k < 4; ++k) {
            row.append(!any      ? dash()
                       : per_row ? shown_figure(o.conditional[k], locale)
                                 : shown_figure(o.sums[k], locale));
        }
        cells.append(row);
    }
    return cells;
}

QList<FormulaLine> origin_lines(const ColumnFigures& c, const SummaryOptions& options, bool use_x,
                                const QLocale& locale) {
    const OriginMoments& o = c.origin;
    const bool any = o.mean.has_value();
    const QString a = put_in(options.origin, locale);
    const QString h = put_in(options.step, locale);
    // The same formulas serve for the moments about A as for the raw moments, only with mᵢ in
    // place of νᵢ; the scale h is put in front below.
    const QStringList inner = central_from(o.conditional, locale);
    QList<FormulaLine> lines = {{mean_sign(use_x) + QStringLiteral(" = A + h·m₁"),
                                 any ? a + QStringLiteral(" + ") + h + QStringLiteral("·") +
                                           put_in(o.conditional[0], locale)
                                     : dash(),
                                 shown_figure(o.mean, locale)}};
    const QString formulas[] = {QStringLiteral("μ₂ = h²(m₂ − m₁²)"),
                                QStringLiteral("μ₃ = h³(m₃ − 3m₁m₂ + 2m₁³)"),
                                QStringLiteral("μ₄ = h⁴(m₄ − 4m₁m₃ + 6m₁²m₂ − 3m₁⁴)")};
    for (int k = 0; k < 3; ++k) {
        // superscripts[k + 1] is the mark of power k + 2, the order of inner[k]. With A = 10, h =
        // 5, m₁ = 0.4 and m₂ = 1 the mean is 10 + 5·0.4 = 12, and μ₂ is 5²·(1 − 0.4²) = 21.
        lines.append(
            {formulas[k],
             any ? h + superscripts[k + 1] + QStringLiteral("·(") + inner[k] + QLatin1Char(')')
                 : dash(),
             shown_figure(o.central[k], locale)});
    }
    return lines;
}

QString formula_text(const FormulaLine& line) {
    // Equal texts are written once: two dashes give "… = —", and the unchanged μ₃ of Sheppard's
    // rule is not repeated.
    if (line.numbers == line.result) {
        return line.formula + QStringLiteral(" = ") + line.result;
    }
    return line.formula + QStringLiteral(" = ") + line.numbers + QStringLiteral(" = ") +
           line.result;
}

QString messages_note(const MomentsSummary& s, const QLocale& locale) {
    auto pair = [&](const ColumnFigures& c) {
        // Index 1 is order 2, the variance. It is set against c.plain and not c.exact because the
        // message takes every row once; with frequencies in c.exact the two would differ for
        // another reason than the rounding the note explains.
        const QString message = c.central[1] ? shown_figure(*c.central[1], locale) : dash();
        return message + QStringLiteral(" в сообщении, ") +
               shown_figure(c.plain.central[1], locale) + QStringLiteral(" точно");
    };
    return QStringLiteral("Почему моменты «как в сообщениях программы» другие: подпрограмма "
                          "сообщений берёт каждый шаг суммы до целого числа. Дисперсия X: ") +
           pair(s.x) + QStringLiteral("; Y: ") + pair(s.y) + QLatin1Char('.');
}

QString frequencies_note(const MomentsSummary& s, const QLocale& locale) {
    if (!s.options.weighted) {
        return {};
    }
    // n is taken from X alone, since the counts, and so the rows left out, are the same for Y.
    return QStringLiteral("n = Σfᵢ = ") + shown_figure(s.x.exact.n, locale) +
           QStringLiteral(". Не учтено строк с кол-вом замеров 0 или меньше: ") +
           QString::number(s.left_out) + QLatin1Char('.');
}

TextTable moments_summary_table(const MomentsSummary& s, const QLocale& locale) {
    TextTable t;
    const SummaryOptions& o = s.options;
    t.append({QStringLiteral("Сводка моментов")});
    t.append({QStringLiteral("Строк"), QString::number(s.rows)});
    // mean_count gives 0 for an empty table, which would read as a real mean, so the number of
    // rows decides whether a dash is shown.
    t.append({QStringLiteral("Среднее значение замеров"),
              s.rows > 0 ? QString::number(s.mean_num) : dash()});
    t.append({QStringLiteral("Частоты: Кол-во замеров"),
              o.weighted ? QStringLiteral("да") : QStringLiteral("нет")});
    if (o.weighted) {
        t.append({QStringLiteral("n = Σfᵢ"), shown_figure(s.x.exact.n, locale)});
        t.append({QStringLiteral("Не учтено строк с кол-вом замеров 0 или меньше"),
                  QString::number(s.left_out)});
    }
    t.append({QStringLiteral("Ширина интервала h"), shown_figure(o.width, locale)});
    t.append({QStringLiteral("Начало отсчёта A"), shown_figure(o.origin, locale)});
    t.append({QStringLiteral("Шаг h"), shown_figure(o.step, locale)});
    t.append(QStringList());
    t.append({QStringLiteral("Порядок момента"), QStringLiteral("Начальный момент X"),
              QStringLiteral("Начальный момент Y"), QStringLiteral("Центральный момент X"),
              QStringLiteral("Центральный момент Y")});
    // Central moments go through plain_single, which takes the locale, and not through
    // shown_central, whose display_single is given none. A missing or infinite moment is a dash
    // either way.
    auto exported = [&](const std::optional<float>& v) {
        return v && std::isfinite(*v) ? plain_single(*v, locale) : dash();
    };
    for (int k = 0; k < 4; ++k) {
        t.append({QString::number(k + 1), shown_raw(s.x.raw[k], locale),
                  shown_raw(s.y.raw[k], locale), exported(s.x.central[k]),
                  exported(s.y.central[k])});
    }
    t.append({messages_note(s, locale)});
    t.append(QStringList());
    t.append({QStringLiteral("Показатель"), QStringLiteral("X"), QStringLiteral("Y"),
              QStringLiteral("Формула"), QStringLiteral("Где так считают")});
    // One flag serves for the headings and for both lists of values, so all three have 16 or 19
    // entries and index i means the same figure in each.
    const bool sheppard = o.width.has_value();
    const QList<FigureRow> rows = figure_rows(sheppard);
    const auto xs = figure_values(s.x, sheppard);
    const auto ys = figure_values(s.y, sheppard);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        t.append({rows[i].name, shown_figure(xs[i], locale), shown_figure(ys[i], locale),
                  rows[i].formula, rows[i].programs});
    }
    t.append(QStringList());
    append_working(t, s, true, locale);
    t.append(QStringList());
    append_working(t, s, false, locale);
    return t;
}
