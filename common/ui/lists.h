// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QListWidget;

// The texts of a list's items, top to bottom: the computations read the lists as shown.
QStringList list_texts(const QListWidget* list);

// A text as a list row shows it: every line break, tab and other control character drawn as a
// blank, so that the row stays one line high. The item's own text is not changed.
QString one_line_row(const QString& text);

// Keeps parallel lists (one column each of one table) row by row side by side, whatever their
// texts: every row is one line high (see one_line_row), no list scrolls sideways, and a vertical
// scroll of any one of them moves the others with it.
void keep_rows_in_line(const QList<QListWidget*>& lists);
