// SPDX-License-Identifier: GPL-3.0-or-later
#include "structural_shift.h"

#include "code_structure.h"
#include "numbers.h"

#include <cmath>
#include <map>

namespace {

// Compares two per-code summaries as structures in per cent and writes the outcome as text.
// structural_shift first asks shift_refusal whether the shares are defined, then merges both
// summaries by code and gathers the sums and indices in one StructuralShift. The text functions
// read only that struct, so its lines, sums and indices must stay consistent with each other.
// shift_table joins their rows into one table, and shares and indices reach the text through
// fixed, which gives them a set number of decimals.
QString fixed(double value, int decimals, const QLocale& locale) {
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // A difference that is 0 up to rounding shows as 0, not as −0,00.
    const double scale = std::pow(10.0, decimals);
    // At two decimals −0.004 scales to −0.4 and rounds to −0, which compares equal to 0, so the
    // sign is dropped; −0.006 rounds to −1 and keeps its sign.
    if (std::round(value * scale) == 0) {
        value = 0;
    }
    return plain.toString(value, 'f', decimals);
}

QString pp(double value, const QLocale& locale) {
    return fixed(value, 2, locale);
}

} // namespace

// The order of the tests decides the reason given. One empty register beside a filled one is not
// NoCodes and goes on to the totals; when both totals are 0, the base is the one named.
ShiftRefusal shift_refusal(const CodeSummary& base, const CodeSummary& other) {
    if (base.lines.isEmpty() && other.lines.isEmpty()) {
        return ShiftRefusal::NoCodes;
    }
    if (base.persons == 0) {
        return ShiftRefusal::BaseZeroTotal;
    }
    if (other.persons == 0) {
        return ShiftRefusal::OtherZeroTotal;
    }
    return ShiftRefusal::None;
}

QString shift_refusal_text(ShiftRefusal refusal) {
    switch (refusal) {
    case ShiftRefusal::None:
        break;
    case ShiftRefusal::NoCodes:
        return QStringLiteral("В обеих базах нет записей: сравнивать нечего.");
    case ShiftRefusal::BaseZeroTotal:
        return QStringLiteral("Сдвиг не определён: в открытой базе сумма выбывших с учётом знаков "
                              "равна 0, и доли d₀ не определены.");
    case ShiftRefusal::OtherZeroTotal:
        return QStringLiteral("Сдвиг не определён: во второй базе сумма выбывших с учётом знаков "
                              "равна 0, и доли d₁ не определены.");
    }
    // Reached for None, which has nothing to explain.
    return {};
}

// The same refusal test guards the divisions below, so a caller that gets a value needs no check
// of its own.
std::optional<StructuralShift> structural_shift(const CodeSummary& base, const CodeSummary& other) {
    if (shift_refusal(base, other) != ShiftRefusal::None) {
        return std::nullopt;
    }
    // Both summaries already hold one line per numeric code; the union is ordered by code.
    std::map<double, ShiftLine> by_code;
    for (const CodeLine& line : base.lines) {
        // operator[] creates a line with both shares 0 on first sight of a code, so a code missing
        // from the other register keeps 0 there. The share is dereferenced unchecked because a
        // total of 0 was refused above.
        by_code[line.code].d0 = *share_percent(line.persons, base.persons);
    }
    for (const CodeLine& line : other.lines) {
        by_code[line.code].d1 = *share_percent(line.persons, other.persons);
    }
    // With shares 60 and 40 against 50 and 50, the differences are −10 and 10: sum_abs is 20,
    // sum_sq 200, sum_plus_sq 110² + 90² = 20200. With k = 2 both linear and quadratic are 10,
    // ryabtsev is √(200 / 20200) ≈ 0.0995 and gatev √(200 / 10200) ≈ 0.1400.
    StructuralShift shift;
    for (auto& [code, line] : by_code) {
        line.code = code;
        const double diff = line.d1 - line.d0;
        shift.sum_abs += std::abs(diff);
        shift.sum_sq += diff * diff;
        shift.sum_plus_sq += (line.d1 + line.d0) * (line.d1 + line.d0);
        shift.sum_d0_sq += line.d0 * line.d0;
        shift.sum_d1_sq += line.d1 * line.d1;
        shift.negative_shares = shift.negative_shares || line.d0 < 0 || line.d1 < 0;
        shift.lines.append(line);
    }
    // k is at least 1, since two registers without codes were refused; the divisions by it rely on
    // that.
    shift.k = static_cast<int>(shift.lines.size());
    shift.linear = shift.sum_abs / shift.k;
    shift.quadratic = std::sqrt(shift.sum_sq / shift.k);
    // Both denominators are above 0: each register's shares add up to 100.
    shift.ryabtsev = std::sqrt(shift.sum_sq / shift.sum_plus_sq);
    shift.gatev = std::sqrt(shift.sum_sq / (shift.sum_d1_sq + shift.sum_d0_sq));
    return shift;
}

QStringList shift_headings() {
    return {QStringLiteral("Код выбытия"),     QStringLiteral("d₀, %"),
            QStringLiteral("d₁, %"),           QStringLiteral("d₁ − d₀, п.п."),
            QStringLiteral("|d₁ − d₀|, п.п."), QStringLiteral("(d₁ − d₀)²")};
}

// The cells follow the order of shift_headings. The difference is taken from unrounded shares, so
// it can disagree with the shares shown: 33.333… and 16.666… show as 33,33 and 16,67, yet their
// difference shows as −16,67.
QStringList shift_line_texts(const ShiftLine& line, const QLocale& locale) {
    const double diff = line.d1 - line.d0;
    return {plain_double(line.code, locale),
            pp(line.d0, locale),
            pp(line.d1, locale),
            pp(diff, locale),
            pp(std::abs(diff), locale),
            pp(diff * diff, locale)};
}

QStringList shift_total_texts(const StructuralShift& shift, const QLocale& locale) {
    double d0 = 0;
    double d1 = 0;
    for (const ShiftLine& line : shift.lines) {
        d0 += line.d0;
        d1 += line.d1;
    }
    return {QStringLiteral("Итого"),   pp(d0, locale),          pp(d1, locale), pp(d1 - d0, locale),
            pp(shift.sum_abs, locale), pp(shift.sum_sq, locale)};
}

QStringList index_headings() {
    return {QStringLiteral("Показатель"), QStringLiteral("Формула"), QStringLiteral("Расчёт"),
            QStringLiteral("Значение")};
}

// The formula texts repeat by hand what structural_shift computes, so a change there must be made
// here too. The first two values are percentage points with two decimals, the last two are ratios
// with four.
QList<QStringList> index_lines(const StructuralShift& shift, const QLocale& locale) {
    const QString k = QString::number(shift.k);
    const QString sq = pp(shift.sum_sq, locale);
    return {
        {QStringLiteral("Линейный коэффициент абсолютных структурных сдвигов, п.п."),
         QStringLiteral("Σ|d₁ − d₀| / k"), pp(shift.sum_abs, locale) + QStringLiteral(" / ") + k,
         pp(shift.linear, locale)},
        {QStringLiteral("Квадратический коэффициент абсолютных структурных сдвигов, п.п."),
         QStringLiteral("√(Σ(d₁ − d₀)² / k)"), QStringLiteral("√(%1 / %2)").arg(sq, k),
         pp(shift.quadratic, locale)},
        {QStringLiteral("Индекс Рябцева"), QStringLiteral("√(Σ(d₁ − d₀)² / Σ(d₁ + d₀)²)"),
         QStringLiteral("√(%1 / %2)").arg(sq, pp(shift.sum_plus_sq, locale)),
         fixed(shift.ryabtsev, 4, locale)},
        {QStringLiteral("Индекс Гатева"), QStringLiteral("√(Σ(d₁ − d₀)² / (Σd₁² + Σd₀²))"),
         QStringLiteral("√(%1 / (%2 + %3))")
             .arg(sq, pp(shift.sum_d1_sq, locale), pp(shift.sum_d0_sq, locale)),
         fixed(shift.gatev, 4, locale)},
    };
}

QString ryabtsev_assessment(double index) {
    // The scale is written to three decimals; the index is taken at that precision.
    const double thousandths = std::round(index * 1000);
    const std::pair<double, const char*> scale[] = {
        {30, "тождественность структур"},
        {70, "весьма низкий уровень различия структур"},
        {150, "низкий уровень различия структур"},
        {300, "существенный уровень различия структур"},
        {500, "значительный уровень различия структур"},
        {700, "весьма значительный уровень различия структур"},
        {900, "противоположный тип структур"},
    };
    // The first bound not exceeded wins, so the bounds must ascend, and each belongs to its own
    // level: 0.0304 rounds to 30 and takes the first text, 0.0306 rounds to 31 and takes the
    // second.
    for (const auto& [bound, text] : scale) {
        if (thousandths <= bound) {
            return QString::fromUtf8(text);
        }
    }
    return QStringLiteral("полная противоположность структур");
}

QString shift_assessment_text(const StructuralShift& shift) {
    // With no negative share |d₁ − d₀| cannot exceed d₁ + d₀, so the index stays within 1. Shares
    // 150 and −50 against −50 and 150 give √(80000 / 20000) = 2, off the scale.
    if (shift.negative_shares) {
        return QStringLiteral(
            "Шкала Рябцева не применяется: среди долей есть отрицательные (в базе "
            "есть коды с отрицательным числом выбывших, и её доли взяты от "
            "алгебраической суммы).");
    }
    return QStringLiteral("Оценка по шкале Рябцева: ") + ryabtsev_assessment(shift.ryabtsev) +
           QStringLiteral(".");
}

TextTable shift_table(const StructuralShift& shift, const QString& other_name,
                      const QLocale& locale) {
    TextTable table{
        {QStringLiteral("Сдвиг структуры по кодам выбытия")},
        {QStringLiteral("d₀ — доли открытой базы, d₁ — доли базы «%1»").arg(other_name)},
        shift_headings()};
    for (const ShiftLine& line : shift.lines) {
        table.append(shift_line_texts(line, locale));
    }
    table.append(shift_total_texts(shift, locale));
    // An empty row parts the six-column table of codes from the four-column table of indices.
    table.append(QStringList());
    table.append(index_headings());
    table.append(index_lines(shift, locale));
    table.append({shift_assessment_text(shift)});
    return table;
}
