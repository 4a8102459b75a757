// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard in moments' windows: Tab and Shift+Tab go from control to control in reading
// order, the menus open with Alt and a letter of their captions, and every button of the
// summary has a letter of its own.
#include "summary_fixture.h"
#include "ui/testing/keyboard.h"
#include "ui/testing/keyboard_checks.h"
#include "ui/testing/wait.h"

#include <QCheckBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using Keyboard = SummaryWindowFixture;

// The lists on the left, then the entry, the moments and the save button on the right.
TEST_F(Keyboard, TheMainWindowIsWalkedInReadingOrder) {
    expect_tab_walks(w.get(), {"lst_num", "lst_xi", "lst_yi", "txt_num", "txt_xi", "txt_yi",
                               "btn_add", "btn_clr", "op_x", "txt_value", "btn_calc_start",
                               "btn_calc_center", "btn_save"});
}

// The menus keep their captions; each opens with Alt and its own letter, Alt+F the first.
TEST_F(Keyboard, EachMenuOpensWithAltAndALetterOfItsCaption) {
    expect_menus_open_with_alt(w.get(), {
                                            {"m_file", QStringLiteral("File"), u'F'},
                                            {"m_analysis", QStringLiteral("Анализ"), u'Н'},
                                            {"m_about", QStringLiteral("About"), u'A'},
                                        });
}

// The settings at the top, the tab's controls, then the buttons from the left; Shift+Tab the
// other way. A table passes Tab on rather than moving between its cells.
TEST_F(Keyboard, TabGoesThroughTheSummaryToEveryButtonAndBack) {
    add("4", "1", "3");
    add("2", "5", "7");
    open_summary();
    Summary* s = w->open_summary();
    ASSERT_TRUE(activate(s));
    const struct {
        const char* tab;
        QStringList controls;
    } tabs[] = {
        {"tab_figures", {"tbl_moments", "tbl_derived"}},
        {"tab_working", {"cmb_column", "tbl_working", "txt_origin", "txt_step", "tbl_origin"}},
    };
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        in_summary<QTabWidget>("tabs")->setCurrentWidget(in_summary<QWidget>(t.tab));
        expect_tab_walks(s, QStringList{"chk_weights", "txt_width", "tabs"} + t.controls +
                                buttons_in_reading_order(s));
    }
    EXPECT_EQ(words(buttons_in_reading_order(s).mid(0, 5)),
              words({"btn_copy", "btn_save_csv", "btn_print", "btn_save_pdf", "btn_close"}));
}

TEST_F(Keyboard, EverySummaryButtonHasALetterOfItsOwnThatPressesIt) {
    add("4", "1", "3");
    open_summary();
    Summary* s = w->open_summary();
    ASSERT_TRUE(activate(s));
    expect_button_mnemonics(s, {
                                   {"chk_weights", QStringLiteral("Частоты: Кол-во замеров"), u'Ч'},
                                   {"btn_copy", QStringLiteral("Копировать"), u'К'},
                                   {"btn_save_csv", QStringLiteral("Сохранить как CSV…"), u'C'},
                                   {"btn_print", QStringLiteral("Печать…"), u'П'},
                                   {"btn_save_pdf", QStringLiteral("Сохранить как PDF…"), u'D'},
                                   {"btn_close", QStringLiteral("Закрыть"), u'З'},
                               });

    auto* weights = in_summary<QCheckBox>("chk_weights");
    const bool weighted = weights->isChecked();
    press_alt(s, u'Ч');
    ASSERT_TRUE(wait_until([&] { return weights->isChecked() != weighted; }));

    expect_table_buttons_pressed_by_letters(s, dialogs, QStringLiteral("Сводка моментов.csv"),
                                            QStringLiteral("Сводка моментов.pdf"));
    EXPECT_EQ(dialogs.unexpected, 0);
}

} // namespace
