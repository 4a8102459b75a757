// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_structure.h"

#include "numbers.h"

#include <algorithm>

namespace {

// Orders the codes of a summary by persons, gives each its share, running share and ABC group, and
// turns the result into texts. code_structure does the computing: share_note first decides whether
// groups have a meaning, then one pass over the sorted lines carries the running sum. The line and
// total functions make the cells, and abc_table joins them with a caption, the headings and the
// note. A missing share or group is written as a dash.
QString group_text(std::optional<AbcGroup> group) {
    if (!group) {
        return QStringLiteral("—");
    }
    switch (*group) {
    case AbcGroup::A:
        return QStringLiteral("A");
    case AbcGroup::B:
        return QStringLiteral("B");
    case AbcGroup::C:
        break;
    }
    return QStringLiteral("C");
}

} // namespace

AbcGroup abc_group(std::int64_t before, std::int64_t total) {
    // Multiplying instead of dividing avoids rounding. With a total of 200, 159 before gives 15900
    // < 16000 and group A, 160 gives B, and 190 gives 19000, not below 19000, so C.
    if (before * 100 < total * 80) {
        return AbcGroup::A;
    }
    if (before * 100 < total * 95) {
        return AbcGroup::B;
    }
    return AbcGroup::C;
}

ShareNote share_note(const CodeSummary& summary) {
    // Tested before the total, which is 0 here as well: an empty register gets no note.
    if (summary.lines.isEmpty()) {
        return ShareNote::None;
    }
    // Goes before the search for negatives: codes with 5 and -5 persons give ZeroTotal, not
    // NegativeCodes.
    if (summary.persons == 0) {
        return ShareNote::ZeroTotal;
    }
    const bool negative = std::any_of(summary.lines.begin(), summary.lines.end(),
                                      [](const CodeLine& l) { return l.persons < 0; });
    return negative ? ShareNote::NegativeCodes : ShareNote::None;
}

CodeStructure code_structure(const CodeSummary& summary) {
    CodeStructure structure;
    structure.persons = summary.persons;
    structure.note = share_note(summary);
    QList<CodeLine> ordered = summary.lines; // by code ascending
    // The stable sort keeps codes with equal persons in the ascending order they come in.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const CodeLine& a, const CodeLine& b) { return a.persons > b.persons; });
    const bool grouped = structure.note == ShareNote::None && summary.persons > 0;
    std::int64_t before = 0;
    // Persons 70, 20 and 10 of 100 have 0, 70 and 90 before them: the running shares are 70, 90
    // and 100 %, the groups A, A and B.
    for (const CodeLine& line : ordered) {
        AbcLine abc{line.code, line.persons, share_percent(line.persons, summary.persons),
                    share_percent(before + line.persons, summary.persons), std::nullopt};
        if (grouped) {
            abc.group = abc_group(before, summary.persons);
        }
        // Added only after the group is chosen, because the group goes by the sum before the code.
        before += line.persons;
        structure.lines.append(abc);
    }
    return structure;
}

QString share_note_text(ShareNote note, std::int64_t persons) {
    switch (note) {
    case ShareNote::None:
        break;
    case ShareNote::NegativeCodes:
        return QStringLiteral(
                   "В базе есть коды с отрицательным числом выбывших. Доли взяты от алгебраической "
                   "суммы всех чисел выбывших, то есть суммы с учётом знаков (она равна %1), "
                   "поэтому отдельная доля может быть больше 100 % или меньше 0 %, а все доли "
                   "вместе дают 100 %. Группы ABC не определяются: деление на группы имеет смысл "
                   "только для неотрицательных чисел.")
            .arg(persons);
    case ShareNote::ZeroTotal:
        return QStringLiteral("Сумма выбывших по базе с учётом знаков равна 0, поэтому доли не "
                              "определены (—) и группы ABC не определяются.");
    }
    return {};
}

QString percent_text(std::optional<double> value, const QLocale& locale) {
    if (!value) {
        return QStringLiteral("—");
    }
    // The option is set on a copy, so the caller's locale keeps its own; 1234.5 comes out without
    // a separator between the thousands.
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(*value, 'f', 2);
}

QStringList abc_headings() {
    return {QStringLiteral("Код выбытия"), QStringLiteral("Выбыло, человек"),
            QStringLiteral("Доля, %"), QStringLiteral("Накопленная доля, %"),
            QStringLiteral("Группа")};
}

QStringList abc_line_texts(const AbcLine& line, const QLocale& locale) {
    return {plain_double(line.code, locale), QString::number(line.persons),
            percent_text(line.share, locale), percent_text(line.cumulative, locale),
            group_text(line.group)};
}

QStringList abc_total_texts(const CodeStructure& structure, const QLocale& locale) {
    return {QStringLiteral("Итого"), QString::number(structure.persons),
            percent_text(share_percent(structure.persons, structure.persons), locale), QString(),
            QString()};
}

TextTable abc_table(const CodeStructure& structure, const QLocale& locale) {
    TextTable table{{QStringLiteral("Структура по кодам выбытия (ABC)")}, abc_headings()};
    for (const AbcLine& line : structure.lines) {
        table.append(abc_line_texts(line, locale));
    }
    table.append(abc_total_texts(structure, locale));
    if (structure.note != ShareNote::None) {
        table.append(QStringList());
        table.append({share_note_text(structure.note, structure.persons)});
    }
    return table;
}
