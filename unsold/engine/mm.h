// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fixed_text.h"
#include "product.h"

#include <QString>

#include <cstdint>

// 16-bit truth values.
constexpr std::int16_t truth_true = -1;
constexpr std::int16_t truth_false = 0;

// True (-1) when the planned date of the slot (1 to 50) lies before the control date: an
// earlier year, or the same year and an earlier month. Month and year are the first two and the
// last four characters, each read as a number, so a part not chosen ("00", "0000") reads as 0.
std::int16_t is_unrez(const FixedText<6>& ctrl_date, const ProductTable& table, std::int16_t slot);

// The total value of slots 1 to ymax - 1 of the unrealized table: for every product before the
// control date, the running total plus quantity times price, rounded to the nearest integer
// with halves to the even neighbour. The sum is kept as a 64-bit float of whole numbers, exact
// up to 2^53, so no product of a 16-bit quantity and a 6-character price is lost.
double unrez_total(const FixedText<6>& ctrl_date, const ProductTable& table, std::int16_t ymax);

// One step of that total: the running total plus the product's quantity times its price, formed
// exactly and rounded once to the nearest integer, halves to the even neighbour.
double add_rounded(double total, const product& p);

// "Общая сумма = " and the total in the number display of a 32-bit float, or of a 64-bit
// float when the total lies beyond the range of a 32-bit float.
QString total_label(double total);
