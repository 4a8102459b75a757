// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_summary.h"

#include "mm.h"
#include "numbers.h"

#include <algorithm>

namespace {

// Groups register rows by the numeric value of their code and makes the texts of the summary
// table. summarize_codes works on list texts and takes each code's persons from count_for_code;
// summarize_records first turns table rows into such texts and then calls it, so both sources are
// summed by one routine. Shares are worked out from the totals when the texts are made.
QString share_text(std::int64_t persons, std::int64_t total, const QLocale& locale) {
    const auto share = share_percent(persons, total);
    if (!share) {
        return QStringLiteral("—");
    }
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(*share, 'f', 2);
}

} // namespace

CodeSummary summarize_codes(const QStringList& code_texts, const QStringList& col_texts,
                            qint16 imax) {
    CodeSummary summary;
    // An imax beyond the list is cut to its length, and one of 0 or less gives an empty summary.
    const int rows = std::min<int>(imax, static_cast<int>(code_texts.size()));
    for (int i = 0; i < rows; ++i) {
        const double code = parse_number(code_texts[i]);
        auto found = std::find_if(summary.lines.begin(), summary.lines.end(),
                                  [code](const CodeLine& l) { return l.code == code; });
        if (found == summary.lines.end()) {
            // The first row of a code is the one the count is asked for.
            summary.lines.append(
                {code, 0, count_for_code(code_texts, col_texts, imax, static_cast<qint16>(i))});
            // append can move the list's storage, so the old iterator is no longer valid and is
            // taken anew.
            found = summary.lines.end() - 1;
        }
        // A new line starts at 0 rows, so its first row is counted here too. Persons are not added
        // here, as count_for_code has already summed all rows of the code.
        ++found->rows;
        ++summary.rows;
    }
    // code_structure relies on this order to rank codes with equal persons.
    std::sort(summary.lines.begin(), summary.lines.end(),
              [](const CodeLine& a, const CodeLine& b) { return a.code < b.code; });
    for (const CodeLine& line : summary.lines) {
        summary.persons += line.persons;
    }
    return summary;
}

CodeSummary summarize_records(const wd_table_t& table, int rows) {
    QStringList codes;
    QStringList cols;
    // n counts from 1 and the table from 0; the second bound keeps a larger rows inside the table.
    for (int n = 1; n <= rows && n <= register_rows; ++n) {
        codes.append(table[n - 1].code.shown());
        cols.append(display_int(table[n - 1].col));
    }
    return summarize_codes(codes, cols, static_cast<qint16>(codes.size()));
}

std::optional<double> share_percent(std::int64_t persons, std::int64_t total) {
    if (total == 0) {
        return std::nullopt;
    }
    // A negative code takes the shares outside 0 to 100: persons 150 and -50 of 100 give 150 and
    // -50 %.
    return static_cast<double>(persons) / static_cast<double>(total) * 100;
}

QStringList code_headings() {
    return {QStringLiteral("Код выбытия"), QStringLiteral("Записей"),
            QStringLiteral("Выбыло, человек"), QStringLiteral("Доля, %")};
}

QStringList code_line_texts(const CodeLine& line, std::int64_t total, const QLocale& locale) {
    return {plain_double(line.code, locale), QString::number(line.rows),
            QString::number(line.persons), share_text(line.persons, total, locale)};
}

QStringList code_total_texts(const CodeSummary& summary, const QLocale& locale) {
    return {QStringLiteral("Итого"), QString::number(summary.rows),
            QString::number(summary.persons), share_text(summary.persons, summary.persons, locale)};
}

TextTable code_summary_table(const CodeSummary& summary, const QLocale& locale) {
    TextTable table{{QStringLiteral("Сводка по кодам выбытия")}, code_headings()};
    for (const CodeLine& line : summary.lines) {
        table.append(code_line_texts(line, summary.persons, locale));
    }
    table.append(code_total_texts(summary, locale));
    return table;
}
