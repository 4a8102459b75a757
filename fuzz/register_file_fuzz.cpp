// SPDX-License-Identifier: GPL-3.0-or-later
// The register reader, on a real file holding the input: it takes rows 1, 2, ... k in order,
// never more than 20, each row exactly its record's bytes, and it stops only at the limit, at
// the end of the file or at a record whose count is 0.
#include "fuzz_check.h"
#include "register_file.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstring>
#include <unistd.h>

namespace {

QString scratch_file() {
    static const QString path =
        QDir::temp().filePath(QStringLiteral("register-fuzz-%1.dat").arg(::getpid()));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = scratch_file();
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
                   static_cast<qint64>(size));
    }
    wd_table_t read_buf{};
    wd_table_t table{};
    int taken = 0;
    const auto error = read_register(path, read_buf, table, [&](int n) {
        FUZZ_CHECK(n == taken + 1);
        taken = n;
    });
    FUZZ_CHECK(!error);
    FUZZ_CHECK(taken <= register_rows);
    for (int n = 1; n <= taken; ++n) {
        const std::size_t at = static_cast<std::size_t>(n - 1) * wd_record_length;
        FUZZ_CHECK(at + wd_record_length <= size);
        FUZZ_CHECK(table[n - 1].col != 0);
        FUZZ_CHECK(
            std::memcmp(record_bytes(table[n - 1]).constData(), data + at, wd_record_length) == 0);
    }
    const std::size_t next = static_cast<std::size_t>(taken) * wd_record_length;
    if (taken < register_rows && next + wd_record_length <= size) {
        FUZZ_CHECK(record_from_bytes(QByteArrayView(data + next, wd_record_length)).col == 0);
    }
    // Rows that were not taken stay as they were.
    for (int n = taken + 1; n <= register_rows; ++n) {
        FUZZ_CHECK(table[n - 1] == wd_rec{});
    }
    return 0;
}
