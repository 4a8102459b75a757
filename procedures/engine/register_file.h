// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record_file.h"
#include "wd_rec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

// The register file: records of 26 bytes back to back, with no header. A record holds the
// cipher (20 bytes) and the code (4 bytes) in Windows-1251, then the count as a 16-bit
// little-endian integer.
constexpr int wd_record_length = 26;

QByteArray record_bytes(const wd_rec& rec);
// Takes the 26 bytes of one record unchanged, whatever the text bytes hold.
wd_rec record_from_bytes(QByteArrayView bytes);

// Reads a register: record n (1 to 20) goes into row n of `read_buf`; a record whose count is 0
// ends the register, otherwise it is copied into row n of `table` and `taken(n)` is called.
// Records from 21 on are never read; an incomplete record at the end reads as empty. The file
// is read at one opening; a missing file is created empty or refused, as `missing` says. On a
// failure nothing is taken and the error is returned.
std::optional<FileError> read_register(const QString& path, wd_table_t& read_buf, wd_table_t& table,
                                       const std::function<void(int)>& taken,
                                       MissingFile missing = MissingFile::Create);

// Replaces the whole file by rows 1 to `count` of `rows`, so the file holds exactly these
// records. A failed save leaves the old file as it was.
std::optional<FileError> save_register(const QString& path, const wd_table_t& rows, int count);
