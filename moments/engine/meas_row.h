// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <array>

// One measurement row: the number of measurements and the two values measured.
struct meas_row {
    qint16 num = 0; // number of measurements
    float xi = 0;   // value X
    float yi = 0;   // value Y

    friend bool operator==(const meas_row&, const meas_row&) = default;
};

// The measurement table: 50 rows, row i of the window at index i - 1. A row cursor `next_row`
// names the next free row, so rows 1 to next_row - 1 are in use.
inline constexpr int max_rows = 50;
using meas_table_t = std::array<meas_row, max_rows>;
