// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "code_summary.h"
#include "table_text.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The register's structure by code (ABC analysis): the codes ordered by the persons withdrawn,
// most first, each with its share and the running share, and its group. Group A takes codes
// while the running share before the code is under 80 %, group B while it is under 95 %,
// group C the rest; so the code that crosses 80 % is still in A.
enum class AbcGroup { A, B, C };

struct AbcLine {
    double code = 0;
    std::int32_t persons = 0;
    std::optional<double> share;      // in per cent; none when the total is 0
    std::optional<double> cumulative; // the running share up to and including this code
    std::optional<AbcGroup> group;    // none where the groups are not defined
};

// Why the shares or the groups need a word of explanation.
enum class ShareNote {
    None,
    NegativeCodes, // a code has a negative total: shares of the algebraic total, no groups
    ZeroTotal,     // the persons add up to 0: no shares, no groups
};

struct CodeStructure {
    QList<AbcLine> lines; // persons descending, ties by code ascending
    std::int64_t persons = 0;
    ShareNote note = ShareNote::None;
};

// The group of a code whose running share before it is `before` persons of `total` (total > 0).
// Decided in whole numbers, so that exactly 80 % and exactly 95 % fall into the next group.
AbcGroup abc_group(std::int64_t before, std::int64_t total);

// The structure of `summary`. Groups are given only when no code has a negative total and the
// total is above 0: with a negative count the running share is no longer a share of a whole
// (it can pass 100 % and come back), so the grouping would mean nothing.
CodeStructure code_structure(const CodeSummary& summary);

ShareNote share_note(const CodeSummary& summary);
// The explanation under the tables, in words a student follows; empty for ShareNote::None.
QString share_note_text(ShareNote note, std::int64_t persons);

QStringList abc_headings();
QStringList abc_line_texts(const AbcLine& line, const QLocale& locale);
// «Итого», all persons, 100 (or «—»), then empty cells.
QStringList abc_total_texts(const CodeStructure& structure, const QLocale& locale);
// A caption, the headings, the lines, the total line and, where there is one, the note.
TextTable abc_table(const CodeStructure& structure, const QLocale& locale);

// A percentage with two decimals and `locale`'s separator, without group separators; «—» for
// none.
QString percent_text(std::optional<double> value, const QLocale& locale);
