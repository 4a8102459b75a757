// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_date.h"

#include "numbers.h"

#include <algorithm>

// Keeps the control date as fixed-width text, month then year, and rebuilds ctrl_date after either
// choice, so the two can be made in any order. A part not yet chosen stays zeros: June alone gives
// "060000", and 2005 after it "062005". The choosers cut their part out of the item by position,
// so the item lists below must keep their layout.
void ControlDate::choose_month(const QString& item) {
    ctrl_month.store(item.left(2));
    ctrl_date.store(ctrl_month.raw() + ctrl_year.raw());
}

void ControlDate::choose_year(const QString& item) {
    ctrl_year.store(item.mid(1, 4));
    ctrl_date.store(ctrl_month.raw() + ctrl_year.raw());
}

QString ControlDate::label() const {
    return QStringLiteral("Контрольная Дата:\r\n") + ctrl_date.raw();
}

QStringList month_items() {
    return {
        QStringLiteral("01 - Январь"),   QStringLiteral("02 - Февраль"),
        QStringLiteral("03 - Март"),     QStringLiteral("04 - Апрель"),
        QStringLiteral("05 - Май"),      QStringLiteral("06 - Июнь"),
        QStringLiteral("07 - Июль"),     QStringLiteral("08 - Август"),
        QStringLiteral("09 - Сентябрь"), QStringLiteral("10 - Октябрь"),
        QStringLiteral("11 - Ноябрь"),   QStringLiteral("12 - Декабрь"),
    };
}

QStringList year_items(int last_year) {
    QStringList items;
    // The list never ends before 2010: a last_year of 2003 still gives 1990 to 2010, while 2030
    // gives 41 items.
    for (int year = 1990; year <= std::max(last_year, 2010); ++year) {
        items.append(display_int(year) + QStringLiteral(" г."));
    }
    return items;
}

int last_control_year(int current_year) {
    return current_year + 5;
}

QString month_prompt() {
    return QString(12, QChar(' ')) + QStringLiteral("Месяц") + QString(8, QChar(' '));
}

QString year_prompt() {
    return QString(14, QChar(' ')) + QStringLiteral("Год") + QString(9, QChar(' '));
}
