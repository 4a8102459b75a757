// SPDX-License-Identifier: GPL-3.0-or-later
#include "delays_window.h"
#include "entry_steps.h"
#include "main_window.h"
#include "ui/testing/accessible_names.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/type_text.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// What a screen reader is told of the statement's windows.
class UnsoldScreenReader : public ::testing::Test {
protected:
    void SetUp() override { w.show(); }

    // A missing control is recorded by name and null is returned, since ASSERT_NE cannot be used
    // in a function that returns a value.
    template <typename T> T* in_main(const char* name) {
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void add(const QString& name, const char* col, const char* price, const char* date) {
        type_product(w, name, col, price, date);
    }
    void choose(const char* list, const QString& item) { choose_item(w, list, item); }
    // Fills both sets of lists: two products, one of them unsold in June 2005.
    void fill() {
        add(QStringLiteral("Стол  письменный"), "10", "1500", "032004");
        add(QStringLiteral("Стул"), "25", "350.5", "112005");
        // June 2005 lies between the two dates, 03.2004 and 11.2005, so the calculation puts only
        // the first product in the unrez lists: a heading and one row each.
        choose("com_month", QStringLiteral("06 - Июнь"));
        choose("com_year", QStringLiteral(" 2005 г."));
        QTest::mouseClick(in_main<QPushButton>("btn_calc"), Qt::LeftButton);
    }

    FakeDialogs dialogs;
    // Declared after dialogs, so the window is destroyed first. Its date function answers one
    // fixed day.
    MW w{dialogs, [] { return QDate(2024, 12, 21); }};
};

// Row 0 of each list heads its column: a screen reader calls it a column heading, and the
// product rows below it list items.
TEST_F(UnsoldScreenReader, TheFirstRowOfEachListIsItsColumnHeading) {
    fill();
    for (const char* name :
         {"lst_name_add", "lst_col_add", "lst_price_add", "lst_date_add", "lst_name_unrez",
          "lst_col_unrez", "lst_price_unrez", "lst_date_unrez"}) {
        SCOPED_TRACE(name);
        QListWidget* list = in_main<QListWidget>(name);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::List);
        // The counts must agree before the loop, which takes the list's row number as the child's
        // index and uses each child without a null check.
        ASSERT_EQ(face->childCount(), list->count());
        EXPECT_EQ(face->child(0)->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(face->child(0)->text(QAccessible::Name), list->item(0)->text());
        for (int row = 1; row < list->count(); ++row) {
            EXPECT_EQ(face->child(row)->role(), QAccessible::ListItem) << row;
            // Goes down to the child and back up by index, then by parent, so a screen reader can
            // find its way in both directions.
            EXPECT_EQ(face->indexOfChild(face->child(row)), row);
            EXPECT_EQ(face->child(row)->parent()->object(), list);
        }
    }
    QAccessibleInterface* names =
        QAccessible::queryAccessibleInterface(in_main<QListWidget>("lst_name_add"));
    // The name was typed with two blanks between the words; the accessible name has one.
    EXPECT_EQ(names->child(1)->text(QAccessible::Name), QStringLiteral("Стол письменный"));
}

// The heading stays the heading when the lists are emptied and headed again.
TEST_F(UnsoldScreenReader, HeadingsSurviveClearing) {
    fill();
    QListWidget* list = in_main<QListWidget>("lst_price_unrez");
    // The same interface is kept across the click, so it has to follow the list as its rows go and
    // the heading is set again.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    ASSERT_EQ(face->childCount(), 2);
    QTest::mouseClick(in_main<QPushButton>("btn_unrez_clr"), Qt::LeftButton);
    ASSERT_EQ(face->childCount(), 1);
    EXPECT_EQ(face->child(0)->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(face->child(0)->text(QAccessible::Name), QStringLiteral("Цена"));
    // An index past the last row gives null, not the product that stood there before.
    EXPECT_EQ(face->child(1), nullptr);
}

TEST_F(UnsoldScreenReader, EveryWindowNamesItsControlsWithoutPaddingOrLineBreaks) {
    // Checked with the lists empty and again after fill(), because the product rows bring in names
    // of their own.
    EXPECT_ACCESSIBLE_NAMES_PLAIN(&w);
    fill();
    EXPECT_ACCESSIBLE_NAMES_PLAIN(&w);
    in_main<QAction>("m_delays")->trigger();
    // The window exists only if the command opened it, and the next line needs it.
    ASSERT_NE(w.open_delays(), nullptr);
    EXPECT_ACCESSIBLE_NAMES_PLAIN(w.open_delays());
}

} // namespace
