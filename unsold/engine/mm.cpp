// SPDX-License-Identifier: GPL-3.0-or-later
#include "mm.h"

#include "numbers.h"

#include <cmath>
#include <limits>

// Picks the products planned before the control month and adds up their value. is_unrez compares
// the years and then the months as numbers, and unrez_total passes the slots it marks to
// add_rounded. Rounding happens after each product, not once at the end, so 1 × 2,5 taken twice
// gives 4, not 5.
std::int16_t is_unrez(const FixedText<6>& ctrl_date, const ProductTable& table, std::int16_t slot) {
    const QString& planned = table[slot].pdate.raw();
    const double planned_year = parse_number(QStringView(planned).right(4));
    const double planned_month = parse_number(QStringView(planned).left(2));
    const QString& control = ctrl_date.raw();
    const double control_year = parse_number(QStringView(control).right(4));
    const double control_month = parse_number(QStringView(control).left(2));
    const bool before = planned_year < control_year ||
                        (planned_year == control_year && planned_month < control_month);
    return before ? truth_true : truth_false;
}

double unrez_total(const FixedText<6>& ctrl_date, const ProductTable& table, std::int16_t ymax) {
    double total = 0;
    for (std::int16_t slot = 1; slot < ymax && slot <= ProductTable::capacity; ++slot) {
        if (is_unrez(ctrl_date, table, slot) == truth_true) {
            total = add_rounded(total, table[slot]);
        }
    }
    return total;
}

// The cast makes this a double product: 16 bits of quantity times 24 of price fit its 53, but not
// a float.
double add_rounded(double total, const product& p) {
    // The default rounding mode rounds to nearest with ties to even.
    return std::nearbyint(total + static_cast<double>(p.col) * p.price);
}

QString total_label(double total) {
    // Tested before the cast, which is undefined for a value out of range.
    const bool fits_single = std::fabs(total) <= std::numeric_limits<float>::max();
    return QStringLiteral("Общая сумма = ") +
           (fits_single ? display_single(static_cast<float>(total)) : display_double(total));
}
