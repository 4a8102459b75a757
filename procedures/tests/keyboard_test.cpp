// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard in procedures' windows: Tab and Shift+Tab go from control to control in reading
// order, the menus open with Alt and a letter of their captions, and every button of the
// summary has a letter of its own.
#include "code_summary_window.h"
#include "helpers.h"
#include "main_window.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/keyboard.h"
#include "ui/testing/keyboard_checks.h"
#include "ui/testing/wait.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Kind = FakeDialogs::Kind;

// Each test starts with the main window active and a two-row register open, code 7 with 2 persons
// and code 12 with 3.
class Keyboard : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MW>(dialogs);
        ASSERT_TRUE(activate(window.get()));
        // The answer is queued before the command runs, because the Open dialog is answered from
        // this queue while the command is still at work.
        dialogs.paths.push_back(register_file(QStringLiteral("a.dat"), {{"7", 2}, {"12", 3}}));
        child<QAction>("fl002")->trigger();
    }

    // Writes a register whose records share one cipher and differ in code and count, and gives
    // back its path. A second call needs another name, or it writes over the first file.
    QString register_file(const QString& name, const QList<std::pair<QString, qint16>>& rows) {
        QByteArray bytes;
        for (const auto& [code, col] : rows) {
            bytes += raw_record(QStringLiteral("Завод"), code, col);
        }
        EXPECT_TRUE(write_file(dir.filePath(name), bytes));
        return dir.filePath(name);
    }
    // Finds a control by type and object name. A missing one is recorded as a non-fatal failure,
    // since a function that returns a value cannot use the ASSERT macros.
    template <class T> T* child(const char* name) const {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Opens the summary from the menu and makes it the active window, so that the keys sent next
    // reach it. It needs the register that SetUp opened.
    CodeSummaryWindow* summary() {
        child<QAction>("an001")->trigger();
        CodeSummaryWindow* s = window->open_code_summary();
        EXPECT_NE(s, nullptr);
        EXPECT_TRUE(s != nullptr && activate(s));
        return s;
    }
    template <class T> static T* in(QWidget* w, const char* name) {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    // Members are destroyed from the last to the first, so the window goes while the dialogs it
    // uses and the folder with its files still exist.
    QTemporaryDir dir;
    FakeDialogs dialogs;
    std::unique_ptr<MW> window;
};

TEST_F(Keyboard, TheMainWindowIsWalkedFromTheCodesToTheButtons) {
    click_row(child<QListWidget>("code_list"), 0); // the count button is enabled for a code
    expect_tab_walks(window.get(), {"code_list", "btn_SortU", "btn_SortL", "btn_Calc"});
}

// The menus keep their captions; each opens with Alt and its own letter, Alt+F the first.
TEST_F(Keyboard, EachMenuOpensWithAltAndALetterOfItsCaption) {
    expect_menus_open_with_alt(window.get(), {
                                                 {"fl01", QStringLiteral("File"), u'F'},
                                                 {"an01", QStringLiteral("Анализ"), u'Н'},
                                                 {"ab01", QStringLiteral("About"), u'A'},
                                             });
}

// Each tab's tables, then the buttons from the left; Shift+Tab the other way. A table passes
// Tab on rather than moving between its cells.
TEST_F(Keyboard, TabGoesThroughTheSummarysTablesToEveryButtonAndBack) {
    // Each page with its tables in the order Tab should reach them; the third page holds two.
    const struct {
        const char* tab;
        QStringList tables;
    } tabs[] = {
        {"tab_codes", {"tbl_codes"}},
        {"tab_abc", {"tbl_abc"}},
        {"tab_shift", {"tbl_shift", "tbl_indices"}},
    };
    CodeSummaryWindow* s = summary();
    ASSERT_NE(s, nullptr);
    // The second register has the same codes with other counts, 7 going from 2 to 4 and 12 from 3
    // to 1, so both total 5.
    s->compare_with_path(register_file(QStringLiteral("b.dat"), {{"7", 4}, {"12", 1}}));
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        // The page must be the current one before the walk, because controls on a hidden page
        // cannot take the focus.
        in<QTabWidget>(s, "tabs")->setCurrentWidget(in<QWidget>(s, t.tab));
        expect_tab_walks(s, QStringList{"tabs"} + t.tables + buttons_in_reading_order(s));
    }
    // The walk takes its expected buttons from the same helper, so the first six are also checked
    // against names written out here.
    EXPECT_EQ(words(buttons_in_reading_order(s).mid(0, 6)),
              words({"btn_compare", "btn_copy", "btn_save_csv", "btn_print", "btn_save_pdf",
                     "btn_close"}));
}

TEST_F(Keyboard, EverySummaryButtonHasALetterOfItsOwnThatPressesIt) {
    CodeSummaryWindow* s = summary();
    ASSERT_NE(s, nullptr);
    // Three captions begin with the same letter, so their mnemonics come from further on: Д from
    // the second word's object, C from CSV and D from PDF.
    expect_button_mnemonics(s,
                            {
                                {"btn_compare", QStringLiteral("Сравнить с другой базой…"), u'Д'},
                                {"btn_copy", QStringLiteral("Копировать"), u'К'},
                                {"btn_save_csv", QStringLiteral("Сохранить как CSV…"), u'C'},
                                {"btn_print", QStringLiteral("Печать…"), u'П'},
                                {"btn_save_pdf", QStringLiteral("Сохранить как PDF…"), u'D'},
                                {"btn_close", QStringLiteral("Закрыть"), u'З'},
                            });

    // The empty answer cancels the dialog, so pressing the letter asks for a file but compares
    // nothing.
    dialogs.paths.push_back(std::nullopt);
    press_alt(s, u'Д');
    // Two requests are expected because SetUp's opening of the register was the first.
    ASSERT_TRUE(wait_until([&] { return dialogs.of(Kind::Open).size() == 2; }));
    EXPECT_EQ(dialogs.of(Kind::Open).back().request.title,
              QStringLiteral("Сравнить с другой базой"));

    expect_table_buttons_pressed_by_letters(s, dialogs, QStringLiteral("Сводка по кодам.csv"),
                                            QStringLiteral("Сводка по кодам.pdf"));
    // The clipboard holds the table's column heading, which shows that the copy button's letter
    // did its work.
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Код выбытия")));
    EXPECT_EQ(dialogs.unexpected, 0);
}

} // namespace
