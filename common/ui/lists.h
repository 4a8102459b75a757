#pragma once

#include <QStringList>

class QListWidget;

// The texts of a list's items, top to bottom: the computations read the lists as shown.
QStringList list_texts(const QListWidget* list);
