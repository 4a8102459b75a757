// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard in unsold's windows: Tab and Shift+Tab go from control to control in reading
// order, the menus open with Alt and a letter of their captions, and every button of the
// delays window has a letter of its own.
#include "delays_window.h"
#include "main_window.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/keyboard.h"
#include "ui/testing/wait.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Kind = FakeDialogs::Kind;

// A walk backward from the same control: the first, then the others in reverse.
QStringList backward_of(QStringList forward) {
    std::reverse(forward.begin() + 1, forward.end());
    return forward;
}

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
    const QStringList forward{
        "txt_name",      "txt_col",         "txt_price",      "txt_pdate",     "btn_add",
        "btn_clr",       "com_month",       "com_year",       "lst_name_add",  "lst_col_add",
        "lst_price_add", "lst_date_add",    "btn_calc",       "btn_unrez_clr", "lst_name_unrez",
        "lst_col_unrez", "lst_price_unrez", "lst_date_unrez", "btn_clear",     "btn_save"};
    EXPECT_EQ(words(tab_walk(in<QWidget>(&w, "txt_name"))), words(forward));
    EXPECT_EQ(words(tab_walk(in<QWidget>(&w, "txt_name"), true)), words(backward_of(forward)));
}

// The menus keep their captions; each opens with Alt and its own letter, which shares no key
// with another («About» takes its second letter: its first is on the key of «Файл»'s Ф).
TEST_F(Keyboard, EachMenuOpensWithAltAndALetterOfItsCaption) {
    const struct {
        const char* menu;
        QString caption;
        QChar letter;
    } menus[] = {
        {"m_file", QStringLiteral("Файл"), u'Ф'},
        {"m_analysis", QStringLiteral("Анализ"), u'Н'},
        {"about", QStringLiteral("About"), u'B'},
    };
    QStringList order;
    for (QAction* a : w.menuBar()->actions()) {
        order.append(a->menu()->objectName());
    }
    EXPECT_EQ(words(order), words({"m_file", "m_analysis", "about"}));
    for (const auto& m : menus) {
        auto* menu = in<QMenu>(&w, m.menu);
        EXPECT_EQ(menu->title().remove(QLatin1Char('&')).toStdString(), m.caption.toStdString());
        EXPECT_EQ(mnemonic_letter(menu->title()).toStdString(), QString(m.letter).toStdString());
        press_alt(&w, m.letter);
        EXPECT_TRUE(wait_until([menu] { return QApplication::activePopupWidget() == menu; }))
            << m.menu;
        menu->close();
    }
    EXPECT_EQ(words(mnemonic_clashes(&w)), "");
    // The form's own buttons keep their captions.
    EXPECT_EQ(in<QPushButton>(&w, "btn_save")->text().toStdString(), "Сохранить в файл (*txt)");
}

// The bounds, the two tables, then the buttons from the left; Shift+Tab the other way. A table
// passes Tab on rather than moving between its cells.
TEST_F(Keyboard, TabGoesThroughTheDelaysWindowToEveryButtonAndBack) {
    DelaysWindow* d = delays();
    ASSERT_NE(d, nullptr);
    const QStringList forward =
        QStringList{"sp_bound1", "sp_bound2", "sp_bound3", "tbl_groups", "tbl_lines"} +
        buttons_in_reading_order(d);
    EXPECT_EQ(words(tab_walk(in<QWidget>(d, "sp_bound1"))), words(forward));
    EXPECT_EQ(words(tab_walk(in<QWidget>(d, "sp_bound1"), true)), words(backward_of(forward)));
    EXPECT_EQ(words(buttons_in_reading_order(d).mid(0, 5)),
              words({"btn_copy", "btn_save_csv", "btn_print", "btn_save_pdf", "btn_close"}));
}

TEST_F(Keyboard, EveryButtonOfTheDelaysWindowHasALetterOfItsOwnThatPressesIt) {
    QPointer<DelaysWindow> d = delays();
    ASSERT_TRUE(d);
    EXPECT_EQ(words(buttons_without_mnemonic(d)), "");
    EXPECT_EQ(words(mnemonic_clashes(d)), "");
    const struct {
        const char* button;
        QString caption;
        QChar letter;
    } buttons[] = {
        {"btn_copy", QStringLiteral("Копировать"), u'К'},
        {"btn_save_csv", QStringLiteral("Сохранить как CSV…"), u'C'},
        {"btn_print", QStringLiteral("Печать…"), u'П'},
        {"btn_save_pdf", QStringLiteral("Сохранить как PDF…"), u'D'},
        {"btn_close", QStringLiteral("Закрыть"), u'З'},
    };
    for (const auto& b : buttons) {
        const QString text = in<QPushButton>(d, b.button)->text();
        EXPECT_EQ(QString(text).remove(QLatin1Char('&')).toStdString(), b.caption.toStdString());
        EXPECT_EQ(mnemonic_letter(text).toStdString(), QString(b.letter).toStdString());
    }

    QApplication::clipboard()->clear();
    press_alt(d, u'К');
    ASSERT_TRUE(wait_until([] { return !QApplication::clipboard()->text().isEmpty(); }));

    dialogs.paths.push_back(std::nullopt);
    press_alt(d, u'C');
    ASSERT_TRUE(wait_until([&] { return dialogs.of(Kind::Save).size() == 1; }));
    EXPECT_EQ(dialogs.of(Kind::Save).back().request.name.toStdString(), "Просрочка реализации.csv");

    // «Печать…» opens the system's print dialog, which the seam does not reach: its letter is
    // checked above. «Сохранить как PDF…» asks where to save.
    dialogs.paths.push_back(std::nullopt);
    press_alt(d, u'D');
    ASSERT_TRUE(wait_until([&] { return dialogs.of(Kind::Save).size() == 2; }));
    EXPECT_EQ(dialogs.of(Kind::Save).back().request.name.toStdString(), "Просрочка реализации.pdf");

    press_alt(d, u'З');
    ASSERT_TRUE(wait_until([&] { return d.isNull() || !d->isVisible(); }));
    EXPECT_EQ(dialogs.unexpected, 0);
}

} // namespace
