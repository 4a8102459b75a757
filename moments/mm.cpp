#include "mm.h"

#include "numbers.h"

#include <charconv>
#include <cmath>

namespace {

float column_value(const meas_row& row, qint16 column) {
    return column == -1 ? row.xi : row.yi;
}

bool rows_in_use(qint16 next_row) {
    return next_row > 1 && next_row <= max_rows + 1;
}

// Adds p to the running sum and takes the result to the nearest integer. False when the sum
// would leave the 64-bit range or p is not a number.
bool add_to_sum(std::int64_t& sum, double p) {
    const auto next = to_int64(p + static_cast<double>(sum));
    if (!next) {
        return false;
    }
    sum = *next;
    return true;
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
    std::int64_t sum = 0;
    for (int i = 0; i < n; ++i) {
        const double v = column_value(table[i], column);
        if (!add_to_sum(sum, std::pow(v, static_cast<double>(k)))) {
            return std::nullopt;
        }
    }
    return round_to_5_places(static_cast<double>(sum) / n);
}

std::optional<float> central_moment(const meas_table_t& table, qint16 next_row, qint16 k,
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

    std::int64_t sum = 0;
    for (int i = 0; i < n; ++i) {
        const double d =
            static_cast<double>(column_value(table[i], column)) - static_cast<double>(m);
        if (!add_to_sum(sum, std::pow(d, static_cast<double>(k)))) {
            return std::nullopt;
        }
    }
    return static_cast<float>(round_to_5_places(static_cast<double>(sum) / n));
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
