// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fixed_text.h"

#include <QtGlobal>

#include <array>

// One row of a withdrawal register: the enterprise cipher, the code of the reason for
// withdrawal and the number of persons withdrawn under it. A record whose count is 0 is an
// empty record; in a register file it ends the register.
struct wd_rec {
    FixedText<20> shif;
    FixedText<4> code;
    qint16 col = 0;

    friend bool operator==(const wd_rec&, const wd_rec&) = default;
};

// A record that holds nothing typed: no cipher, no code (blanks or never stored), a count of 0.
inline bool is_blank(const wd_rec& r) {
    return r.col == 0 && r.shif.shown().trimmed().isEmpty() && r.code.shown().trimmed().isEmpty();
}

// The fixed tables of 20 rows. Row k of a register is element k - 1.
constexpr int register_rows = 20;
using wd_table_t = std::array<wd_rec, register_rows>;
