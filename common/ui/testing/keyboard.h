// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <string>

class QWidget;

// Makes the window the active one, as a user's click on it does, and waits until it is: keys
// reach the shortcuts and the focus of the active window only. False when it did not become
// active.
[[nodiscard]] bool activate(QWidget* window);

// The controls that Tab (Shift+Tab when `backward`) visits from `start`, `start` first, by
// their object names; a part of a composite control (a tab widget's tab bar, a spin box's text
// box) goes by the composite's name. The walk ends before the focus comes back to `start`,
// when it does not move, or after `limit` keys.
QStringList tab_walk(QWidget* start, bool backward = false, int limit = 100);

// Names joined by blanks, to compare as GoogleTest prints them in every test program.
std::string words(const QStringList& names);

// A caption's underlined letter, upper case; empty when it has none.
QString mnemonic_letter(const QString& caption);

// The key that types `letter` on a Russian keyboard, which carries the Russian letters and the
// Latin ones on the same keys: 'Ф' and 'A' are both 'A'. Qt takes Alt with a key of the Russian
// layout for its Latin letter too, so two mnemonics of one window must not share a key.
QChar keyboard_key(QChar letter);

// Presses Alt with the letter's key as the Russian or the Latin layout sends it.
void press_alt(QWidget* window, QChar letter);

// The names of the window's visible command buttons in the order a reader meets them: by rows
// from the top, each row from the left.
QStringList buttons_in_reading_order(QWidget* window);

// The pairs of the window's mnemonics (its buttons', menu titles' and tab titles') that share a
// key of the Russian keyboard, one line each: "«&Копировать» and «&Reset»: key R".
QStringList mnemonic_clashes(QWidget* window);

// The captions of the window's visible command buttons that have no mnemonic.
QStringList buttons_without_mnemonic(QWidget* window);
