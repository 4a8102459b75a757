// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/read_only_table.h"

#include "ui/accessibility.h"

#include <QHeaderView>
#include <QTableWidget>

void fill_table(QTableWidget* table, const QStringList& columns, const QStringList& rows,
                const QList<QStringList>& cells) {
    table->clearContents();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setColumnCount(static_cast<int>(columns.size()));
    table->setRowCount(static_cast<int>(cells.size()));
    table->setHorizontalHeaderLabels(columns);
    if (!rows.isEmpty()) {
        table->setVerticalHeaderLabels(rows);
    }
    for (int r = 0; r < cells.size(); ++r) {
        for (int c = 0; c < cells[r].size(); ++c) {
            auto* item = new QTableWidgetItem(cells[r][c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A number's leading blank, a typed name's double blank reach no screen reader.
            if (spoken_text(cells[r][c]) != cells[r][c]) {
                item->setData(Qt::AccessibleTextRole, spoken_text(cells[r][c]));
            }
            table->setItem(r, c, item);
        }
    }
}

void set_rows_bold(QTableWidget* table, int count) {
    QFont bold = table->font();
    bold.setBold(true);
    for (int r = std::max(0, table->rowCount() - count); r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            if (QTableWidgetItem* item = table->item(r, c)) {
                item->setFont(bold);
            }
        }
    }
}

void fit_table(QTableWidget* table) {
    // The table's size follows its contents (its form asks for that); the columns follow their
    // texts, and no row is left to scroll to.
    table->resizeColumnsToContents();
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    table->updateGeometry();
}
