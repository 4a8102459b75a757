// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard in moments' windows: Tab and Shift+Tab go from control to control in reading
// order, the menus open with Alt and a letter of their captions, and every button of the
// summary has a letter of its own.
#include "summary_fixture.h"
#include "ui/testing/keyboard.h"
#include "ui/testing/wait.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Kind = FakeDialogs::Kind;

// A walk backward from the same control: the first, then the others in reverse.
QStringList backward_of(QStringList forward) {
    std::reverse(forward.begin() + 1, forward.end());
    return forward;
}

using Keyboard = SummaryWindowFixture;

// The lists on the left, then the entry, the moments and the save button on the right.
TEST_F(Keyboard, TheMainWindowIsWalkedInReadingOrder) {
    const QStringList forward{
        "lst_num", "lst_xi", "lst_yi",    "txt_num",        "txt_xi",          "txt_yi",  "btn_add",
        "btn_clr", "op_x",   "txt_value", "btn_calc_start", "btn_calc_center", "btn_save"};
    EXPECT_EQ(words(tab_walk(in_main<QWidget>("lst_num"))), words(forward));
    EXPECT_EQ(words(tab_walk(in_main<QWidget>("lst_num"), true)), words(backward_of(forward)));
}

// The menus keep their captions; each opens with Alt and its own letter, Alt+F the first.
TEST_F(Keyboard, EachMenuOpensWithAltAndALetterOfItsCaption) {
    const struct {
        const char* menu;
        QString caption;
        QChar letter;
    } menus[] = {
        {"m_file", QStringLiteral("File"), u'F'},
        {"m_analysis", QStringLiteral("Анализ"), u'Н'},
        {"m_about", QStringLiteral("About"), u'A'},
    };
    QStringList order;
    for (QAction* a : w->menuBar()->actions()) {
        order.append(a->menu()->objectName());
    }
    EXPECT_EQ(words(order), words({"m_file", "m_analysis", "m_about"}));
    for (const auto& m : menus) {
        auto* menu = in_main<QMenu>(m.menu);
        EXPECT_EQ(menu->title().remove(QLatin1Char('&')).toStdString(), m.caption.toStdString())
            << m.menu;
        EXPECT_EQ(mnemonic_letter(menu->title()).toStdString(), QString(m.letter).toStdString())
            << m.menu;
        press_alt(w.get(), m.letter);
        EXPECT_TRUE(wait_until([menu] { return QApplication::activePopupWidget() == menu; }))
            << m.menu;
        menu->close();
    }
    EXPECT_EQ(words(mnemonic_clashes(w.get())), "");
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
        in_summary<QTabWidget>("tabs")->setCurrentWidget(in_summary<QWidget>(t.tab));
        const QStringList forward = QStringList{"chk_weights", "txt_width", "tabs"} + t.controls +
                                    buttons_in_reading_order(s);
        EXPECT_EQ(words(tab_walk(in_summary<QWidget>("chk_weights"))), words(forward)) << t.tab;
        EXPECT_EQ(words(tab_walk(in_summary<QWidget>("chk_weights"), true)),
                  words(backward_of(forward)))
            << t.tab;
    }
    EXPECT_EQ(words(buttons_in_reading_order(s).mid(0, 5)),
              words({"btn_copy", "btn_save_csv", "btn_print", "btn_save_pdf", "btn_close"}));
}

TEST_F(Keyboard, EverySummaryButtonHasALetterOfItsOwnThatPressesIt) {
    add("4", "1", "3");
    open_summary();
    QPointer<Summary> s = w->open_summary();
    ASSERT_TRUE(activate(s));
    EXPECT_EQ(words(buttons_without_mnemonic(s)), "");
    EXPECT_EQ(words(mnemonic_clashes(s)), "");
    const struct {
        const char* button;
        QString caption;
        QChar letter;
    } buttons[] = {
        {"chk_weights", QStringLiteral("Частоты: Кол-во замеров"), u'Ч'},
        {"btn_copy", QStringLiteral("Копировать"), u'К'},
        {"btn_save_csv", QStringLiteral("Сохранить как CSV…"), u'C'},
        {"btn_print", QStringLiteral("Печать…"), u'П'},
        {"btn_save_pdf", QStringLiteral("Сохранить как PDF…"), u'D'},
        {"btn_close", QStringLiteral("Закрыть"), u'З'},
    };
    for (const auto& b : buttons) {
        const QString text = in_summary<QAbstractButton>(b.button)->text();
        EXPECT_EQ(QString(text).remove(QLatin1Char('&')).toStdString(), b.caption.toStdString())
            << b.button;
        EXPECT_EQ(mnemonic_letter(text).toStdString(), QString(b.letter).toStdString()) << b.button;
    }

    auto* weights = in_summary<QCheckBox>("chk_weights");
    const bool weighted = weights->isChecked();
    press_alt(s, u'Ч');
    ASSERT_TRUE(wait_until([&] { return weights->isChecked() != weighted; }));

    QApplication::clipboard()->clear();
    press_alt(s, u'К');
    ASSERT_TRUE(wait_until([] { return !QApplication::clipboard()->text().isEmpty(); }));

    dialogs.paths.push_back(std::nullopt);
    press_alt(s, u'C');
    ASSERT_TRUE(wait_until([&] { return dialogs.of(Kind::Save).size() == 1; }));
    EXPECT_EQ(dialogs.of(Kind::Save).back().request.name.toStdString(), "Сводка моментов.csv");

    // «Печать…» opens the system's print dialog, which the seam does not reach: its letter is
    // checked above. «Сохранить как PDF…» asks where to save.
    dialogs.paths.push_back(std::nullopt);
    press_alt(s, u'D');
    ASSERT_TRUE(wait_until([&] { return dialogs.of(Kind::Save).size() == 2; }));
    EXPECT_EQ(dialogs.of(Kind::Save).back().request.name.toStdString(), "Сводка моментов.pdf");

    press_alt(s, u'З');
    ASSERT_TRUE(wait_until([&] { return s.isNull() || !s->isVisible(); }));
    EXPECT_EQ(dialogs.unexpected, 0);
}

} // namespace
