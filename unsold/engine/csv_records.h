// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// One record of a CSV text: its fields and the number of the line it starts on (from 1). A
// quoted field may hold separators, "" for a quote and line breaks, so a record may run over
// several lines.
struct CsvRecord {
    int line = 1;
    QStringList fields;
    bool unclosed_quote = false; // a quoted field ran to the end of the text

    friend bool operator==(const CsvRecord&, const CsvRecord&) = default;
};

// Splits the text into records at LF, CR LF or CR outside quotes, and each record into fields
// at `separator`. A field is quoted when it starts with a quote; text after its closing quote
// is kept as it stands. A line end at the very end of the text starts no record.
QList<CsvRecord> csv_records(const QString& text, QChar separator);

// A text file's characters: UTF-8 after a byte-order mark or where the bytes are valid UTF-8,
// else Windows-1251 (what a spreadsheet on a Russian Windows saves). The mark is not kept.
QString decode_text_file(const QByteArray& bytes);
