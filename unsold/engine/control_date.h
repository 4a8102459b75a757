// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fixed_text.h"

#include <QString>
#include <QStringList>

// The control month and year, chosen from two drop-down lists.
struct ControlDate {
    FixedText<2> ctrl_month = FixedText<2>::stored(QStringLiteral("00"));
    FixedText<4> ctrl_year = FixedText<4>::stored(QStringLiteral("0000"));
    // ctrl_month followed by ctrl_year; "000000" while nothing is chosen.
    FixedText<6> ctrl_date = FixedText<6>::stored(QStringLiteral("000000"));

    // An item of the month list ("06 - Июнь") sets the month, its first two characters.
    void choose_month(const QString& item);
    // An item of the year list (" 2005 г.") sets the year, its four characters after the blank.
    void choose_year(const QString& item);
    // Back to "000000".
    void reset() { *this = ControlDate{}; }

    // "Контрольная Дата:", CR LF, the six characters of ctrl_date.
    QString label() const;
};

// "01 - Январь" to "12 - Декабрь".
QStringList month_items();
// " 1990 г." to the item of `last_year`, at least to " 2010 г.".
QStringList year_items(int last_year);
// The last year of the list on `today`: five years ahead, so a statement of this year and the
// next ones can be made.
int last_control_year(int current_year);

// What the lists' entry lines show while nothing is chosen.
QString month_prompt();
QString year_prompt();
