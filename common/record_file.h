#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// What went wrong with a file, for the message the program shows: the command's failure, the
// path and the system's reason.
enum class FileOp { Open, Read, Write };
struct FileError {
    FileOp op = FileOp::Open;
    QString path;
    QString reason;

    // "Не удалось открыть файл" (or прочитать, записать), CR LF, the path, CR LF, the reason.
    QString text() const;
};

// One record read from a fixed-record file.
struct RecordRead {
    QByteArray bytes; // always `length` bytes when there is no error
    std::optional<FileError> error;
};

// Reads record n (numbered from 1) of `length` bytes. The file is opened for this read alone,
// for reading and writing where it allows that, else for reading; a missing file is created
// empty and an existing one is not emptied. A record that does not lie wholly inside the file
// reads as `length` zero bytes.
RecordRead read_record(const QString& path, qint64 n, int length);

// Replaces the whole file by exactly these records, back to back. The records go to a
// temporary file that replaces the old one only when everything was written, so a failed save
// leaves the old file byte for byte.
std::optional<FileError> save_records(const QString& path, const QList<QByteArray>& records);

// Writes a whole file the same way; for the text files.
std::optional<FileError> save_file(const QString& path, const QByteArray& contents);
