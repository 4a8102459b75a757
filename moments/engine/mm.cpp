// SPDX-License-Identifier: GPL-3.0-or-later
#include "mm.h"

#include "numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {

float column_value(const meas_row& row, qint16 column) {
    return column == -1 ? row.xi : row.yi;
}

bool rows_in_use(qint16 next_row) {
    return next_row > 1 && next_row <= max_rows + 1;
}

__extension__ typedef __int128 int128; // GCC's 128-bit integer

// The running sum of a moment: each step takes p + S to the nearest integer, halves to the even
// neighbour. Exact in 128 bits while the sum fits; beyond that a 64-bit float, whose values of
// that size are whole numbers already.
class RunningSum {
public:
    // False when p or the sum is not a finite number.
    bool add(double p) {
        if (!std::isfinite(p)) {
            return false;
        }
        if (!wide_ && add_exact(p)) {
            return true;
        }
        if (!wide_) {
            wide_ = static_cast<double>(exact_);
        }
        *wide_ = std::nearbyint(p + *wide_); // the default rounding: to nearest, ties to even
        return std::isfinite(*wide_);
    }

    double value() const { return wide_ ? *wide_ : static_cast<double>(exact_); }

private:
    // The exact step: S + whole part of p, then one more or one less by the fraction. False,
    // and nothing changed, when the result would leave 128 bits.
    bool add_exact(double p) {
        constexpr double limit = 0x1p126;
        if (std::fabs(p) >= limit) {
            return false;
        }
        const double whole = std::trunc(p);
        const double fraction = p - whole; // exact, between -1 and 1
        int128 next = 0;
        if (__builtin_add_overflow(exact_, static_cast<int128>(whole), &next)) {
            return false;
        }
        int step = 0;
        if (fraction > 0.5 || (fraction == 0.5 && next % 2 != 0)) {
            step = 1;
        } else if (fraction < -0.5 || (fraction == -0.5 && next % 2 != 0)) {
            step = -1;
        }
        if (__builtin_add_overflow(next, static_cast<int128>(step), &next)) {
            return false;
        }
        exact_ = next;
        return true;
    }

    int128 exact_ = 0;
    std::optional<double> wide_;
};

// The nearest 32-bit float; an infinity for a value beyond its range.
float narrowed(double value) {
    if (std::fabs(value) > std::numeric_limits<float>::max()) {
        return value > 0 ? std::numeric_limits<float>::infinity()
                         : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

} // namespace

double round_to_5_places(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    // to_chars rounds the exact binary value, ties to even; reading the digits back gives the
    // double nearest to that multiple of 0.00001.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 5);
    double out = 0;
    std::from_chars(buf, res.ptr, out);
    return out;
}

std::optional<double> raw_moment(const meas_table_t& table, qint16 next_row, qint16 k,
                                 qint16 column) {
    if (!rows_in_use(next_row)) {
        return std::nullopt;
    }
    const int n = next_row - 1;
    RunningSum sum;
    for (int i = 0; i < n; ++i) {
        const double v = column_value(table[i], column);
        if (!sum.add(std::pow(v, static_cast<double>(k)))) {
            return std::nullopt;
        }
    }
    return round_to_5_places(sum.value() / n);
}

std::optional<double> central_moment_wide(const meas_table_t& table, qint16 next_row, qint16 k,
                                          qint16 column) {
    if (!rows_in_use(next_row)) {
        return std::nullopt;
    }
    const int n = next_row - 1;
    // The mean in 32-bit floats, rounded after every addition and after the division.
    float m = 0;
    for (int i = 0; i < n; ++i) {
        m = m + column_value(table[i], column);
    }
    m = m / static_cast<float>(n);

    RunningSum sum;
    for (int i = 0; i < n; ++i) {
        const double d =
            static_cast<double>(column_value(table[i], column)) - static_cast<double>(m);
        if (!sum.add(std::pow(d, static_cast<double>(k)))) {
            return std::nullopt;
        }
    }
    return round_to_5_places(sum.value() / n);
}

std::optional<float> central_moment(const meas_table_t& table, qint16 next_row, qint16 k,
                                    qint16 column) {
    const auto wide = central_moment_wide(table, next_row, k, column);
    if (!wide) {
        return std::nullopt;
    }
    return narrowed(*wide);
}

QString central_moment_text(double wide) {
    const float value = narrowed(wide);
    return std::isfinite(value) ? display_single(value) : display_double(wide);
}

qint16 mean_count(const QStringList& num_texts, qint16 next_row) {
    if (!rows_in_use(next_row)) {
        return 0;
    }
    std::int32_t sum = 0;
    for (const QString& text : num_texts) {
        // A text of the number column is the display of a 16-bit number, so each step fits.
        sum = to_int32(static_cast<double>(sum) + parse_number(text)).value_or(sum);
    }
    return to_int16(static_cast<double>(sum) / (next_row - 1)).value_or(0);
}

QString moment_message(MomentKind kind, qint16 order, bool use_x, const QString& value_text,
                       qint16 mean_num) {
    QString text;
    if (kind == MomentKind::Raw) {
        text = order == 1 ? QStringLiteral("Средняя арифметическая.")
                          : QStringLiteral("Начальный момент ") + display_int(order) +
                                QStringLiteral(" порядка.");
    } else {
        text = order == 2 ? QStringLiteral("Дисперсия.")
                          : QStringLiteral("Центральный момент ") + display_int(order) +
                                QStringLiteral(" порядка.");
    }
    text += QStringLiteral("\r\n");
    text += use_x ? QStringLiteral("Работа с X.") : QStringLiteral("Работа с Y.");
    text += QStringLiteral("\r\nЗначение выбранного момента: ") + value_text;
    text += QStringLiteral("\r\nСреднее значение замеров: ") + display_int(mean_num);
    return text;
}
