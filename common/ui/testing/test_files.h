// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` to the file at `path`, replacing what it held; false on failure.
bool write_file(const QString& path, const QByteArray& bytes);
// The whole content of a file (empty when it cannot be read).
QByteArray read_file(const QString& path);
