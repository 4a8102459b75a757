// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_records.h"

#include "code_page.h"

#include <QStringDecoder>

namespace {

// Reads one field from `i`, which is left on the separator or line end that ends it (or at the
// end of the text); counts the line breaks inside quotes into `line`.
QString read_field(const QString& text, qsizetype& i, QChar separator, int& line, bool& unclosed) {
    const qsizetype n = text.size();
    QString field;
    // A quote opens a quoted field only as its first character; in ab"c it is ordinary text.
    if (i < n && text[i] == QChar('"')) {
        ++i;
        bool closed = false;
        while (i < n) {
            const QChar c = text[i];
            if (c == QChar('"')) {
                // A doubled quote stands for one: "a""b" gives a"b.
                if (i + 1 < n && text[i + 1] == QChar('"')) {
                    field += c;
                    i += 2;
                    continue;
                }
                ++i;
                closed = true;
                break;
            }
            // A CR LF pair counts as one line, at its LF; both characters stay in the field.
            const bool crlf = c == QChar('\r') && i + 1 < n && text[i + 1] == QChar('\n');
            if (c == QChar('\n') || (c == QChar('\r') && !crlf)) {
                ++line;
            }
            field += c;
            ++i;
        }
        // The flag belongs to the whole record, so a later good field must not clear it.
        unclosed = unclosed || !closed;
    }
    // Reads an unquoted field, and also any text after a closing quote: "ab"cd gives abcd.
    while (i < n && text[i] != separator && text[i] != QChar('\r') && text[i] != QChar('\n')) {
        field += text[i];
        ++i;
    }
    return field;
}

} // namespace

QList<CsvRecord> csv_records(const QString& text, QChar separator) {
    QList<CsvRecord> out;
    const qsizetype n = text.size();
    qsizetype i = 0;
    int line = 1;
    while (i < n) {
        CsvRecord record;
        record.line = line;
        for (;;) {
            record.fields.append(read_field(text, i, separator, line, record.unclosed_quote));
            // A separator promises another field, even at the end of the text: "a;" split at ';'
            // gives "a" and an empty field.
            if (i < n && text[i] == separator) {
                ++i;
                continue;
            }
            break;
        }
        // A final line break adds no record, but a blank line between others gives one with a
        // single empty field.
        if (i < n) {
            i += (text[i] == QChar('\r') && i + 1 < n && text[i + 1] == QChar('\n')) ? 2 : 1;
            ++line;
        }
        out.append(record);
    }
    return out;
}

QString decode_text_file(const QByteArray& bytes) {
    const QByteArray mark("\xEF\xBB\xBF");
    if (bytes.startsWith(mark)) {
        return QString::fromUtf8(bytes.sliced(mark.size()));
    }
    // Stateless makes a sequence cut off at the end an error instead of holding it for a next
    // call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    // One invalid sequence sends the whole file to CP1251: the bytes CF F0 ("Пр" there) are not
    // valid UTF-8.
    if (!utf8.hasError()) {
        return text;
    }
    return from_cp1251(bytes);
}
