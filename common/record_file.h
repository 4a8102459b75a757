// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_error.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

#include <sys/types.h>

// The reason given for a path that names something other than a regular file or a folder.
QString not_regular_file_reason();
// Why a path of this kind (st_mode) is not opened for reading, or nothing for a regular file.
std::optional<QString> read_refusal(mode_t mode);

// The start of a fixed-record file, read at one opening.
struct RecordsRead {
    QByteArray bytes; // at most count × length bytes; fewer when the file is shorter
    std::optional<FileError> error;
};

// What reading does with a path that names no file: the Open dialog's rule creates it empty; a
// name typed on a command line is refused with the system's reason, so a typo makes nothing.
enum class MissingFile { Create, Refuse };

// Reads the first `count` records of `length` bytes with a single open and as few reads as the
// system allows, so the records come from one version of the file however it changes meanwhile,
// and a slow file costs its delay once. A missing file is created empty or refused, as `missing`
// says, and an existing one is left as it is. Anything but a regular file (a folder, FIFO,
// device, socket, a link that leads nowhere but round) is refused before it is opened, so
// nothing blocks and no device is touched. The caller applies its reading rules to the bytes.
RecordsRead read_records(const QString& path, int length, int count,
                         MissingFile missing = MissingFile::Create);

// Reads the first `limit` bytes of an existing file by the rules of read_records, except that a
// missing file is not created: its open fails with the system's reason.
RecordsRead read_file_start(const QString& path, qsizetype limit);

// Replaces the whole file by exactly these records, back to back, by save_file (file_save.h).
std::optional<FileError> save_records(const QString& path, const QList<QByteArray>& records);
