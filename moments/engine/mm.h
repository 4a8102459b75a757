// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meas_row.h"

#include <QString>
#include <QStringList>

#include <optional>

// The moments of the X or the Y column over rows 1 to next_row - 1 of the table. `column` is
// -1 for X and any other value for Y; `k` is the order (0 to 4). Every step of the running sum
// is taken to the nearest integer, halves to the even neighbour, and the quotient is rounded to
// 5 decimal places. The running sum is exact while it fits 128 bits, as every table of values
// typed into the window does (50 rows of 3e4 to the 4th need 66 bits); beyond that it goes on
// in 64-bit floats, exact to their 53 bits only. The quotient is a 64-bit float division, so a
// sum beyond 2^53 gives the moment to 15 or 16 significant digits. Nothing is returned for an
// empty table or where no width holds the sum: a value from a damaged file that is not a
// number or is infinite. (With orders up to 4 every finite 32-bit value keeps the sum within
// the range of a 64-bit float.)
std::optional<double> raw_moment(const meas_table_t& table, qint16 next_row, qint16 k,
                                 qint16 column);
// The central moment narrowed to a 32-bit float, as the result message shows it (infinite for a
// result beyond that range, which central_moment_wide gives in full).
std::optional<float> central_moment(const meas_table_t& table, qint16 next_row, qint16 k,
                                    qint16 column);
// The central moment before its narrowing: the quotient rounded to 5 places.
std::optional<double> central_moment_wide(const meas_table_t& table, qint16 next_row, qint16 k,
                                          qint16 column);
// The number display of a central moment: that of its 32-bit float, or of the 64-bit value
// where the result lies beyond the 32-bit range.
QString central_moment_text(double wide);

// The mean number of measurements from the texts of the number column: each text read as a
// number, the running sum taken to the nearest integer at every step (kept in 32 bits, so 50
// rows of 32767 still fit), then divided by next_row - 1 and taken to the nearest integer with
// halves to even. 0 for an empty table.
qint16 mean_count(const QStringList& num_texts, qint16 next_row);

// Rounds to the nearest multiple of 0.00001, an exact tie going to the even last digit.
double round_to_5_places(double value);

// The result message, lines joined by CR LF: the head line, the column line, the value line
// with `value_text` as given, and the mean number of measurements.
enum class MomentKind { Raw, Central };
QString moment_message(MomentKind kind, qint16 order, bool use_x, const QString& value_text,
                       qint16 mean_num);
