// SPDX-License-Identifier: GPL-3.0-or-later
#include "measurement_file.h"

#include "file_name.h"

#include <QtEndian>

#include <bit>
#include <limits>

// Converts between table rows and the fixed-length records of a measurement file, and reads or
// writes a whole file in one call to read_records or save_records. Reading passes max_rows as the
// record limit and parse_measurements decodes the bytes; writing encodes every row before anything
// is saved. Each float travels as the bits of a 32-bit integer, which this assertion makes
// possible.
static_assert(sizeof(float) == 4 && std::numeric_limits<float>::is_iec559);

QByteArray encode_row(const meas_row& row) {
    QByteArray out(record_length, '\0');
    char* p = out.data();
    qToLittleEndian<qint16>(row.num, p);
    qToLittleEndian<quint32>(std::bit_cast<quint32>(row.xi), p + 2);
    qToLittleEndian<quint32>(std::bit_cast<quint32>(row.yi), p + 6);
    return out;
}

meas_row decode_row(QByteArrayView record) {
    const char* p = record.data();
    meas_row row;
    row.num = qFromLittleEndian<qint16>(p);
    row.xi = std::bit_cast<float>(qFromLittleEndian<quint32>(p + 2));
    row.yi = std::bit_cast<float>(qFromLittleEndian<quint32>(p + 6));
    return row;
}

QList<meas_row> parse_measurements(QByteArrayView bytes) {
    QList<meas_row> rows;
    for (qsizetype offset = 0; rows.size() < max_rows && offset + record_length <= bytes.size();
         offset += record_length) {
        // The loop condition has found a whole record here: 25 bytes give offsets 0 and 10, and
        // the last 5 bytes are not read.
        const meas_row row = decode_row(bytes.sliced(offset, record_length));
        // Only 0 ends the rows; a negative number is kept.
        if (row.num == 0) {
            break;
        }
        rows.append(row);
    }
    return rows;
}

MeasurementRead read_measurements(const QString& path, MissingFile missing) {
    MeasurementRead out;
    const RecordsRead file = read_records(path, record_length, max_rows, missing);
    out.error = file.error;
    if (!file.error) {
        out.rows = parse_measurements(file.bytes);
    }
    return out;
}

std::optional<FileError> write_measurements(const QString& path, const QList<meas_row>& rows) {
    // No error is reported, and an existing file keeps its old rows.
    if (rows.isEmpty()) {
        return std::nullopt;
    }
    QList<QByteArray> records;
    records.reserve(rows.size());
    for (const meas_row& row : rows) {
        records.append(encode_row(row));
    }
    return save_records(path, records);
}

QString with_dat_extension(const QString& name) {
    return with_extension(name, QStringLiteral(".dat"));
}
