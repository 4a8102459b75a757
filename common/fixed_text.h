// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "code_page.h"

#include <QString>

// A text field of N characters. A stored value is cut to N characters or padded on the right
// with blanks; a field never stored holds characters of code 0, which show as empty text.
template <int N> class FixedText {
public:
    static constexpr int width = N;

    FixedText() : chars_(N, QChar(0)) {}

    static FixedText stored(const QString& value) {
        FixedText t;
        t.store(value);
        return t;
    }

    void store(const QString& value) {
        chars_ = one_unit_per_character(value).left(N).leftJustified(N, QChar(' '));
    }

    // All N characters, padding and code-0 characters included.
    const QString& raw() const { return chars_; }

    // What a list or a box shows: the text up to the first code-0 character.
    QString shown() const {
        const qsizetype end = chars_.indexOf(QChar(0));
        return end < 0 ? chars_ : chars_.left(end);
    }

    // The N bytes of the field in a file.
    QByteArray bytes() const {
        QByteArray out = to_cp1251(chars_);
        out.resize(N, '\0');
        return out;
    }

    // Takes N bytes from a file unchanged, code-0 bytes included.
    static FixedText from_bytes(QByteArrayView bytes) {
        FixedText t;
        QString text = from_cp1251(bytes.first(std::min<qsizetype>(N, bytes.size())));
        t.chars_ = text.leftJustified(N, QChar(0), true);
        return t;
    }

    friend bool operator==(const FixedText&, const FixedText&) = default;

private:
    // A field holds one byte per character in its file, so a character beyond the basic plane
    // (two UTF-16 units, no byte in the code page) is stored as the "?" it will be written as.
    static QString one_unit_per_character(const QString& value) {
        QString out;
        out.reserve(value.size());
        for (qsizetype i = 0; i < value.size(); ++i) {
            const QChar c = value[i];
            if (c.isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate()) {
                ++i;
                out.append(QChar('?'));
            } else {
                out.append(c.isSurrogate() ? QChar('?') : c);
            }
        }
        return out;
    }

    QString chars_;
};
