// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record_file.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What the viewer reads of a file: at most `view_limit` bytes of a regular file. Folders,
// FIFOs, devices and sockets are never opened for reading, so nothing blocks.
inline constexpr qint64 view_limit = qint64(16) * 1024 * 1024;

struct ViewFile {
    QByteArray bytes;
    qint64 size = 0;  // the file's size on disk
    bool cut = false; // the file holds more than was read
    std::optional<FileError> error;
};

ViewFile read_for_view(const QString& path, qint64 limit = view_limit);
