// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_lists.h"

#include "ui/accessibility.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>

#include <utility>

namespace {

// One row of a list whose first row heads the column: the heading is a column heading, the
// other rows list items, named and described as Qt names the items of a list.
class HeadedListRow : public QAccessibleInterface {
public:
    // The index is stored as a persistent one, so the row keeps pointing at its item when rows are
    // inserted or removed above it.
    HeadedListRow(QListView* view, const QModelIndex& index) : view_(view), index_(index) {}

    // Either half can go first: the view pointer turns null when the list is destroyed, the index
    // turns invalid when its row leaves the model. The methods below that use both ask this before
    // touching them.
    bool isValid() const override { return view_ != nullptr && index_.isValid(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return view_ != nullptr ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return {};
        }
        if (t == QAccessible::Name) {
            // An accessible text set on the item wins and is passed on unchanged; only the
            // displayed text goes through spoken_text.
            const QString own = index_.data(Qt::AccessibleTextRole).toString();
            return own.isEmpty() ? spoken_text(index_.data(Qt::DisplayRole).toString()) : own;
        }
        if (t == QAccessible::Description) {
            return index_.data(Qt::AccessibleDescriptionRole).toString();
        }
        return {};
    }

    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        QRect r = view_->visualRect(index_);
        // visualRect is in viewport coordinates, while screen readers expect screen ones. A null
        // rectangle is left unmoved, so that it still reads as having no place.
        if (!r.isNull()) {
            r.translate(view_->viewport()->mapToGlobal(QPoint(0, 0)));
        }
        return r;
    }

    QAccessible::Role role() const override {
        // Asked anew each time: if a row is inserted above the heading, the new row 0 becomes the
        // heading and the old one, now row 1, a list item.
        return row() == 0 ? QAccessible::ColumnHeader : QAccessible::ListItem;
    }

    QAccessible::State state() const override {
        QAccessible::State st;
        if (!isValid()) {
            // Returns before the view is used, as it may already be null here.
            st.invalid = true;
            return st;
        }
        // A row scrolled wholly out of the viewport counts as invisible, as does every row of a
        // hidden list; a partly shown row is visible.
        if (!view_->viewport()->rect().intersects(view_->visualRect(index_)) ||
            !view_->isVisible()) {
            st.invisible = true;
        }
        st.selected = view_->selectionModel()->isSelected(index_);
        // This follows the list's current item, which can differ from the selected one.
        st.focused = view_->selectionModel()->currentIndex() == index_;
        if (index_.flags() & Qt::ItemIsSelectable) {
            st.selectable = true;
            st.focusable = true;
        }
        st.disabled = !view_->isEnabled();
        return st;
    }

    int row() const { return index_.row(); }
    const QListView* view() const { return view_.data(); }

private:
    QPointer<QListView> view_;
    QPersistentModelIndex index_;
};

// A list whose first row heads its column. Its rows are made when a screen reader first asks
// for them and kept, each following its model row, until that row goes.
class HeadedList : public QAccessibleWidget {
public:
    explicit HeadedList(QListView* list) : QAccessibleWidget(list, QAccessible::List) {}
    // The rows are registered with Qt by id and have no QObject whose end would remove them, so
    // the list must delete them itself.
    ~HeadedList() override {
        for (QAccessible::Id id : std::as_const(rows_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override {
        return view()->model() != nullptr ? view()->model()->rowCount(view()->rootIndex()) : 0;
    }

    // Looks for a kept row that now stands at this index and makes one only if none does, so
    // repeated questions get the same interface. An index outside the list gives null.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // Drops dead entries on the way to the match. With rows 0, 1 and 2 kept and model row 1
        // removed, child(1) passes the first, deletes the second as invalid and returns the third,
        // whose persistent index now says 1. Entries after the match wait for a later call.
        for (qsizetype i = 0; i < rows_.size();) {
            auto* row = static_cast<HeadedListRow*>(QAccessible::accessibleInterface(rows_[i]));
            if (row == nullptr || !row->isValid()) {
                if (row != nullptr) {
                    QAccessible::deleteAccessibleInterface(rows_[i]);
                }
                // The next entry moves into place i, so i is not advanced.
                rows_.removeAt(i);
                continue;
            }
            if (row->row() == index) {
                return row;
            }
            ++i;
        }
        auto* row =
            new HeadedListRow(view(), view()->model()->index(index, 0, view()->rootIndex()));
        // Only the id is kept: if Qt drops the interface, looking the id up gives null instead of
        // a dangling pointer.
        rows_.append(QAccessible::registerAccessibleInterface(row));
        return row;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* row = dynamic_cast<const HeadedListRow*>(child);
        // A null child, another kind of interface or a row of another list gives -1.
        return row != nullptr && row->isValid() && row->view() == view() ? row->row() : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // The point comes in screen coordinates and indexAt wants viewport ones; a point below the
        // last row hits no item and gives null.
        const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(index.row()) : nullptr;
    }

private:
    QListView* view() const { return static_cast<QListView*>(widget()); }

    // Mutable because child() is const in Qt's interface yet adds and drops rows here.
    mutable QList<QAccessible::Id> rows_;
};

} // namespace

QAccessibleInterface* headed_list_interface(QListView* list) {
    return new HeadedList(list);
}

bool is_headed_list_interface(QAccessibleInterface* face) {
    // A null interface gives false, as dynamic_cast of null is null.
    return dynamic_cast<HeadedList*>(face) != nullptr;
}
