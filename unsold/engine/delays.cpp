// SPDX-License-Identifier: GPL-3.0-or-later
#include "delays.h"

#include "mm.h"
#include "numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Builds the report of late products: for the slots that is_unrez marks as before the control
// date, delays_of works out the value, the months of delay and the age group, adds the values up
// by group and turns the group sums into shares of the total. Whole sums within 2^53 go through
// 128-bit integers, others through doubles, and both routes end in hand_out. The remaining
// functions turn a finished report into rows of text, which delays_table joins into one table. The
// report does not store the age bounds, so the text functions must be given the ones delays_of
// had.
__extension__ typedef __int128 int128; // GCC's 128-bit integer

constexpr std::int64_t whole_share = 10000; // 100,00 % in hundredths

// Month and year of a six-character date, read as the date test reads them.
double months_of(const QString& date) {
    // "032004" gives 2004 × 12 + 3 = 24051. The number has a meaning only as a difference from
    // another such number.
    return parse_number(QStringView(date).right(4)) * 12 + parse_number(QStringView(date).left(2));
}

// Gives the hundredths still missing to the parts with the largest remainders.
QList<std::int64_t> hand_out(QList<std::int64_t> whole, const QList<double>& remainders) {
    // The parts were rounded down, so when they add up to the total exactly, fewer hundredths are
    // missing than there are parts and one pass is enough. Three equal parts give 3333 each, and
    // the missing 1 makes the first 3334.
    std::int64_t missing =
        whole_share - std::accumulate(whole.begin(), whole.end(), std::int64_t{0});
    // Positions are sorted instead of the shares, so the result keeps the order of the parts.
    QList<qsizetype> order(whole.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort must be stable: on equal remainders the earlier part comes first.
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return remainders[a] > remainders[b]; });
    for (qsizetype i = 0; missing > 0 && i < order.size(); ++i, --missing) {
        ++whole[order[i]];
    }
    return whole;
}

// Exact shares of parts that are whole numbers within ±2^53 (every sum of the statement's
// rounded values that a double holds exactly).
std::optional<QList<std::int64_t>> exact_shares(const QList<double>& parts, double sum) {
    // The caller has turned away a sum of 0 and sums that are not whole, so the cast loses nothing
    // and the divisor is at least 1.
    const int128 total = static_cast<int128>(std::fabs(sum));
    // The sign of the sum moves to the parts, which keeps the divisor positive: part -1 of sum -4
    // becomes 10000 / 4 = 2500.
    const int sign = sum < 0 ? -1 : 1;
    QList<std::int64_t> whole;
    QList<double> remainders;
    for (const double part : parts) {
        // 2^53 × 10000 is about 9e19, more than 64 bits hold.
        const int128 scaled = static_cast<int128>(part) * sign * whole_share;
        int128 q = scaled / total;
        int128 r = scaled % total;
        // Integer division cuts toward zero, so a negative share needs a step down. For parts -1
        // and 4, the first gives -10000 / 3 = -3333 with remainder -1, which becomes -3334 with
        // remainder 2.
        if (r < 0) { // down, also below zero
            --q;
            r += total;
        }
        // Tested while q still has 128 bits, before the cast could cut it. A part of 2^53 in a
        // total of 1 gives about 9e19, far over the limit of about 4.6e18.
        if (q > std::numeric_limits<std::int64_t>::max() / 2 ||
            q < std::numeric_limits<std::int64_t>::min() / 2) {
            return std::nullopt; // a share of a near-zero total beyond any meaning
        }
        whole.append(static_cast<std::int64_t>(q));
        remainders.append(static_cast<double>(r)); // below the total: exact in a double
    }
    return hand_out(whole, remainders);
}

// The bound is 2^53, up to which a double holds every whole number. NaN and the infinities fail
// the first test.
bool exact_whole(double v) {
    return std::fabs(v) <= 9007199254740992.0 && std::nearbyint(v) == v;
}

QString hundredths_text(std::int64_t hundredths, const QLocale& locale) {
    // The sign is taken off first because -5 / 100 is 0 and would lose it: -5 must give "-0,05".
    const bool negative = hundredths < 0;
    const std::int64_t a = negative ? -hundredths : hundredths;
    return (negative ? QStringLiteral("-") : QString()) + QString::number(a / 100) +
           locale.decimalPoint() + QStringLiteral("%1").arg(a % 100, 2, 10, QChar('0'));
}

} // namespace

double delay_months(const FixedText<6>& ctrl_date, const FixedText<6>& pdate) {
    return months_of(ctrl_date.raw()) - months_of(pdate.raw());
}

int age_group(double delay, const AgeBounds& bounds) {
    // Climbs while the delay is above the group's bound, so a delay equal to a bound stays in the
    // group it closes: 6 with bounds 3, 6, 12 stops at group 1. The last group has no bound, hence
    // the stop before it. The bounds must rise.
    int group = 0;
    while (group < age_group_count - 1 && delay > bounds.upto[group]) {
        ++group;
    }
    return group;
}

// The middle labels name both bounds, so 3 shows up in two of them; age_group_months words which
// group a bound belongs to.
QString age_group_label(int group, const AgeBounds& bounds) {
    if (group == 0) {
        return QStringLiteral("до %1 мес.").arg(bounds.upto[0]);
    }
    if (group == age_group_count - 1) {
        return QStringLiteral("свыше %1 мес.").arg(bounds.upto[group - 1]);
    }
    return QStringLiteral("%1–%2 мес.").arg(bounds.upto[group - 1]).arg(bounds.upto[group]);
}

QString age_group_months(int group, const AgeBounds& bounds) {
    if (group == 0) {
        return QStringLiteral("не более %1").arg(bounds.upto[0]);
    }
    if (group == age_group_count - 1) {
        return QStringLiteral("более %1").arg(bounds.upto[group - 1]);
    }
    return QStringLiteral("более %1, не более %2")
        .arg(bounds.upto[group - 1])
        .arg(bounds.upto[group]);
}

std::optional<QList<std::int64_t>> shares_in_hundredths(const QList<double>& parts) {
    const double sum = std::accumulate(parts.begin(), parts.end(), 0.0);
    // Parts that cancel out, such as 5 and -5, and an empty list both end here, before anything is
    // divided by the sum.
    if (sum == 0 || !std::isfinite(sum)) {
        return std::nullopt;
    }
    if (std::all_of(parts.begin(), parts.end(), exact_whole) && exact_whole(sum)) {
        return exact_shares(parts, sum);
    }
    // Beyond the exact range the shares are as good as the doubles.
    QList<std::int64_t> whole;
    QList<double> remainders;
    for (const double part : parts) {
        const double scaled = part / sum * whole_share;
        // Rounding down, not toward zero, keeps the remainder from being negative for shares below
        // zero too: -3333.3 gives -3334 and about 0.7.
        const double down = std::floor(scaled);
        // Written as a negation so that NaN is turned away as well; below 1e18 the cast to 64 bits
        // is in range.
        if (!(std::fabs(down) < 1e18)) {
            return std::nullopt;
        }
        whole.append(static_cast<std::int64_t>(down));
        remainders.append(scaled - down);
    }
    return hand_out(whole, remainders);
}

DelayReport delays_of(const ProductTable& tbl_unrez, std::int16_t ymax,
                      const FixedText<6>& ctrl_date, const AgeBounds& bounds) {
    DelayReport report;
    report.ctrl_date = ctrl_date;
    bool negative = false;
    bool positive = false;
    // ymax is one past the last slot to read. The slots must be taken in the same order as in
    // unrez_total, since each rounding depends on the total so far.
    for (std::int16_t slot = 1; slot < ymax && slot <= ProductTable::capacity; ++slot) {
        if (is_unrez(ctrl_date, tbl_unrez, slot) != truth_true) {
            continue;
        }
        const product& p = tbl_unrez[slot];
        DelayLine line;
        line.item = p;
        // The value is the difference of two rounded totals, not quantity × price: 1 × 2,5 adds 2
        // to a total of 0 but 3 to a total of 1.
        const double before = report.total;
        report.total = add_rounded(report.total, p);
        line.value = report.total - before;
        line.delay = delay_months(ctrl_date, p.pdate);
        line.group = age_group(line.delay, bounds);
        ++report.counts[line.group];
        report.sums[line.group] += line.value;
        // A value of 0 counts for neither sign.
        negative = negative || line.value < 0;
        positive = positive || line.value > 0;
        report.lines.append(line);
    }
    report.mixed_signs = negative && positive;
    // With no late products the sums are all 0, so no shares come back and the report's stay
    // unset.
    if (const auto shares =
            shares_in_hundredths(QList<double>(report.sums.begin(), report.sums.end()))) {
        std::array<std::int64_t, age_group_count> out{};
        std::copy(shares->begin(), shares->end(), out.begin());
        report.shares = out;
    }
    return report;
}

QString share_text(std::optional<std::int64_t> hundredths, const QLocale& locale) {
    return hundredths ? hundredths_text(*hundredths, locale) : QStringLiteral("—");
}

QString value_text(double value, const QLocale& locale) {
    if (exact_whole(value)) {
        return QString::number(static_cast<std::int64_t>(value));
    }
    return plain_double(value, locale);
}

QStringList delay_line_headings() {
    return {QStringLiteral("№"),
            QStringLiteral("Название"),
            QStringLiteral("Количество"),
            QStringLiteral("Цена"),
            QStringLiteral("Плановая дата"),
            QStringLiteral("Стоимость"),
            QStringLiteral("Просрочка, мес."),
            QStringLiteral("Группа")};
}

// The texts must stay in the order of delay_line_headings; `number` is the row number shown, not
// the slot.
QStringList delay_line_texts(const DelayLine& line, int number, const AgeBounds& bounds,
                             const QLocale& locale) {
    return {QString::number(number),
            trim_blanks(line.item.name.raw()),
            QString::number(line.item.col),
            plain_single(line.item.price, locale),
            trim_blanks(line.item.pdate.raw()),
            value_text(line.value, locale),
            value_text(line.delay, locale),
            age_group_label(line.group, bounds)};
}

QStringList delay_group_headings() {
    return {QStringLiteral("Группа"), QStringLiteral("Просрочка, мес."), QStringLiteral("Строк"),
            QStringLiteral("Стоимость"), QStringLiteral("Доля, %")};
}

QStringList delay_group_texts(const DelayReport& report, int group, const AgeBounds& bounds,
                              const QLocale& locale) {
    const auto g = static_cast<std::size_t>(group);
    return {age_group_label(group, bounds), age_group_months(group, bounds),
            QString::number(report.counts[g]), value_text(report.sums[g], locale),
            share_text(report.shares ? std::optional((*report.shares)[g]) : std::nullopt, locale)};
}

// The shares add up to whole_share by construction, so the total row shows that constant instead
// of summing them.
QStringList delay_total_texts(const DelayReport& report, const QLocale& locale) {
    return {QStringLiteral("Общая сумма"), QString(), QString::number(report.lines.size()),
            value_text(report.total, locale),
            share_text(report.shares ? std::optional(whole_share) : std::nullopt, locale)};
}

// Rows have different lengths: title, control date, blank row, groups with their total, the note
// if signs are mixed, blank row, then the products.
TextTable delays_table(const DelayReport& report, const AgeBounds& bounds, const QLocale& locale) {
    TextTable table{{QStringLiteral("Просрочка реализации")},
                    {QStringLiteral("Контрольная дата"), report.ctrl_date.raw()},
                    {},
                    delay_group_headings()};
    for (int g = 0; g < age_group_count; ++g) {
        table.append(delay_group_texts(report, g, bounds, locale));
    }
    table.append(delay_total_texts(report, locale));
    if (report.mixed_signs) {
        table.append({mixed_signs_note()});
    }
    table.append(QStringList{});
    table.append(delay_line_headings());
    for (qsizetype i = 0; i < report.lines.size(); ++i) {
        table.append(delay_line_texts(report.lines[i], static_cast<int>(i + 1), bounds, locale));
    }
    return table;
}

QString mixed_signs_note() {
    return QStringLiteral("Среди стоимостей есть отрицательные: доли взяты от алгебраической "
                          "суммы и могут быть больше 100 % или меньше 0.");
}
