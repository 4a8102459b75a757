// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testing/rows_in_line.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>

#include <string>

#include <string>

namespace {

// Compares parallel lists with the first of them and stops at the first difference, returning a
// message that names the list and the measurements. Pending events are handled first, then each
// list is checked for its row count, its scroll bars and viewport, and finally the place and
// height of each row. The helper here describes a list's scrolling state for the message.
std::string scrolling(const QListWidget* list) {
    const QScrollBar* bar = list->verticalScrollBar();
    return list->objectName().toStdString() + " (scroll bar " +
           (bar->isVisible() ? "shown" : "hidden") + " at " + std::to_string(bar->value()) + ", " +
           std::to_string(list->viewport()->height()) + " high)";
}

} // namespace

::testing::AssertionResult rows_in_line(const QList<QListWidget*>& lists) {
    if (lists.isEmpty()) {
        return ::testing::AssertionFailure() << "no lists";
    }
    // The lists lay their rows out once events are handled, as they are before a user sees them.
    QCoreApplication::processEvents();
    // The first list is also compared with itself in the loop, which is how its own horizontal
    // scroll bar and row heights get checked.
    const QListWidget* first = lists.front();
    for (const QListWidget* list : lists) {
        const QString name = list->objectName();
        // Equal counts must be settled before the row loop, which uses the same index k to fetch
        // items from both lists.
        if (list->count() != first->count()) {
            return ::testing::AssertionFailure() << name.toStdString() << " has " << list->count()
                                                 << " rows, " << first->count() << " expected";
        }
        if (list->horizontalScrollBar()->isVisible()) {
            return ::testing::AssertionFailure() << name.toStdString() << " scrolls sideways";
        }
        if (list->verticalScrollBar()->isVisible() != first->verticalScrollBar()->isVisible() ||
            list->verticalScrollBar()->value() != first->verticalScrollBar()->value() ||
            list->viewport()->height() != first->viewport()->height()) {
            return ::testing::AssertionFailure()
                   << scrolling(list) << " does not scroll as " << scrolling(first);
        }
        const int line = QFontMetrics(list->font()).height();
        for (int k = 0; k < list->count(); ++k) {
            // These rectangles are in viewport coordinates and move with scrolling, so the tops
            // are comparable only because the scroll positions were found equal above.
            const QRect row = list->visualItemRect(list->item(k));
            const QRect beside = first->visualItemRect(first->item(k));
            if (row.top() != beside.top() || row.height() != beside.height()) {
                return ::testing::AssertionFailure()
                       << "row " << k << " of " << name.toStdString() << " stands at " << row.top()
                       << " (" << row.height() << " high), beside " << beside.top() << " ("
                       << beside.height() << " high)";
            }
            // Padding around one line is allowed, a second line is not: with a font 16 pixels
            // high, a row of 31 passes and one of 32 fails.
            if (row.height() >= 2 * line) {
                return ::testing::AssertionFailure() << "row " << k << " of " << name.toStdString()
                                                     << " is " << row.height() << " high";
            }
        }
    }
    return ::testing::AssertionSuccess();
}
