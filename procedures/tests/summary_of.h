// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "code_summary.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The summary of a register of one row per code text, with its persons, as the window passes
// the lists' texts to it.
inline CodeSummary register_of(const QList<std::pair<QString, int>>& rows) {
    QStringList codes;
    QStringList cols;
    for (const auto& [code, col] : rows) {
        codes.append(code);
        cols.append(QStringLiteral(" %1").arg(col));
    }
    return summarize_codes(codes, cols, static_cast<qint16>(codes.size()));
}
