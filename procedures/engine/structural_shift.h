// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "code_summary.h"
#include "table_text.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// The shift between the structures of two registers by code. d₀ is a code's share in the
// register open in the main window, d₁ its share in the register compared with it, both in per
// cent; a code found in one register only has the share 0 in the other. k is the number of the
// codes of either register.
struct ShiftLine {
    double code = 0;
    double d0 = 0;
    double d1 = 0;
};

struct StructuralShift {
    QList<ShiftLine> lines; // every code of either register, by code ascending
    int k = 0;
    // The sums the indices are made of.
    double sum_abs = 0;     // Σ|d₁ − d₀|
    double sum_sq = 0;      // Σ(d₁ − d₀)²
    double sum_plus_sq = 0; // Σ(d₁ + d₀)²
    double sum_d0_sq = 0;   // Σd₀²
    double sum_d1_sq = 0;   // Σd₁²
    // The indices.
    double linear = 0;    // Σ|d₁ − d₀| / k, percentage points
    double quadratic = 0; // √(Σ(d₁ − d₀)² / k), percentage points
    double ryabtsev = 0;  // √(Σ(d₁ − d₀)² / Σ(d₁ + d₀)²)
    double gatev = 0;     // √(Σ(d₁ − d₀)² / (Σd₁² + Σd₀²))
    // A share below 0 (a register with a negative code total): the indices are computed, yet
    // the textbooks' scale for the Ryabtsev index, made for true structures, does not apply.
    bool negative_shares = false;
};

// Why there is no shift to show.
enum class ShiftRefusal { None, NoCodes, BaseZeroTotal, OtherZeroTotal };

// The shift from `base` (d₀) to `other` (d₁); nothing when either register has no one withdrawn
// in all (its shares are not defined) or neither has a code.
std::optional<StructuralShift> structural_shift(const CodeSummary& base, const CodeSummary& other);
ShiftRefusal shift_refusal(const CodeSummary& base, const CodeSummary& other);
QString shift_refusal_text(ShiftRefusal refusal);

QStringList shift_headings();
QStringList shift_line_texts(const ShiftLine& line, const QLocale& locale);
// «Итого»: Σd₀, Σd₁, Σ(d₁ − d₀), Σ|d₁ − d₀|, Σ(d₁ − d₀)².
QStringList shift_total_texts(const StructuralShift& shift, const QLocale& locale);

// One line per index: its name, its formula, the formula with the numbers put in, the value.
QStringList index_headings();
QList<QStringList> index_lines(const StructuralShift& shift, const QLocale& locale);
// The Ryabtsev index on the textbooks' scale of the difference between two structures
// («низкий уровень различия структур»).
QString ryabtsev_assessment(double index);
// «Оценка по шкале Рябцева: …», or why the scale does not apply.
QString shift_assessment_text(const StructuralShift& shift);

// The whole comparison for «Копировать» and «Сохранить как CSV…»: `other_name` names the file
// compared with.
TextTable shift_table(const StructuralShift& shift, const QString& other_name,
                      const QLocale& locale);
