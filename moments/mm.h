#pragma once

#include "meas_row.h"

#include <QString>
#include <QStringList>

#include <optional>

// The moments of the X or the Y column over rows 1 to next_row - 1 of the table. `column` is
// -1 for X and any other value for Y; `k` is the order (0 to 4). Every step of the running sum
// is taken to the nearest integer, halves to the even neighbour, and the quotient is rounded to
// 5 decimal places. The sum is kept in 64 bits, so values typed into the window (at most three
// characters) always give the exact result; nothing is returned when the table is empty or a
// value read from a file makes the sum leave even that range (or is not a number).
std::optional<double> raw_moment(const meas_table_t& table, qint16 next_row, qint16 k,
                                 qint16 column);
std::optional<float> central_moment(const meas_table_t& table, qint16 next_row, qint16 k,
                                    qint16 column);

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
