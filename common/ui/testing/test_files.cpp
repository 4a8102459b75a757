// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testing/test_files.h"

#include <QFile>

// Writes and reads whole files as raw bytes, without translating line ends; a short write counts
// as a failure.
bool write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray read_file(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
