// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fixed_text.h"
#include "product.h"
#include "table_text.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

// The delays of the unrealized products: how many months each product is late at the control
// date, its value and its age group, the groups' sums and their shares of the total.

constexpr int age_group_count = 4;

// The upper bounds of the first three groups, in months, rising. A bound belongs to the group
// it closes: with 3, 6, 12 the groups are delays of at most 3 months, above 3 up to 6, above 6
// up to 12, and above 12.
struct AgeBounds {
    std::array<int, age_group_count - 1> upto{3, 6, 12};

    friend bool operator==(const AgeBounds&, const AgeBounds&) = default;
};

// The months from the planned month to the control month: (control year − planned year) × 12
// + control month − planned month, the months and years read from the dates as the date test
// `is_unrez` reads them. A control month one after the planned month gives 1.
double delay_months(const FixedText<6>& ctrl_date, const FixedText<6>& pdate);

// The group (0 to 3) of a delay.
int age_group(double delay, const AgeBounds& bounds);
// «до 3 мес.», «3–6 мес.», «6–12 мес.», «свыше 12 мес.» for the bounds 3, 6, 12.
QString age_group_label(int group, const AgeBounds& bounds);
// Exactly the delays the group counts: «не более 3», «более 3, не более 6», «более 6, не более
// 12», «более 12».
QString age_group_months(int group, const AgeBounds& bounds);

struct DelayLine {
    product item;
    double value = 0; // what the product adds to the statement's total
    double delay = 0; // months
    int group = 0;
};

struct DelayReport {
    FixedText<6> ctrl_date = FixedText<6>::stored(QStringLiteral("000000"));
    QList<DelayLine> lines;
    std::array<int, age_group_count> counts{};
    std::array<double, age_group_count> sums{};
    double total = 0; // equals the statement's total over the same products
    // The groups' shares in hundredths of a per cent, adding up to exactly 10000; nothing when
    // the total is 0.
    std::optional<std::array<std::int64_t, age_group_count>> shares;
    bool mixed_signs = false; // some values are negative and some positive
};

// The delays of slots 1 to ymax - 1 of the unrealized table at the control date of the forming
// pass that filled it. Each product's value is the step it adds to the running total of
// `unrez_total` (quantity × price, rounded to the nearest integer with halves to the even
// total), so the values add up to the statement's total exactly.
DelayReport delays_of(const ProductTable& tbl_unrez, std::int16_t ymax,
                      const FixedText<6>& ctrl_date, const AgeBounds& bounds);

// Shares of `parts` in their sum, in hundredths of a per cent, each taken down to a whole
// hundredth and the hundredths still missing from 10000 given to the largest remainders (the
// earlier part first on equal ones), so the shown shares add up to exactly 100,00 %. Nothing
// when the sum is 0, or so near 0 beside its parts that a share leaves the 64-bit range.
std::optional<QList<std::int64_t>> shares_in_hundredths(const QList<double>& parts);

// The texts of the window, the clipboard and the CSV file, with `locale`'s decimal separator.
QStringList delay_line_headings();
QStringList delay_line_texts(const DelayLine& line, int number, const AgeBounds& bounds,
                             const QLocale& locale);
QStringList delay_group_headings();
QStringList delay_group_texts(const DelayReport& report, int group, const AgeBounds& bounds,
                              const QLocale& locale);
QStringList delay_total_texts(const DelayReport& report, const QLocale& locale);
// A share of 10000 hundredths as «100,00»; «—» for none.
QString share_text(std::optional<std::int64_t> hundredths, const QLocale& locale);
// A value: its whole digits while they are exact, else the plain form.
QString value_text(double value, const QLocale& locale);

// The note under the groups when values of both signs make shares beyond 0 to 100 %.
QString mixed_signs_note();

// The whole window for «Копировать» and «Сохранить как CSV…».
TextTable delays_table(const DelayReport& report, const AgeBounds& bounds, const QLocale& locale);
