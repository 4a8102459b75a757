#include "record_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>

QString FileError::text() const {
    QString head;
    switch (op) {
    case FileOp::Open:
        head = QStringLiteral("Не удалось открыть файл");
        break;
    case FileOp::Read:
        head = QStringLiteral("Не удалось прочитать файл");
        break;
    case FileOp::Write:
        head = QStringLiteral("Не удалось записать файл");
        break;
    }
    return head + QStringLiteral("\r\n") + QDir::toNativeSeparators(path) + QStringLiteral("\r\n") +
           reason;
}

RecordRead read_record(const QString& path, qint64 n, int length) {
    RecordRead out;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) && !file.open(QIODevice::ReadOnly)) {
        out.error = FileError{FileOp::Open, path, file.errorString()};
        return out;
    }
    out.bytes = QByteArray(length, '\0');
    const qint64 offset = (n - 1) * length;
    if (n < 1 || file.size() < offset + length) {
        return out;
    }
    if (!file.seek(offset)) {
        out.error = FileError{FileOp::Read, path, file.errorString()};
        out.bytes.clear();
        return out;
    }
    const qint64 got = file.read(out.bytes.data(), length);
    if (got < 0) {
        out.error = FileError{FileOp::Read, path, file.errorString()};
        out.bytes.clear();
    } else if (got < length) {
        // The file shrank under us: the record is not wholly inside it.
        out.bytes.fill('\0');
    }
    return out;
}

namespace {

// Qt sometimes reports a failed write as "Unknown error"; the system's own reason is better.
QString write_reason(const QFileDevice& file, int error_number) {
    if (error_number != 0 && (file.error() == QFileDevice::NoError ||
                              file.errorString() == QStringLiteral("Unknown error"))) {
        return qt_error_string(error_number);
    }
    return file.errorString();
}

} // namespace

std::optional<FileError> save_file(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return FileError{FileOp::Write, path, file.errorString()};
    }
    // A short write (a full disk, a file-size limit) may only show at the flush, and QSaveFile
    // would still commit the short file: check both before the commit.
    errno = 0;
    if (file.write(contents) != contents.size() || !file.flush()) {
        const QString reason = write_reason(file, errno);
        file.cancelWriting();
        return FileError{FileOp::Write, path, reason};
    }
    if (!file.commit()) {
        return FileError{FileOp::Write, path, file.errorString()};
    }
    return std::nullopt;
}

std::optional<FileError> save_records(const QString& path, const QList<QByteArray>& records) {
    QByteArray contents;
    for (const QByteArray& r : records) {
        contents += r;
    }
    return save_file(path, contents);
}
