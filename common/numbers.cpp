// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// The significant digits of |value| rounded to `precision` places, trailing zeros dropped,
// and the decimal exponent of the first digit.
struct Digits {
    // Holds at least one digit and no point or sign, so 125 is kept as "125" with exponent 2.
    std::string digits;
    int exponent = 0;
};

// Leaves the rounding to to_chars, so a carry already shows in the exponent: 9.99999999 at
// precision 7 prints as 1.000000e+01 and gives "1" with exponent 1. The magnitude must be finite,
// since the text of an infinity or NaN has no exponent part to split at.
Digits significant_digits(double magnitude, int precision) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                             precision - 1);
    std::string text(buf, res.ptr);
    const auto e = text.find('e');
    Digits d;
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            d.digits.push_back(c);
        }
    }
    // from_chars accepts a leading minus but not a plus, so the plus that to_chars writes is
    // stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    d.exponent);
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    return d;
}

// Formats |value| without its sign; `point` is the separator and `zero_before_point` tells
// whether a value below 1 gets a "0" before it.
QString unsigned_form(double magnitude, int precision, QChar point, bool zero_before_point) {
    // Infinity and NaN must leave before significant_digits, which relies on finding an "e" in the
    // printed text.
    if (std::isinf(magnitude)) {
        return QStringLiteral("1.#INF");
    }
    if (std::isnan(magnitude)) {
        return QStringLiteral("NaN");
    }
    if (magnitude == 0) {
        return QStringLiteral("0");
    }
    const Digits d = significant_digits(magnitude, precision);
    const QString digits = QString::fromLatin1(d.digits);
    QString out;
    // The exponent is taken after rounding. At precision 7, 1234567 (exponent 6) stays plain while
    // 12345678 becomes 1.234568E+07; on the small side 0.0001 stays plain and 0.00001 becomes
    // 1E-05.
    if (d.exponent < -4 || d.exponent >= precision) {
        out = digits.left(1);
        if (digits.size() > 1) {
            out += point + digits.mid(1);
        }
        const int e = std::abs(d.exponent);
        out += QStringLiteral("E") + (d.exponent < 0 ? QChar('-') : QChar('+')) +
               QString::number(e).rightJustified(2, QChar('0'));
    } else if (d.exponent < 0) {
        // The first digit stands at place -exponent after the point, so one zero fewer goes before
        // it: 0.00125 has exponent -3 and digits "125", giving ".00125".
        out = (zero_before_point ? QStringLiteral("0") : QString()) + point +
              QString(-d.exponent - 1, QChar('0')) + digits;
    } else {
        const int whole = d.exponent + 1;
        // Trailing zeros were dropped earlier, so whole numbers get theirs back here: 1200 arrives
        // as "12" with four whole places. With 12.5, "125" is split after two digits instead.
        if (digits.size() <= whole) {
            out = digits + QString(whole - digits.size(), QChar('0'));
        } else {
            out = digits.left(whole) + point + digits.mid(whole);
        }
    }
    return out;
}

// The first character is always a minus or a blank. Negative zero and NaN take the blank, whatever
// their sign bit.
QString display_form(double value, int precision) {
    const bool negative = std::signbit(value) && value != 0 && !std::isnan(value);
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) +
           unsigned_form(std::fabs(value), precision, QChar('.'), false);
}

QString plain_form(double value, int precision, const QLocale& locale) {
    const bool negative = std::signbit(value) && value != 0 && !std::isnan(value);
    QString sep = locale.decimalPoint();
    const QChar point = sep.isEmpty() ? QChar('.') : sep[0];
    return (negative ? QStringLiteral("-") : QString()) +
           unsigned_form(std::fabs(value), precision, point, true);
}

// Rounds halves to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 goes from floor -3,
// which is odd, up to -2. An infinity makes frac a NaN, so no rounding happens and the range test
// turns it away.
template <typename Int> std::optional<Int> round_half_even(double value) {
    if (std::isnan(value)) {
        return std::nullopt;
    }
    double whole = std::floor(value);
    const double frac = value - whole;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(whole, 2.0) != 0)) {
        whole += 1;
    }
    // Both bounds are exact in a double for 16 and 32 bits; for 64 bits the upper bound
    // 2^63 itself does not fit.
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
    // The test follows the rounding and must precede the cast, which is undefined outside the
    // range of Int. For 16 bits, 32767.4 passes as 32767, 32767.5 becomes 32768 and is refused,
    // and -32768.5 rounds to -32768 and passes.
    if (whole < lo || whole > hi || (sizeof(Int) == 8 && whole >= hi)) {
        return std::nullopt;
    }
    return static_cast<Int>(whole);
}

bool is_blank(QChar c) {
    return c == QChar(' ') || c == QChar('\t') || c == QChar('\n') || c == QChar('\r');
}

// Accepts ASCII digits only, so callers may narrow the character to char.
bool is_digit(QChar c) {
    return c >= QChar('0') && c <= QChar('9');
}

// Reads from index `i` up to the first character that is no digit of the radix, skipping blanks
// between digits; no digits give 0. Summing in a double means a long text loses low digits instead
// of wrapping round.
double parse_radix(QStringView text, qsizetype i, int radix) {
    double value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (is_blank(c)) {
            continue;
        }
        // QChar::isDigit also accepts digits of other scripts, hence the ASCII limit. An 8 or 9 in
        // octal text gets its value here and is stopped by the radix test below.
        const int digit = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0'
                          : radix == 16 && c.toLower() >= QChar('a') && c.toLower() <= QChar('f')
                              ? c.toLower().unicode() - 'a' + 10
                              : -1;
        if (digit < 0 || digit >= radix) {
            break;
        }
        value = value * radix + digit;
    }
    return value;
}

// The decimal exponent (plus one) of the first significant digit of a number text such as
// "-0.00012e-400"; digits and exponents are well formed here.
long decimal_magnitude(const std::string& number) {
    const auto e = number.find('e');
    const std::string mantissa = number.substr(0, e);
    long exponent = 0;
    if (e != std::string::npos) {
        std::from_chars(number.data() + e + 1 + (number[e + 1] == '+' ? 1 : 0),
                        number.data() + number.size(), exponent);
    }
    const auto point = mantissa.find('.');
    const std::string whole = mantissa.substr(0, point);
    const auto first = whole.find_first_not_of("+-0");
    if (first != std::string::npos) {
        // The search skips the sign and leading zeros, so "-0123e400" counts 3 whole digits and
        // gives 403.
        return static_cast<long>(whole.size() - first) + exponent;
    }
    if (point == std::string::npos) {
        return exponent;
    }
    // Each zero after the point lowers the result by one: "-0.00012e-400" has three, giving -403.
    const auto frac_first = mantissa.find_first_not_of('0', point + 1);
    return exponent - static_cast<long>(frac_first - point - 1);
}

} // namespace

QString display_int(std::int64_t value) {
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value);
}

QString display_single(float value) {
    return display_form(value, 7);
}
QString display_double(double value) {
    return display_form(value, 15);
}

QString plain_single(float value, const QLocale& locale) {
    return plain_form(value, 7, locale);
}
QString plain_double(double value, const QLocale& locale) {
    return plain_form(value, 15, locale);
}
// The lower bound keeps the `precision - 1` passed to to_chars from going negative; 17 digits are
// enough to tell any two doubles apart.
QString plain_digits(double value, int significant, const QLocale& locale) {
    return plain_form(value, std::clamp(significant, 1, 17), locale);
}

// Reads the longest number at the start and ignores what follows, with blanks allowed inside: "12
// 34.5 kg" gives 1234.5. Text without a number gives 0, so callers cannot tell it from a real
// zero.
double parse_number(QStringView text) {
    qsizetype i = 0;
    auto skip_blanks = [&] {
        while (i < text.size() && is_blank(text[i])) {
            ++i;
        }
    };
    skip_blanks();
    if (i + 1 < text.size() && text[i] == QChar('&')) {
        const QChar kind = text[i + 1].toUpper();
        if (kind == QChar('H')) {
            return parse_radix(text, i + 2, 16);
        }
        if (kind == QChar('O')) {
            return parse_radix(text, i + 2, 8);
        }
        return 0;
    }
    // Gather the number's characters without blanks, then convert them independently of the
    // C locale (which may want a decimal comma).
    std::string number;
    if (i < text.size() && (text[i] == QChar('-') || text[i] == QChar('+'))) {
        number.push_back(static_cast<char>(text[i].unicode()));
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (is_blank(c)) {
            continue;
        }
        if (is_digit(c)) {
            digits = true;
            number.push_back(static_cast<char>(c.unicode()));
        } else if (c == QChar('.') && !point) {
            // A second point ends the number, so "1.2.3" reads as 1.2.
            point = true;
            number.push_back('.');
        } else {
            break;
        }
    }
    // A lone sign or point ends here, so the conversion below always has a digit to work on.
    if (!digits) {
        return 0;
    }
    // An exponent counts only when digits follow it; "1e" is 1.
    if (i < text.size() && (text[i].toLower() == QChar('e') || text[i].toLower() == QChar('d'))) {
        // The exponent is gathered apart, with its own index, so that "1e+" leaves the number as
        // "1". A "d" marker is stored as "e", the only one from_chars knows: "1d3" is 1000.
        qsizetype j = i + 1;
        std::string exponent = "e";
        while (j < text.size() && is_blank(text[j])) {
            ++j;
        }
        if (j < text.size() && (text[j] == QChar('-') || text[j] == QChar('+'))) {
            exponent.push_back(static_cast<char>(text[j].unicode()));
            ++j;
        }
        bool exponent_digits = false;
        for (; j < text.size(); ++j) {
            if (is_blank(text[j])) {
                continue;
            }
            if (!is_digit(text[j])) {
                break;
            }
            exponent_digits = true;
            // Long exponents only matter for their size; keep them from growing without end.
            if (exponent.size() < 12) {
                exponent.push_back(static_cast<char>(text[j].unicode()));
            }
        }
        if (exponent_digits) {
            number += exponent;
        }
    }
    const char* begin = number.data();
    if (*begin == '+') {
        ++begin;
    }
    double value = 0;
    const auto res = std::from_chars(begin, number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone here: the decimal exponent of the first significant
        // digit tells overflow (an infinity) from underflow (zero).
        const bool negative = number[0] == '-';
        // "1e400" has magnitude 401 and becomes infinity; "1e-400" has -399 and becomes zero. The
        // sign is put back afterwards, so a negative underflow returns negative zero.
        value = decimal_magnitude(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -value : value;
    }
    return value;
}

std::optional<std::int16_t> to_int16(double value) {
    return round_half_even<std::int16_t>(value);
}
std::optional<std::int32_t> to_int32(double value) {
    return round_half_even<std::int32_t>(value);
}
std::optional<std::int64_t> to_int64(double value) {
    return round_half_even<std::int64_t>(value);
}
