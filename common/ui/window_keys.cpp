// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_keys.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

void enter_presses_focused_button(QWidget* window) {
    // Finds only the buttons that exist now, nested ones included, so call this once the window is
    // built.
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->setAutoDefault(true);
    }
}

void escape_closes(QWidget* window) {
    // The window, as parent, deletes the shortcut with itself.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, [window] { window->close(); });
}
