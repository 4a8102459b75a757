// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <gtest/gtest.h>

class QListWidget;

// Parallel lists stand row by row side by side: the same number of rows, row k at the same
// height and as high in every list, one line high each, no horizontal scroll bar, and the same
// vertical scroll bar (shown in all or in none, at the same place).
::testing::AssertionResult rows_in_line(const QList<QListWidget*>& lists);
