// SPDX-License-Identifier: GPL-3.0-or-later
#include "view_file.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ViewFile read_for_view(const QString& path, qint64 limit) {
    ViewFile out;
    int fd = -1;
    const auto fail = [&](FileOp op, const QString& reason) {
        if (fd >= 0) {
            ::close(fd);
        }
        out = ViewFile{};
        out.error = FileError{op, path, reason};
        return out;
    };
    if (path.isEmpty()) {
        return fail(FileOp::Open, qt_error_string(ENOENT));
    }
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // A FIFO would block the open and a device might act on it: look before opening.
    if (::stat(name.constData(), &st) != 0) {
        return fail(FileOp::Open,
                    errno == ELOOP ? not_regular_file_reason() : qt_error_string(errno));
    }
    if (const auto reason = read_refusal(st.st_mode)) {
        return fail(FileOp::Open, *reason);
    }
    fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return fail(FileOp::Open, qt_error_string(errno));
    }
    // The path may have changed between the look and the open: judge what was opened.
    if (::fstat(fd, &st) != 0) {
        return fail(FileOp::Read, qt_error_string(errno));
    }
    if (const auto reason = read_refusal(st.st_mode)) {
        return fail(FileOp::Open, *reason);
    }

    out.size = st.st_size;
    out.bytes.resize(static_cast<qsizetype>(std::min<qint64>(st.st_size, limit)));
    qsizetype got = 0;
    while (got < out.bytes.size()) {
        const ssize_t n =
            ::read(fd, out.bytes.data() + got, static_cast<size_t>(out.bytes.size() - got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return fail(FileOp::Read, qt_error_string(errno));
        }
        if (n == 0) {
            break; // the file shrank while it was read
        }
        got += n;
    }
    out.bytes.truncate(got);
    // A file that grew past the limit while it was read counts as cut too.
    char more = 0;
    out.cut = st.st_size > limit || (got == limit && ::read(fd, &more, 1) == 1);
    ::close(fd);
    return out;
}
