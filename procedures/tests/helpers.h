// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "code_page.h"

#include <QByteArray>
#include <QFile>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <ostream>

// One record of a register file as the layout gives it, built by hand.
inline QByteArray raw_record(const QString& shif, const QString& code, std::int16_t col) {
    QByteArray out = to_cp1251(shif.leftJustified(20, ' ', true));
    out += to_cp1251(code.leftJustified(4, ' ', true));
    const auto u = static_cast<std::uint16_t>(col);
    out.append(static_cast<char>(u & 0xff));
    out.append(static_cast<char>(u >> 8));
    return out;
}

inline void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        qFatal("cannot write the fixture %s", qPrintable(path));
    }
}

inline QByteArray read_bytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    return f.readAll();
}

inline QStringList texts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        out.append(list->item(i)->text());
    }
    return out;
}

inline QList<int> selected_rows(const QListWidget* list) {
    QList<int> out;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected()) {
            out.append(i);
        }
    }
    return out;
}

inline void click_row(QListWidget* list, int row, Qt::KeyboardModifiers mods = {}) {
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, r.center());
}

// Readable texts in the failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
