// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <gtest/gtest.h>

class QWidget;

// Walks what a screen reader finds in `window` (its accessibility tree: controls, list items,
// table cells, menus and their items) and returns one line per name or description that holds
// blanks at either end, two blanks in a row, a line break or a tab, naming where it stands.
// Empty when every name reads as plain words.
QStringList accessible_name_faults(QWidget* window);

// Expects accessible_name_faults(window) to be empty, listing the faults when it is not.
#define EXPECT_ACCESSIBLE_NAMES_PLAIN(window)                                                      \
    do {                                                                                           \
        const QStringList faults_ = accessible_name_faults(window);                                \
        EXPECT_TRUE(faults_.isEmpty()) << faults_.join(QLatin1Char('\n')).toStdString();           \
    } while (false)
