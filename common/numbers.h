// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// Number display: the form of numbers in lists, labels and messages. A blank before a value
// that is not negative, "." as the point, no "0" before the point (" .5"), trailing zeros
// dropped, 7 (32-bit float) or 15 (64-bit float) significant digits, exponent form when more
// digits would stand before the point or the decimal exponent is below -4 (" 1.234568E+07").
QString display_int(std::int64_t value);
QString display_single(float value);
QString display_double(double value);

// Plain form: no leading blank, "0" before the separator, the separator of the given locale
// (by default the user's regional settings: "12,5" under Russian ones).
QString plain_single(float value, const QLocale& locale = QLocale::system());
QString plain_double(double value, const QLocale& locale = QLocale::system());
// The plain form of a 64-bit float cut to `significant` digits (the summaries show their
// figures with 6), in the exponent form where the value needs it, as the other forms do.
QString plain_digits(double value, int significant, const QLocale& locale = QLocale::system());

// Number parsing: the leading numeric part of a text. Blanks are skipped, inside the number
// too ("1 2" is 12); sign, point and exponent are read ("1e3" is 1000); "&H" and "&O" read
// unsigned hexadecimal and octal digits; a comma ends the number; no number reads as 0.
// Never NaN; a value beyond the range of a double reads as an infinity.
double parse_number(QStringView text);

// Whole-number conversion: nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -0.5 -> 0); nothing when the value does not fit the target.
std::optional<std::int16_t> to_int16(double value);
std::optional<std::int32_t> to_int32(double value);
// The same rounding with a 64-bit target, for the wide running sums.
std::optional<std::int64_t> to_int64(double value);
