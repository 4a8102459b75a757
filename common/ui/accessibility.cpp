// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include "ui/accessible_lists.h"
#include "ui/accessible_texts.h"
#include "ui/form_kit/shape.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace {

// A drop-down list named by its accessible name (by the text in its line when it has none, as
// Qt does), its value the text in its line; its children are the popup list and, for an
// editable one, the line.
class NamedComboBox : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value ||
            (t == QAccessible::Name && combo()->accessibleName().isEmpty())) {
            return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
        }
        if (t == QAccessible::Name) {
            return combo()->accessibleName();
        }
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return combo()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == 0) {
            return QAccessible::queryAccessibleInterface(combo()->view());
        }
        if (index == 1 && combo()->isEditable()) {
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        }
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        if (child->object() == combo()->view()) {
            return 0;
        }
        if (combo()->isEditable() && child->object() == combo()->lineEdit()) {
            return 1;
        }
        return -1;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == showMenuAction() || name == pressAction()) {
            combo()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

// A picture without a name of its own is decoration: it gets no name (Qt would lend it the
// caption of the frame around it).
class DecorativePicture : public QAccessibleWidget {
public:
    explicit DecorativePicture(QLabel* label) : QAccessibleWidget(label, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QString() : QAccessibleWidget::text(t);
    }
};

// The mark of the lists whose first row heads their column.
const char* const heads_by_first_row = "kv_heads_by_first_row";
// A drawn figure or a window's background is a plain widget to screen readers; a rounded panel
// behind a group of controls is a border, as Qt calls a frame. Asked each time, as the form sets
// the kind after the shape is made.
class DrawnShape : public QAccessibleWidget {
public:
    explicit DrawnShape(Shape* shape) : QAccessibleWidget(shape) {}

    QAccessible::Role role() const override {
        return static_cast<const Shape*>(widget())->kind() == Shape::Kind::RoundedPanel
                   ? QAccessible::Border
                   : QAccessible::Client;
    }
};

bool is_decorative_picture(const QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label != nullptr && label->text().isEmpty() && label->accessibleName().isEmpty() &&
           !label->pixmap().isNull();
}

// A normal, tool or dialog-frame window made from QWidget itself or a class derived from it
// directly (asked for that class first); Qt's own windows of that kind (menus, dialogs) are
// popups or dialogs already.
bool is_plain_window(const QWidget* widget) {
    const QMetaObject* own = widget->metaObject();
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && (type == Qt::Window || type == Qt::Tool || type == Qt::Dialog) &&
           (own == &QWidget::staticMetaObject || own->superClass() == &QWidget::staticMetaObject);
}

QAccessibleInterface* factory(const QString& class_name, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (class_name == QLatin1String(widget->metaObject()->className()) && is_plain_window(widget)) {
        return plain_window_interface(widget);
    }
    if (class_name == QLatin1String("QLabel") && is_decorative_picture(widget)) {
        return new DecorativePicture(static_cast<QLabel*>(widget));
    }
    if (class_name == QLatin1String("Shape")) {
        return new DrawnShape(static_cast<Shape*>(widget));
    }
    if (class_name == QLatin1String("QLabel") && is_text_label(widget)) {
        return text_label_interface(static_cast<QLabel*>(widget));
    }
    if (class_name == QLatin1String("QPushButton") &&
        static_cast<QPushButton*>(widget)->menu() == nullptr) {
        return command_button_interface(static_cast<QPushButton*>(widget));
    }
    if (class_name == QLatin1String("QListWidget") &&
        widget->property(heads_by_first_row).toBool()) {
        return headed_list_interface(static_cast<QListWidget*>(widget));
    }
    if (class_name == QLatin1String("QComboBox")) {
        return new NamedComboBox(static_cast<QComboBox*>(widget));
    }
    return nullptr;
}

void name_item(QAbstractItemModel* model, const QModelIndex& index) {
    const QString text = index.data(Qt::DisplayRole).toString();
    const QString bare = spoken_text(text);
    const QVariant wanted = bare == text ? QVariant() : QVariant(bare);
    if (index.data(Qt::AccessibleTextRole) != wanted) {
        model->setData(index, wanted, Qt::AccessibleTextRole);
    }
}

void name_items(QAbstractItemModel* model, int first, int last) {
    for (int row = first; row <= last && row < model->rowCount(); ++row) {
        name_item(model, model->index(row, 0));
    }
}

// Names the items of a one-column model now and whenever rows come or their texts change.
void name_model_items(QAbstractItemModel* model, QObject* owner) {
    name_items(model, 0, model->rowCount() - 1);
    QObject::connect(
        model, &QAbstractItemModel::rowsInserted, owner,
        [model](const QModelIndex&, int first, int last) { name_items(model, first, last); });
    QObject::connect(
        model, &QAbstractItemModel::dataChanged, owner,
        [model](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
            if (roles.isEmpty() || roles.contains(Qt::DisplayRole)) {
                name_items(model, from.row(), to.row());
            }
        });
}

// A column of a description as it is read: its caption and the model of its list. The model
// is read rather than the list, because a model tells its end (it empties itself) while the
// list around it is already being destroyed.
struct ReadColumn {
    QString caption;
    QPointer<const QAbstractItemModel> model;
};

// The description of row `row` of the columns: "caption: text" for each, joined by ", ".
QString row_description(const QList<ReadColumn>& columns, int row) {
    QStringList parts;
    for (const ReadColumn& column : columns) {
        const QModelIndex index =
            column.model != nullptr ? column.model->index(row, 0) : QModelIndex();
        if (index.isValid()) {
            parts.append(column.caption + QStringLiteral(": ") +
                         spoken_text(index.data(Qt::DisplayRole).toString()));
        }
    }
    return parts.join(QStringLiteral(", "));
}

void describe_rows(QListWidget* list, const QList<ReadColumn>& columns) {
    for (int row = 0; row < list->count(); ++row) {
        const QString wanted = row_description(columns, row);
        QListWidgetItem* item = list->item(row);
        if (item->data(Qt::AccessibleDescriptionRole).toString() != wanted) {
            item->setData(Qt::AccessibleDescriptionRole, wanted);
        }
    }
}

} // namespace

void install_accessibility() {
    QAccessible::installFactory(factory);
}

QString spoken_text(const QString& text) {
    return text.simplified();
}

void name_list_items_without_padding(QWidget* window) {
    for (QListWidget* list : window->findChildren<QListWidget*>()) {
        name_model_items(list->model(), list);
    }
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        name_model_items(combo->model(), combo);
    }
}

void describe_items_by_row(QListWidget* list, const QList<DescribingColumn>& columns) {
    QList<ReadColumn> read;
    for (const DescribingColumn& column : columns) {
        read.append({column.caption, column.list->model()});
    }
    describe_rows(list, read);
    auto follow = [list, read] { describe_rows(list, read); };
    QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list, follow);
    for (const ReadColumn& column : read) {
        const QAbstractItemModel* model = column.model;
        QObject::connect(model, &QAbstractItemModel::rowsInserted, list, follow);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, list, follow);
        QObject::connect(model, &QAbstractItemModel::modelReset, list, follow);
        QObject::connect(model, &QAbstractItemModel::dataChanged, list,
                         [follow](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                             if (roles.isEmpty() || roles.contains(Qt::DisplayRole)) {
                                 follow();
                             }
                         });
    }
}

void head_columns_by_first_row(const QList<QListWidget*>& lists) {
    for (QListWidget* list : lists) {
        list->setProperty(heads_by_first_row, true);
        // An interface made before the mark would keep the plain rows: the next query makes
        // the headed one.
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(list)) {
            if (!is_headed_list_interface(made)) {
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
            }
        }
    }
}
