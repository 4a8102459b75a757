// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QAccessibleInterface* of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The test main runs the programs' start-up setup, which installs these additions.
TEST(Accessibility, APlainWidgetWindowIsAWindowNamedByItsCaption) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Создание новой базы кодов выбытия."));
    ASSERT_NE(of(&window), nullptr);
    EXPECT_EQ(of(&window)->role(), QAccessible::Window);
    EXPECT_EQ(of(&window)->text(QAccessible::Name), window.windowTitle());
    // A widget inside a window, and other kinds of window, keep Qt's own roles.
    QWidget inner(&window);
    EXPECT_EQ(of(&inner)->role(), QAccessible::Client);
    QMainWindow main;
    EXPECT_NE(of(&main)->role(), QAccessible::Client);
    QMenu menu;
    EXPECT_EQ(of(&menu)->role(), QAccessible::PopupMenu);
}

// A plain widget window with a dialog frame is a dialog to screen readers, named by its caption.
TEST(Accessibility, APlainWidgetWindowWithADialogFrameIsADialog) {
    QWidget window;
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("Создание новой базы кодов выбытия."));
    ASSERT_NE(of(&window), nullptr);
    EXPECT_EQ(of(&window)->role(), QAccessible::Dialog);
    EXPECT_EQ(of(&window)->text(QAccessible::Name), window.windowTitle());
}

TEST(Accessibility, DecorativePicturesHaveNoName) {
    QGroupBox frame(QStringLiteral("Записи"));
    QLabel picture(&frame);
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::gray);
    picture.setPixmap(pixmap);
    EXPECT_EQ(of(&picture)->role(), QAccessible::Graphic);
    EXPECT_TRUE(of(&picture)->text(QAccessible::Name).isEmpty());
    QLabel caption(QStringLiteral("Шифр предприятия"), &frame);
    EXPECT_EQ(of(&caption)->text(QAccessible::Name), QStringLiteral("Шифр предприятия"));
}

TEST(Accessibility, ANamedDropDownIsCalledByItsName) {
    QWidget window;
    QComboBox combo(&window);
    combo.setEditable(true);
    combo.addItems({QStringLiteral("01"), QStringLiteral("02")});
    combo.setAccessibleName(QStringLiteral("Месяц"));
    combo.setEditText(QStringLiteral("            Месяц        "));
    QAccessibleInterface* face = of(&combo);
    EXPECT_EQ(face->role(), QAccessible::ComboBox);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Месяц"));
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("            Месяц        "));
    ASSERT_EQ(face->childCount(), 2);
    EXPECT_EQ(face->child(0)->object(), combo.view());
    EXPECT_EQ(face->child(1)->object(), combo.lineEdit());
    EXPECT_EQ(face->indexOfChild(face->child(1)), 1);
}

TEST(Accessibility, ListItemsAreNamedWithoutTheirPadding) {
    QWidget window;
    auto* list = new QListWidget(&window);
    list->addItem(QStringLiteral("A1                  "));
    name_list_items_without_padding(&window);
    list->addItem(QStringLiteral(" 32767"));
    list->addItem(QStringLiteral("7"));
    list->item(2)->setText(QStringLiteral("12  "));
    const QStringList expected{QStringLiteral("A1"), QStringLiteral("32767"), QStringLiteral("12")};
    for (int row = 0; row < list->count(); ++row) {
        EXPECT_EQ(list->item(row)->data(Qt::AccessibleTextRole).toString(), expected[row]);
    }
    EXPECT_EQ(list->item(1)->text(), QStringLiteral(" 32767"));
}

} // namespace
