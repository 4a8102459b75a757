// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lists.h"

#include <QListWidget>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// Draws and measures each row from its one-line text. An empty row gets the height of a line
// of text too, as its neighbours' rows have.
class OneLineRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->features &= ~QStyleOptionViewItem::WrapText;
        option->features |= QStyleOptionViewItem::HasDisplay;
        option->text = one_line_row(option->text);
    }
};

} // namespace

QStringList list_texts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        out.append(list->item(i)->text());
    }
    return out;
}

QString one_line_row(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            c = QChar(' ');
        }
    }
    return out;
}

void keep_rows_in_line(const QList<QListWidget*>& lists) {
    QScrollBar* leading = lists.front()->verticalScrollBar();
    for (QListWidget* list : lists) {
        list->setItemDelegate(new OneLineRows(list));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QScrollBar* bar = list->verticalScrollBar();
        for (QListWidget* other : lists) {
            if (other != list) {
                QObject::connect(bar, &QScrollBar::valueChanged, other->verticalScrollBar(),
                                 &QScrollBar::setValue);
            }
        }
        // A list lays out its new rows later than its neighbours may scroll: once its range
        // has grown it takes up their place again.
        if (bar != leading) {
            QObject::connect(bar, &QScrollBar::rangeChanged, bar,
                             [bar, leading] { bar->setValue(leading->value()); });
        }
    }
}
