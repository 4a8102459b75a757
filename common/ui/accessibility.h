// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class QListWidget;
class QWidget;

// What screen readers are told beyond Qt's defaults: a window made from a plain QWidget (the
// result window, the summaries) is a window named by its caption, not a filler, and a dialog
// when it has a dialog frame (the register editor); a
// picture without a name of its own is decoration and has no name; a drop-down list with
// an accessible name is called by that name rather than by the text in its line (on Linux Qt
// names a drop-down by its text, which for unsold's lists is a padded prompt); windows, labels
// and command buttons are named by their texts as spoken_text gives them, so that padding
// blanks and the line breaks of a multi-line label reach no screen reader; and the lists that
// head_columns_by_first_row marks call their first row a column heading; a form's rounded panel
// is a border, as a frame is, and its other drawn shapes plain widgets.
// Installed once at start, before the first window.
void install_accessibility();

// A text as a screen reader is given it: line breaks, tabs and runs of blanks as one blank,
// none at either end ("Всего записей:  3" reads "Всего записей: 3").
QString spoken_text(const QString& text);

// The items of every list and drop-down list in `window`, now and later, are named for screen
// readers by their text as spoken_text gives it (a 20-character cipher, a right-aligned
// number without their padding); what the lists show is unchanged.
void name_list_items_without_padding(QWidget* window);

// One column of a row's description: its caption and the list that shows it.
struct DescribingColumn {
    QString caption;
    const QListWidget* list = nullptr;
};

// Each item of `list`, now and whenever any of the lists changes, is described to screen
// readers by the same row of the other columns, "caption: text" joined by ", " («Шифр
// предприятия: 0012345, выбыло: 3»). For parallel lists of which only `list` takes the focus:
// moving through it then tells the whole row.
void describe_items_by_row(QListWidget* list, const QList<DescribingColumn>& columns);

// The first row of each of `lists` heads its column (a list of columns with a heading row):
// screen readers are told it is a column heading, the rows below it list items. An interface
// Qt made for a list before is dropped, so the next question gets the headed one.
void head_columns_by_first_row(const QList<QListWidget*>& lists);
