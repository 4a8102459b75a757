// SPDX-License-Identifier: GPL-3.0-or-later
#include "view_text.h"

#include "bidi_controls.h"
#include "code_page.h"

#include <QStringDecoder>

#include <optional>

namespace {

constexpr char utf8_bom[] = "\xEF\xBB\xBF";

// Control characters, and the marks that turn the direction of writing: shown, they would make
// a line read otherwise than its bytes («\u202Eмир» as «рим»). Windows-1251 decodes to none of
// those marks, so only UTF-8 files can hold them.
bool is_unprintable(char16_t c) {
    if (c == u'\t' || c == u'\n') {
        return false;
    }
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0xFFFD || is_bidi_control(c);
}

// Bytes at the end that begin a UTF-8 character but do not finish it.
qsizetype incomplete_utf8_tail(QByteArrayView bytes) {
    for (qsizetype back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto b = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((b & 0xC0) == 0x80) {
            continue; // a continuation byte: look further back for the lead byte
        }
        const qsizetype need = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        return need > back ? back : 0;
    }
    return 0;
}

// The UTF-8 text after the mark, or nothing when the bytes are not valid UTF-8.
std::optional<QString> valid_utf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

} // namespace

ViewText decode_for_view(QByteArrayView bytes, bool cut) {
    ViewText out;
    QString raw;
    const QByteArrayView bom(utf8_bom, 3);
    std::optional<QString> utf8;
    if (bytes.startsWith(bom)) {
        QByteArrayView body = bytes.sliced(3);
        if (cut) {
            body.chop(incomplete_utf8_tail(body));
        }
        utf8 = valid_utf8(body);
    }
    if (utf8) {
        out.encoding = ViewText::Encoding::Utf8;
        raw = std::move(*utf8);
    } else {
        raw = from_cp1251(bytes);
    }

    out.text.reserve(raw.size());
    qsizetype line_length = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        char16_t c = raw[i].unicode();
        if (c == u'\r') {
            if (i + 1 < raw.size() && raw[i + 1] == QChar('\n')) {
                ++i;
            }
            c = u'\n';
        }
        if (c == u'\n') {
            out.text.append(QChar('\n'));
            line_length = 0;
            continue;
        }
        if (line_length >= view_max_line && !QChar::isLowSurrogate(c)) {
            out.text.append(QChar('\n'));
            line_length = 0;
            ++out.broken_lines;
        }
        if (is_unprintable(c)) {
            ++out.unprintable;
            c = u'\uFFFD';
        }
        out.text.append(QChar(c));
        ++line_length;
    }
    return out;
}
