// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_error.h"

#include <QDir>

// Puts together the message shown, its heading chosen by the failed operation; `cancelled` does
// not change it.
QString FileError::text() const {
    QString head;
    switch (op) {
    case FileOp::Open:
        head = QStringLiteral("Не удалось открыть файл");
        break;
    case FileOp::Read:
        head = QStringLiteral("Не удалось прочитать файл");
        break;
    case FileOp::Write:
        head = QStringLiteral("Не удалось записать файл");
        break;
    }
    // An empty reason leaves the message ending in CR LF.
    return head + QStringLiteral("\r\n") + QDir::toNativeSeparators(path) + QStringLiteral("\r\n") +
           reason;
}
