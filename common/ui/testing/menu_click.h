// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// Chooses `item` of `menu` with the mouse as a user does: a click on the menu's title in `bar`
// opens it, the pointer moves onto the item, and a click there triggers it. Returns when the
// click on the item has been handled, without waiting for anything the item starts.
inline void click_menu_item(QMenuBar* bar, QMenu* menu, QAction* item) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    const QPoint at = menu->actionGeometry(item).center();
    QTest::mouseMove(menu, at);
    QTest::mouseClick(menu, Qt::LeftButton, {}, at);
}
