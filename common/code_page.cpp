// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_page.h"

#include <QStringDecoder>

#include <array>

namespace {

// The code page's 256 characters, decoded once by Qt's own codec; the encoding is the reverse
// of this table, so a text round-trips exactly and a character outside it becomes "?".
struct Tables {
    std::array<char16_t, 256> to_char{};
    std::array<unsigned char, 65536> to_byte{};
    std::array<bool, 65536> has_byte{};

    Tables() {
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            QStringDecoder decoder("windows-1251");
            const QString c = decoder.decode(QByteArrayView(&byte, 1));
            const char16_t u = c.size() == 1 && !decoder.hasError() ? c[0].unicode() : u'\uFFFD';
            to_char[b] = u;
            if (u != u'\uFFFD' && !has_byte[u]) {
                has_byte[u] = true;
                to_byte[u] = static_cast<unsigned char>(b);
            }
        }
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

} // namespace

QByteArray to_cp1251(const QString& text) {
    const Tables& t = tables();
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i; // a character beyond the basic plane has no byte
            out.append('?');
        } else if (t.has_byte[c.unicode()]) {
            out.append(static_cast<char>(t.to_byte[c.unicode()]));
        } else {
            out.append('?');
        }
    }
    return out;
}

QString from_cp1251(QByteArrayView bytes) {
    const Tables& t = tables();
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        text[i] = QChar(t.to_char[static_cast<unsigned char>(bytes[i])]);
    }
    return text;
}
