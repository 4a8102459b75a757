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

    void store(const QString& value) { chars_ = value.left(N).leftJustified(N, QChar(' ')); }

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
    QString chars_;
};
