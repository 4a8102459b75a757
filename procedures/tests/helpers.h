// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "code_page.h"
#include "ui/testing/list_texts.h"
#include "ui/testing/qt_print.h"
#include "ui/testing/test_files.h"

#include <QByteArray>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cstdint>

// One record of a register file as the layout gives it, built by hand.
inline QByteArray raw_record(const QString& shif, const QString& code, std::int16_t col) {
    // Cutting and padding to 20 and 4 characters, one byte each in this code page, makes a record
    // 26 bytes whatever the texts.
    QByteArray out = to_cp1251(shif.leftJustified(20, ' ', true));
    out += to_cp1251(code.leftJustified(4, ' ', true));
    const auto u = static_cast<std::uint16_t>(col);
    // The low byte goes first: -5 is 0xFFFB and is written as FB FF.
    out.append(static_cast<char>(u & 0xff));
    out.append(static_cast<char>(u >> 8));
    return out;
}

// The rows come out in ascending order, whatever order they were selected in.
inline QList<int> selected_rows(const QListWidget* list) {
    QList<int> out;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected()) {
            out.append(i);
        }
    }
    return out;
}

// The row must exist and be scrolled into view, since the click goes to its centre in viewport
// coordinates.
inline void click_row(QListWidget* list, int row, Qt::KeyboardModifiers mods = {}) {
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, r.center());
}
