#include "code_page.h"

#include <QStringDecoder>
#include <QStringEncoder>

QByteArray to_cp1251(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    QStringEncoder encoder("windows-1251");
    // Encoding one character at a time tells exactly which characters have no byte; the
    // encoder marks those with its error flag (and a substitute byte we do not want).
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype len = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            len = 2;
        }
        QStringEncoder one("windows-1251");
        QByteArray bytes = one.encode(QStringView(text).mid(i, len));
        if (one.hasError() || bytes.size() != 1) {
            out.append('?');
        } else {
            out.append(bytes);
        }
        i += len - 1;
    }
    return out;
}

QString from_cp1251(QByteArrayView bytes) {
    QStringDecoder decoder("windows-1251");
    QString text = decoder.decode(bytes);
    // Every byte of the code page but 0x98 has a character; keep one character per byte.
    if (text.size() != bytes.size()) {
        QString exact;
        exact.reserve(bytes.size());
        for (char byte : bytes) {
            QStringDecoder one("windows-1251");
            QString c = one.decode(QByteArrayView(&byte, 1));
            exact.append(c.size() == 1 ? c[0] : QChar(0xFFFD));
        }
        return exact;
    }
    return text;
}
