// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_file.h"

#include "file_save.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString not_regular_file_reason() {
    return QStringLiteral("не является обычным файлом");
}

std::optional<QString> read_refusal(mode_t mode) {
    if (S_ISREG(mode)) {
        return std::nullopt;
    }
    return S_ISDIR(mode) ? qt_error_string(EISDIR) : not_regular_file_reason();
}

namespace {

// Reads at most `wanted` bytes at one opening; a missing file is created when `missing` says so.
RecordsRead read_start(const QString& path, qsizetype wanted, MissingFile missing) {
    RecordsRead out;
    const auto fail = [&](FileOp op, const QString& reason) {
        out.bytes.clear();
        out.error = FileError{op, path, reason};
        return out;
    };
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // A FIFO would block the open, a device might act on it: look before opening.
    if (::stat(name.constData(), &st) == 0) {
        if (const auto reason = read_refusal(st.st_mode)) {
            return fail(FileOp::Open, *reason);
        }
    } else if (errno == ELOOP) {
        return fail(FileOp::Open, not_regular_file_reason());
    }
    constexpr int flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(name.constData(), O_RDONLY | flags);
    if (fd < 0 && errno == ENOENT && missing == MissingFile::Create) {
        // A missing file is created, never through a link another user planted in a shared
        // folder; when the making fails, its reason is the one to give.
        if (const std::optional<QString> refusal = create_refusal(path)) {
            return fail(FileOp::Open, *refusal);
        }
        fd = ::open(name.constData(), O_RDWR | O_CREAT | flags, 0666);
    }
    if (fd < 0) {
        return fail(FileOp::Open, qt_error_string(errno));
    }
    // The path may have changed between the look and the open: judge what was opened.
    const std::optional<QString> reason =
        ::fstat(fd, &st) == 0 ? read_refusal(st.st_mode) : qt_error_string(errno);
    if (reason) {
        ::close(fd);
        return fail(FileOp::Open, *reason);
    }
    out.bytes.resize(wanted);
    qsizetype got = 0;
    while (got < wanted) {
        const ssize_t n = ::read(fd, out.bytes.data() + got, size_t(wanted - got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const QString reason = qt_error_string(errno);
            ::close(fd);
            return fail(FileOp::Read, reason);
        }
        if (n == 0) {
            break;
        }
        got += n;
    }
    ::close(fd);
    out.bytes.truncate(got);
    return out;
}

} // namespace

RecordsRead read_records(const QString& path, int length, int count, MissingFile missing) {
    return read_start(path, qsizetype(length) * count, missing);
}

RecordsRead read_file_start(const QString& path, qsizetype limit) {
    return read_start(path, limit, MissingFile::Refuse);
}

std::optional<FileError> save_records(const QString& path, const QList<QByteArray>& records) {
    QByteArray contents;
    for (const QByteArray& r : records) {
        contents += r;
    }
    return save_file(path, contents);
}
