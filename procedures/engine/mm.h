// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wd_rec.h"

#include <QStringList>
#include <QtGlobal>

#include <cstdint>

// Orders rows 1 to n of `table` by the numeric value of their code: `sort_mode` 1 ascending,
// 2 descending, anything else leaves the rows as they are. An exchange sort with strict
// comparisons: rows are swapped whole, and a row can pass an equal one on its way.
void sort_by_code(wd_table_t& table, qint16& n, qint16& sort_mode);

// The total of the count column over the list rows 0 to imax - 1 whose code has the same
// numeric value as the code at list index `sel`. Works on the texts the lists show. The total
// is kept in 32 bits: 20 rows of 16-bit counts cannot leave that range.
std::int32_t count_for_code(const QStringList& code_texts, const QStringList& col_texts,
                            qint16 imax, qint16 sel);
