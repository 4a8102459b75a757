// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The moments summary driven through the real main window: rows typed into its boxes, the
// summary opened with Ctrl+M, its controls found by name.

#include "main_window.h"
#include "summary_window.h"
#include "ui/testing/fake_dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Drives the real main window as a user would, with fake dialogs standing in for the modal ones.
// SetUp opens it in a US English locale; a test needing another locale or a fresh window calls
// start again. Tests type rows with add, then call open_summary before using in_summary, cell or
// rows_label, which look inside the open summary.
class SummaryWindowFixture : public ::testing::Test {
protected:
    void SetUp() override { start(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void start(const QLocale& locale) {
        w = std::make_unique<MW>(dialogs, locale);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    template <typename T> T* in_main(const char* name) const {
        T* widget = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    template <typename T> T* in_summary(const char* name) const {
        EXPECT_NE(w->open_summary(), nullptr);
        T* widget = w->open_summary()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Types a row into the entry boxes and presses the add button.
    void add(const char* num, const char* x, const char* y = "") const {
        // The first pair fixes the element type, so the later braces convert to it. An empty y
        // types nothing.
        for (const auto& [box, text] : {std::pair{"txt_num", num}, {"txt_xi", x}, {"txt_yi", y}}) {
            in_main<QLineEdit>(box)->setFocus();
            QTest::keyClicks(in_main<QLineEdit>(box), QString::fromLatin1(text));
        }
        QTest::mouseClick(in_main<QPushButton>("btn_add"), Qt::LeftButton);
    }

    void open_summary() const {
        in_main<QLineEdit>("txt_num")->setFocus();
        QTest::keyClick(in_main<QLineEdit>("txt_num"), Qt::Key_M, Qt::ControlModifier);
        ASSERT_NE(w->open_summary(), nullptr);
    }

    // A cell without an item reads as "(none)", so it can't pass for a blank cell or a dash.
    QString cell(const char* table, int row, int column) const {
        const QTableWidgetItem* item = in_summary<QTableWidget>(table)->item(row, column);
        return item ? item->text() : QStringLiteral("(none)");
    }
    QString rows_label() const { return in_summary<QLabel>("lb_rows")->text(); }

    // Declared before w, so the window is destroyed first and doesn't outlive the dialogs it was
    // built with.
    FakeDialogs dialogs;
    std::unique_ptr<MW> w;
    QTemporaryDir dir;
};
