// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testing/keyboard_checks.h"

#include "ui/testing/fake_dialogs.h"
#include "ui/testing/keyboard.h"
#include "ui/testing/wait.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks that a window can be worked from the keyboard, by comparing it with the names, captions
// and letters a test lists. The checks walk the focus with tab_walk(), send letters with
// press_alt(), and wait for the effect where it may come late. The window must be active before
// keys are sent, and nothing here activates it. Lists are compared as joined words, so a failure
// prints the whole order.
std::string letter_of(const QString& caption) {
    return mnemonic_letter(caption).toStdString();
}

// Leaves the caption as the user reads it: "&Reset" gives "Reset". The underlined letter is
// compared separately.
std::string without_ampersands(QString caption) {
    return caption.remove(QLatin1Char('&')).toStdString();
}

} // namespace

void expect_tab_walks(QWidget* window, const QStringList& forward) {
    ASSERT_FALSE(forward.isEmpty());
    auto* start = window->findChild<QWidget*>(forward.front());
    ASSERT_NE(start, nullptr) << forward.front().toStdString();
    // Backward from the same control: the first, then the others in reverse.
    QStringList backward = forward;
    // The start stays in front: a, b, c, d becomes a, d, c, b. The assertion above ensures there
    // is a first element to step over.
    std::reverse(backward.begin() + 1, backward.end());
    EXPECT_EQ(words(tab_walk(start)), words(forward));
    EXPECT_EQ(words(tab_walk(start, true)), words(backward));
}

void expect_menus_open_with_alt(QMainWindow* window, const QList<Mnemonic>& menus) {
    QStringList order;
    for (QAction* a : window->menuBar()->actions()) {
        // Each entry of the menu bar must have a menu, as its name is read without a check.
        order.append(a->menu()->objectName());
    }
    QStringList names;
    for (const Mnemonic& m : menus) {
        names.append(QString::fromLatin1(m.name));
    }
    EXPECT_EQ(words(order), words(names));
    for (const Mnemonic& m : menus) {
        auto* menu = window->findChild<QMenu*>(QString::fromLatin1(m.name));
        ASSERT_NE(menu, nullptr) << m.name;
        EXPECT_EQ(without_ampersands(menu->title()), m.caption.toStdString()) << m.name;
        EXPECT_EQ(letter_of(menu->title()), QString(m.letter).toStdString()) << m.name;
        press_alt(window, m.letter);
        EXPECT_TRUE(wait_until([menu] { return QApplication::activePopupWidget() == menu; }))
            << m.name;
        // Closed so that the next letter goes to the window with no popup open.
        menu->close();
    }
    EXPECT_EQ(words(mnemonic_clashes(window)), "");
}

void expect_button_mnemonics(QWidget* window, const QList<Mnemonic>& buttons) {
    EXPECT_EQ(words(buttons_without_mnemonic(window)), "");
    EXPECT_EQ(words(mnemonic_clashes(window)), "");
    // Buttons missing from the list are covered only by the two checks above.
    for (const Mnemonic& b : buttons) {
        auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(b.name));
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(without_ampersands(button->text()), b.caption.toStdString()) << b.name;
        EXPECT_EQ(letter_of(button->text()), QString(b.letter).toStdString()) << b.name;
    }
}

void expect_table_buttons_pressed_by_letters(QWidget* window, FakeDialogs& dialogs,
                                             const QString& csv_name, const QString& pdf_name) {
    // Guarded because closing may delete the window, and the last wait must not touch a deleted
    // one.
    const QPointer<QWidget> shown = window;
    using Kind = FakeDialogs::Kind;
    const auto saves = [&dialogs] { return dialogs.of(Kind::Save).size(); };

    // Text left from earlier would satisfy the wait at once.
    QApplication::clipboard()->clear();
    press_alt(window, u'К');
    ASSERT_TRUE(wait_until([] { return !QApplication::clipboard()->text().isEmpty(); }));

    const auto before = saves();
    // The answer, one without a path, is queued before the key that brings up the save dialog.
    dialogs.paths.push_back(std::nullopt);
    press_alt(window, u'C');
    ASSERT_TRUE(wait_until([&] { return saves() == before + 1; }));
    EXPECT_EQ(dialogs.of(Kind::Save).back().request.name.toStdString(), csv_name.toStdString());

    dialogs.paths.push_back(std::nullopt);
    press_alt(window, u'D');
    ASSERT_TRUE(wait_until([&] { return saves() == before + 2; }));
    EXPECT_EQ(dialogs.of(Kind::Save).back().request.name.toStdString(), pdf_name.toStdString());

    // Comes last because it closes the window, after which no letter could be tried.
    press_alt(window, u'З');
    ASSERT_TRUE(wait_until([&] { return shown.isNull() || !shown->isVisible(); }));
}
