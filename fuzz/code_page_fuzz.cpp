// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1251 bytes decode to one character each and encode back to the same bytes (a byte
// without a character comes back as "?"); any text encodes to one byte a character.
#include "code_page.h"
#include "fuzz_check.h"

#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = from_cp1251(bytes);
    FUZZ_CHECK(text.size() == bytes.size());
    QByteArray expected = bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QChar(0xFFFD)) {
            expected[i] = '?';
        }
    }
    FUZZ_CHECK(to_cp1251(text) == expected);

    const QString any = QString::fromUtf8(bytes);
    qsizetype characters = 0;
    for (qsizetype i = 0; i < any.size(); ++i) {
        if (!(any[i].isHighSurrogate() && i + 1 < any.size() && any[i + 1].isLowSurrogate())) {
            ++characters;
        }
    }
    FUZZ_CHECK(to_cp1251(any).size() == characters);
    return 0;
}
