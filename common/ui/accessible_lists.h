// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QListView;

// What screen readers are told of a list whose first row heads its column: a list whose first
// row is a column heading and whose other rows are list items, named (as spoken_text gives
// their texts, unless they carry an accessible text) and described as Qt names the items of a
// list, with their places, selection and focus. Rows are made when first asked for and kept
// while their model rows last.
QAccessibleInterface* headed_list_interface(QListView* list);

// Whether `face` is such a list's.
bool is_headed_list_interface(QAccessibleInterface* face);
