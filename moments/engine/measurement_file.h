// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meas_row.h"
#include "record_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// The measurement file: no header, one 10-byte record per row: `num` as a 16-bit integer, then
// `xi` and `yi` as 32-bit IEEE floats, all little-endian, with no gaps.
inline constexpr int record_length = 10;

QByteArray encode_row(const meas_row& row);
// The row held by the first 10 bytes (there must be at least 10).
meas_row decode_row(QByteArrayView record);

// The rows a reader takes from the file's bytes: records from the first on, stopping at the end
// of the bytes (an incomplete last record is ignored), at the first record whose number is 0
// (which is not taken), or after 50 records.
QList<meas_row> parse_measurements(QByteArrayView bytes);

// Reads a measurement file by the same rules, at one opening. A missing file is created empty
// (and gives no rows) or refused, as `missing` says; an existing one is left as it is.
struct MeasurementRead {
    QList<meas_row> rows;
    std::optional<FileError> error;
};
MeasurementRead read_measurements(const QString& path, MissingFile missing = MissingFile::Create);

// Replaces the whole file by exactly these rows. With no rows nothing is written at all and no
// file is created; a failed write leaves the old file as it was.
std::optional<FileError> write_measurements(const QString& path, const QList<meas_row>& rows);

// The save rule for names: ".dat" is appended unless the character fourth from the end of the
// file's name (its folders aside) is a "." ("data" -> "data.dat", "data.txt" stays, "x.c" ->
// "x.c.dat"); a name shorter than four characters is judged by its first character.
QString with_dat_extension(const QString& name);
