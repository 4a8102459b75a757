// SPDX-License-Identifier: GPL-3.0-or-later
#include "register_file.h"

#include <QList>

// Converts register rows to fixed-length records and back, and reads and saves whole registers
// through them. A record is shif, code and the 16-bit col, low byte first. On reading, a row with
// col 0 ends the register.
QByteArray record_bytes(const wd_rec& rec) {
    QByteArray out = rec.shif.bytes() + rec.code.bytes();
    const auto col = static_cast<quint16>(rec.col);
    out.append(static_cast<char>(col & 0xff));
    out.append(static_cast<char>(col >> 8));
    return out;
}

wd_rec record_from_bytes(QByteArrayView bytes) {
    QByteArray whole = bytes.toByteArray();
    // Pads short input with zero bytes and cuts long input, so the fixed offsets below exist.
    whole.resize(wd_record_length, '\0');
    wd_rec rec;
    rec.shif = FixedText<20>::from_bytes(QByteArrayView(whole).sliced(0, 20));
    rec.code = FixedText<4>::from_bytes(QByteArrayView(whole).sliced(20, 4));
    const auto lo = static_cast<quint8>(whole[24]);
    const auto hi = static_cast<quint8>(whole[25]);
    // Bytes 0x2C and 0x01 give 0x012C, that is 300; two bytes 0xFF give -1.
    rec.col = static_cast<qint16>(static_cast<quint16>(lo | (hi << 8)));
    return rec;
}

std::optional<FileError> read_register(const QString& path, wd_table_t& read_buf, wd_table_t& table,
                                       const std::function<void(int)>& taken, MissingFile missing) {
    const RecordsRead file = read_records(path, wd_record_length, register_rows, missing);
    // Returns before either table is touched.
    if (file.error) {
        return file.error;
    }
    for (int n = 1; n <= register_rows; ++n) {
        // A record that does not lie wholly inside the file reads as zero bytes.
        const qsizetype offset = qsizetype(n - 1) * wd_record_length;
        read_buf[n - 1] =
            file.bytes.size() >= offset + wd_record_length
                ? record_from_bytes(QByteArrayView(file.bytes).sliced(offset, wd_record_length))
                : record_from_bytes(QByteArray(wd_record_length, '\0'));
        // The ending row stays in read_buf only; table keeps what it held from this row on.
        if (read_buf[n - 1].col == 0) {
            break;
        }
        table[n - 1] = read_buf[n - 1];
        if (taken) {
            taken(n);
        }
    }
    return std::nullopt;
}

std::optional<FileError> save_register(const QString& path, const wd_table_t& rows, int count) {
    QList<QByteArray> records;
    for (int i = 0; i < count && i < register_rows; ++i) {
        records.append(record_bytes(rows[i]));
    }
    return save_records(path, records);
}
