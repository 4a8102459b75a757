// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testing/keyboard.h"

#include "ui/testing/wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

// The nearest widget, `w` or a parent, with a name of our own rather than one of Qt's parts.
QString control_name(const QWidget* w) {
    // Climbs from an inner part to the control around it: a spin box's text box has a name
    // starting with "qt_", so the spin box's own name is returned. A null widget, or one with no
    // such name up to the top, gives "?".
    for (; w != nullptr; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_"))) {
            return name;
        }
    }
    return QStringLiteral("?");
}

// The Russian (ЙЦУКЕН) letters in the order of the Latin keys that carry them, A to Z.
const QString russian_on_latin = QStringLiteral("ФИСВУАПРШОЛДЬТЩЗЙКЫЕГМЦЧНЯ");

struct Caption {
    QString text;
    bool button = false; // a button, check box or option button shown in the window
};

// Gathers the captions that compete for Alt keys in one window: buttons first, then tabs, then
// menu titles. mnemonic_clashes() relies on this order to say which caption took a key first.
// Entries inside the menus are left out.
std::vector<Caption> captions_of(QWidget* window) {
    std::vector<Caption> out;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // isVisibleTo() asks whether the button would show if the window did, so the window itself
        // may still be hidden. The buttons a tab bar holds for its own use are passed over.
        if (button->isVisibleTo(window) && !button->text().isEmpty() &&
            qobject_cast<QTabBar*>(button->parentWidget()) == nullptr) {
            out.push_back({button->text(), true});
        }
    }
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        for (int i = 0; i < bar->count(); ++i) {
            out.push_back({bar->tabText(i)});
        }
    }
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        for (QAction* menu : main->menuBar()->actions()) {
            if (!menu->isSeparator()) {
                out.push_back({menu->text()});
            }
        }
    }
    return out;
}

} // namespace

bool activate(QWidget* window) {
    window->show();
    window->activateWindow();
    // The window system may activate the window later than the call returns, so the result is
    // waited for.
    return wait_until([window] { return QApplication::activeWindow() == window; });
}

QStringList tab_walk(QWidget* start, bool backward, int limit) {
    start->setFocus(Qt::OtherFocusReason);
    QStringList names{control_name(QApplication::focusWidget())};
    // Taken from the application rather than from `start`, because a focus proxy may have passed
    // the focus on to another widget.
    const QWidget* first = QApplication::focusWidget();
    for (int i = 0; i < limit; ++i) {
        QWidget* before = QApplication::focusWidget();
        if (before == nullptr) {
            break;
        }
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still held.
        QTest::keyClick(before, backward ? Qt::Key_Backtab : Qt::Key_Tab,
                        backward ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* after = QApplication::focusWidget();
        // With three controls a, b and c, the third Tab returns to a and the walk is "a b c". If
        // the focus circles without meeting `first` again, only `limit` ends the walk.
        if (after == first || after == before || after == nullptr) {
            break;
        }
        names.append(control_name(after));
    }
    return names;
}

std::string words(const QStringList& names) {
    return names.join(QLatin1Char(' ')).toStdString();
}

QString mnemonic_letter(const QString& caption) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (key.isEmpty()) {
        return {};
    }
    // The sequence is Alt with the letter, and key() drops the Alt. Qt's code for a letter key is
    // the character's Unicode value, Cyrillic included, so it converts straight to a QChar.
    return QChar(static_cast<char16_t>(key[0].key())).toUpper();
}

QChar keyboard_key(QChar letter) {
    const QChar upper = letter.toUpper();
    const qsizetype russian = russian_on_latin.indexOf(upper);
    // 'К' is at index 17 of the table, and 'A' + 17 is 'R'. A letter not in the table, such as 'Ж'
    // or 'Б', whose key carries no Latin letter, stands for itself, as Latin letters do.
    return russian >= 0 ? QChar(u'A' + static_cast<char16_t>(russian)) : upper;
}

// The event goes to the window and not to the focused control. Shortcuts answer only in the active
// window, so call activate() first.
void press_alt(QWidget* window, QChar letter) {
    // QTest's key names stop at Latin-1: the key and its text are given as a layout sends them.
    QTest::sendKeyEvent(QTest::Click, window, static_cast<Qt::Key>(letter.toUpper().unicode()),
                        QString(letter.toLower()), Qt::AltModifier);
}

QStringList buttons_in_reading_order(QWidget* window) {
    QList<QPushButton*> buttons;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isVisibleTo(window)) {
            buttons.append(button);
        }
    }
    const auto place = [window](const QWidget* w) {
        // Buttons may sit in different nested containers, so their positions are brought to the
        // window's coordinates. A button 24 high at y 10 has its middle at 22.
        const QPoint at = w->mapTo(window, QPoint(0, 0));
        return std::pair(at.y() + w->height() / 2, at.x());
    };
    std::stable_sort(buttons.begin(), buttons.end(), [&](const QWidget* a, const QWidget* b) {
        const auto [ay, ax] = place(a);
        const auto [by, bx] = place(b);
        // Buttons whose middles are within half a button of each other stand in one row.
        if (std::abs(ay - by) > std::min(a->height(), b->height()) / 2) {
            return ay < by;
        }
        return ax < bx;
    });
    QStringList names;
    for (const QWidget* button : buttons) {
        names.append(button->objectName());
    }
    return names;
}

QStringList mnemonic_clashes(QWidget* window) {
    QStringList clashes;
    std::map<QChar, QString> taken; // key → the first caption that uses it
    for (const Caption& caption : captions_of(window)) {
        const QString letter = mnemonic_letter(caption.text);
        if (letter.isEmpty()) {
            continue;
        }
        const QChar key = keyboard_key(letter.front());
        // emplace() keeps the first caption when the key is taken. Three captions on one key
        // therefore give two lines, both naming the first.
        const auto [at, fresh] = taken.emplace(key, caption.text);
        if (!fresh) {
            clashes.append(
                QStringLiteral("«%1» and «%2»: key %3").arg(at->second, caption.text, key));
        }
    }
    return clashes;
}

QStringList buttons_without_mnemonic(QWidget* window) {
    QStringList out;
    for (const Caption& caption : captions_of(window)) {
        // Check boxes and option buttons count here too, as captions_of() marks them all as
        // buttons; tabs and menu titles do not.
        if (caption.button && mnemonic_letter(caption.text).isEmpty()) {
            out.append(caption.text);
        }
    }
    return out;
}
