// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

class FakeDialogs;
class QMainWindow;
class QWidget;

// A control, found by its object name, with the caption it shows (without the '&') and the
// letter underlined in it.
struct Mnemonic {
    const char* name;
    QString caption;
    QChar letter;
};

// Tab from the control named first in `forward` visits the window's controls in that order,
// and Shift+Tab from the same control visits them the other way.
void expect_tab_walks(QWidget* window, const QStringList& forward);

// The window's menus stand in its menu bar in the order of `menus` (by the menus' names), each
// with its caption and letter, and Alt with the letter opens the menu; no two mnemonics of the
// window share a key of the Russian keyboard.
void expect_menus_open_with_alt(QMainWindow* window, const QList<Mnemonic>& menus);

// Every visible command button of the window has a mnemonic, no two of them share a key, and
// the buttons named in `buttons` show these captions and letters.
void expect_button_mnemonics(QWidget* window, const QList<Mnemonic>& buttons);

// Alt with the letters of the buttons a window of tables shares presses them: «Копировать» (К)
// copies something, «Сохранить как CSV…» (C) and «Сохранить как PDF…» (D) ask where to save
// under these names, «Закрыть» (З) closes the window. «Печать…» opens the system's print
// dialog, which the dialogs seam does not reach: expect_button_mnemonics checks its letter.
void expect_table_buttons_pressed_by_letters(QWidget* window, FakeDialogs& dialogs,
                                             const QString& csv_name, const QString& pdf_name);
