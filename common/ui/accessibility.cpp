// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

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

bool is_decorative_picture(const QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label != nullptr && label->text().isEmpty() && label->accessibleName().isEmpty() &&
           !label->pixmap().isNull();
}

// A normal or tool window made from QWidget itself or a class derived from it directly (asked
// for that class first); Qt's own windows of that kind (menus, dialogs) are popups or dialogs.
bool is_plain_window(const QWidget* widget) {
    const QMetaObject* own = widget->metaObject();
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && (type == Qt::Window || type == Qt::Tool) &&
           (own == &QWidget::staticMetaObject || own->superClass() == &QWidget::staticMetaObject);
}

QAccessibleInterface* factory(const QString& class_name, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (class_name == QLatin1String(widget->metaObject()->className()) && is_plain_window(widget)) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    if (class_name == QLatin1String("QLabel") && is_decorative_picture(widget)) {
        return new DecorativePicture(static_cast<QLabel*>(widget));
    }
    if (class_name == QLatin1String("QComboBox")) {
        return new NamedComboBox(static_cast<QComboBox*>(widget));
    }
    return nullptr;
}

void name_item(QListWidgetItem* item) {
    const QString text = item->text();
    const QString bare = text.trimmed();
    const QVariant wanted = bare == text ? QVariant() : QVariant(bare);
    if (item->data(Qt::AccessibleTextRole) != wanted) {
        item->setData(Qt::AccessibleTextRole, wanted);
    }
}

void name_items(QListWidget* list, int first, int last) {
    for (int row = first; row <= last && row < list->count(); ++row) {
        name_item(list->item(row));
    }
}

} // namespace

void install_accessibility() {
    QAccessible::installFactory(factory);
}

void name_list_items_without_padding(QWidget* window) {
    for (QListWidget* list : window->findChildren<QListWidget*>()) {
        name_items(list, 0, list->count() - 1);
        QAbstractItemModel* model = list->model();
        QObject::connect(
            model, &QAbstractItemModel::rowsInserted, list,
            [list](const QModelIndex&, int first, int last) { name_items(list, first, last); });
        QObject::connect(
            model, &QAbstractItemModel::dataChanged, list,
            [list](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole)) {
                    name_items(list, from.row(), to.row());
                }
            });
    }
}
