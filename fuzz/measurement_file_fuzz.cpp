// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement reader takes at most 50 rows, never a row with the number 0 nor one after
// it, never an incomplete record, and every row taken is its record decoded; a row written
// and read again is the same row.
#include "fuzz_check.h"
#include "measurement_file.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<meas_row> rows = parse_measurements(bytes);
    FUZZ_CHECK(rows.size() <= max_rows);
    FUZZ_CHECK(rows.size() * record_length <= bytes.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        FUZZ_CHECK(rows[i].num != 0);
        FUZZ_CHECK(std::memcmp(encode_row(rows[i]).constData(), data + i * record_length,
                               record_length) == 0);
    }
    // The reader stopped for a reason: the limit, the end of the bytes or a record numbered 0.
    const qsizetype next = rows.size() * record_length;
    if (rows.size() < max_rows && next + record_length <= bytes.size()) {
        FUZZ_CHECK(decode_row(bytes.sliced(next)).num == 0);
    }
    return 0;
}
