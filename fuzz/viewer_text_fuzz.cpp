// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer's decoding of any bytes: only tab and LF remain of the control characters, none of
// the marks that turn the direction of writing remains, no line is longer than the display
// limit, every U+FFFD stands for one unprintable character, UTF-8 is chosen only after its
// byte-order mark, and Windows-1251 keeps one character a byte.
#include "bidi_controls.h"
#include "fuzz_check.h"
#include "view_text.h"

#include <QByteArray>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte says whether the bytes were cut by the read limit.
    const bool cut = (data[0] & 1) != 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    const ViewText v = decode_for_view(bytes, cut);

    qsizetype marks = 0;
    qsizetype line = 0;
    for (const QChar c : v.text) {
        const char16_t u = c.unicode();
        FUZZ_CHECK(u != u'\r');
        FUZZ_CHECK(u >= 0x20 || u == u'\t' || u == u'\n');
        FUZZ_CHECK(u != 0x7F && (u < 0x80 || u >= 0xA0));
        FUZZ_CHECK(!is_bidi_control(u));
        if (u == 0xFFFD) {
            ++marks;
        }
        line = u == u'\n' ? 0 : line + 1;
        FUZZ_CHECK(line <= view_max_line + 1); // a pair of surrogates is never split
    }
    FUZZ_CHECK(marks == v.unprintable);
    if (v.encoding == ViewText::Encoding::Utf8) {
        FUZZ_CHECK(bytes.startsWith("\xEF\xBB\xBF"));
    } else {
        qsizetype crlf = 0;
        for (qsizetype i = 0; i + 1 < bytes.size(); ++i) {
            if (bytes[i] == '\r' && bytes[i + 1] == '\n') {
                ++crlf;
                ++i;
            }
        }
        FUZZ_CHECK(v.text.size() == bytes.size() - crlf + v.broken_lines);
    }
    return 0;
}
