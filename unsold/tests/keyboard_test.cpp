// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard in unsold's windows: Tab and Shift+Tab go from control to control in reading
// order, the menus open with Alt and a letter of their captions, and every button of the
// delays window has a letter of its own.
#include "delays_window.h"
#include "main_window.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/keyboard.h"
#include "ui/testing/keyboard_checks.h"
#include "ui/testing/wait.h"

#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class Keyboard : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(activate(&w)); }

    template <typename T> T* in(QWidget* window, const char* name) {
        T* c = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    DelaysWindow* delays() {
        in<QAction>(&w, "m_delays")->trigger();
        DelaysWindow* d = w.open_delays();
        EXPECT_TRUE(d != nullptr && activate(d));
        return d;
    }

    FakeDialogs dialogs;
    MW w{dialogs, [] { return QDate(2024, 12, 21); }};
};

// The entry, the control date, the list of all products, then the unrealized ones with their
// commands, frame by frame.
TEST_F(Keyboard, TheMainWindowIsWalkedFrameByFrame) {
    expect_tab_walks(&w, {"txt_name",        "txt_col",        "txt_price",      "txt_pdate",
                          "btn_add",         "btn_clr",        "com_month",      "com_year",
                          "lst_name_add",    "lst_col_add",    "lst_price_add",  "lst_date_add",
                          "btn_calc",        "btn_unrez_clr",  "lst_name_unrez", "lst_col_unrez",
                          "lst_price_unrez", "lst_date_unrez", "btn_clear",      "btn_save"});
}

// The menus keep their captions; each opens with Alt and its own letter, which shares no key
// with another («About» takes its second letter: its first is on the key of «Файл»'s Ф).
TEST_F(Keyboard, EachMenuOpensWithAltAndALetterOfItsCaption) {
    expect_menus_open_with_alt(&w, {
                                       {"m_file", QStringLiteral("Файл"), u'Ф'},
                                       {"m_analysis", QStringLiteral("Анализ"), u'Н'},
                                       {"about", QStringLiteral("About"), u'B'},
                                   });
    // The form's own buttons keep their captions.
    EXPECT_EQ(in<QPushButton>(&w, "btn_save")->text().toStdString(), "Сохранить в файл (*txt)");
}

// The bounds, the two tables, then the buttons from the left; Shift+Tab the other way. A table
// passes Tab on rather than moving between its cells.
TEST_F(Keyboard, TabGoesThroughTheDelaysWindowToEveryButtonAndBack) {
    DelaysWindow* d = delays();
    ASSERT_NE(d, nullptr);
    expect_tab_walks(d,
                     QStringList{"sp_bound1", "sp_bound2", "sp_bound3", "tbl_groups", "tbl_lines"} +
                         buttons_in_reading_order(d));
    EXPECT_EQ(words(buttons_in_reading_order(d).mid(0, 5)),
              words({"btn_copy", "btn_save_csv", "btn_print", "btn_save_pdf", "btn_close"}));
}

TEST_F(Keyboard, EveryButtonOfTheDelaysWindowHasALetterOfItsOwnThatPressesIt) {
    DelaysWindow* d = delays();
    ASSERT_NE(d, nullptr);
    expect_button_mnemonics(d, {
                                   {"btn_copy", QStringLiteral("Копировать"), u'К'},
                                   {"btn_save_csv", QStringLiteral("Сохранить как CSV…"), u'C'},
                                   {"btn_print", QStringLiteral("Печать…"), u'П'},
                                   {"btn_save_pdf", QStringLiteral("Сохранить как PDF…"), u'D'},
                                   {"btn_close", QStringLiteral("Закрыть"), u'З'},
                               });
    expect_table_buttons_pressed_by_letters(d, dialogs, QStringLiteral("Просрочка реализации.csv"),
                                            QStringLiteral("Просрочка реализации.pdf"));
    EXPECT_EQ(dialogs.unexpected, 0);
}

} // namespace
