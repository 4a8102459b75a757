// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main_window.h"
#include "ui/testing/type_text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

// The steps of a user at unsold's main window that several window tests share.

// Types a product's name, quantity, price and planned date into the entry boxes and presses
// the add button.
inline void type_product(MW& w, const QString& name, const char* col, const char* price,
                         const char* date) {
    const auto box = [&w](const char* name) {
        auto* b = w.findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    };
    type_text(box("txt_name"), name);
    type_text(box("txt_col"), QString::fromLatin1(col));
    type_text(box("txt_price"), QString::fromLatin1(price));
    type_text(box("txt_pdate"), QString::fromLatin1(date));
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("btn_add")), Qt::LeftButton);
}

// Picks an item of one of the control date's drop-down lists, as a click on it does.
inline void choose_item(MW& w, const char* list, const QString& item) {
    auto* c = w.findChild<QComboBox*>(QString::fromLatin1(list));
    ASSERT_NE(c, nullptr) << list;
    const int index = c->findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    c->setCurrentIndex(index);
    emit c->activated(index);
}
