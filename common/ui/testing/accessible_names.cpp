// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testing/accessible_names.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QMetaEnum>
#include <QSet>
#include <QWidget>

namespace {

// One step of a fault's path: the object's name, or else the role and the child's index from 0, so
// the third item of a list named "files" reads "files/ListItem 2". The node must not be null.
QString where(const QAccessibleInterface* node, const QString& path, int index) {
    const QObject* object = node->object();
    QString step = object != nullptr && !object->objectName().isEmpty()
                       ? object->objectName()
                       : QStringLiteral("%1 %2")
                             .arg(QLatin1String(
                                 QMetaEnum::fromType<QAccessible::Role>().valueToKey(node->role())))
                             .arg(index);
    return path.isEmpty() ? step : path + QLatin1Char('/') + step;
}

// Goes depth first, a node's own faults before its children's. `path` already ends with this
// node's step; `seen` stops a node reached twice from being reported again or walked in circles.
void walk(QAccessibleInterface* node, const QString& path, QSet<QAccessibleInterface*>& seen,
          QStringList& faults) {
    if (node == nullptr || !node->isValid() || seen.contains(node)) {
        return;
    }
    seen.insert(node);
    for (const auto& [kind, label] : {std::pair{QAccessible::Name, "name"},
                                      std::pair{QAccessible::Description, "description"}}) {
        const QString text = node->text(kind);
        // simplified() trims both ends and turns each run of white space into one blank, so " 12"
        // and "a\nb" both differ from their result. An empty text equals its own and passes.
        if (text != text.simplified()) {
            // Line breaks are spelled out to keep each fault on one line; replace() works in
            // place, hence the copy.
            faults.append(QStringLiteral("%1: %2 «%3»")
                              .arg(path, QLatin1String(label),
                                   QString(text)
                                       .replace(QLatin1Char('\r'), QLatin1String("\\r"))
                                       .replace(QLatin1Char('\n'), QLatin1String("\\n"))));
        }
    }
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child != nullptr) {
            walk(child, where(child, path, i), seen, faults);
        }
    }
}

} // namespace

QStringList accessible_name_faults(QWidget* window) {
    // With a screen reader on, Qt drops the items it made for a list or table when that
    // changes; offscreen none is on, so the walk starts from fresh interfaces of the views.
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        // Done before the root is queried, so that the walk holds no pointer to a deleted
        // interface.
        QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(view)));
    }
    QStringList faults;
    QSet<QAccessibleInterface*> seen;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    // An empty list would pass for a window without faults, so a missing root is itself reported.
    if (root == nullptr) {
        return {QStringLiteral("%1: no accessibility interface").arg(window->objectName())};
    }
    walk(root, window->objectName(), seen, faults);
    return faults;
}
