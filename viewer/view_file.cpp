/*
 * Reads at most `limit` bytes of one regular file and returns them with the file's size and
 * whether something was left out. The path is checked with stat before it is opened and the
 * descriptor with fstat afterwards, since the name may point to something else by then. Every
 * failure comes back as a fresh ViewFile with a FileError, so bytes already read are dropped.
 */
#include "view_file.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::optional<QString> not_a_file_reason(mode_t mode) {
    if (S_ISREG(mode)) {
        return std::nullopt;
    }
    if (S_ISDIR(mode)) {
        return QStringLiteral("Это папка, а не файл.");
    }
    return QStringLiteral("Это не обычный файл (канал, устройство или сокет).");
}

ViewFile failed(FileOp op, const QString& path, const QString& reason) {
    ViewFile out;
    out.error = FileError{op, path, reason};
    return out;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        // A failed open leaves -1 here, which must not be closed.
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

ViewFile read_for_view(const QString& path, qint64 limit) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // stat is not called for an empty path, so errno holds nothing of use and ENOENT is given
    // instead.
    if (path.isEmpty() || ::stat(name.constData(), &st) != 0) {
        return failed(FileOp::Open, path,
                      path.isEmpty() ? qt_error_string(ENOENT) : qt_error_string(errno));
    }
    if (const auto reason = not_a_file_reason(st.st_mode)) {
        return failed(FileOp::Open, path, *reason);
    }
    // O_NONBLOCK: should the path have become a FIFO since the look above, opening it does not
    // wait for a writer; the second look below then refuses it.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        return failed(FileOp::Open, path, qt_error_string(errno));
    }
    if (::fstat(fd.get(), &st) != 0) {
        return failed(FileOp::Read, path, qt_error_string(errno));
    }
    if (const auto reason = not_a_file_reason(st.st_mode)) {
        return failed(FileOp::Open, path, *reason);
    }

    ViewFile out;
    out.size = st.st_size;
    out.bytes.resize(static_cast<qsizetype>(std::min<qint64>(st.st_size, limit)));
    qsizetype got = 0;
    // read may return fewer bytes than asked for, so `got` marks where the next piece goes.
    while (got < out.bytes.size()) {
        const ssize_t n =
            ::read(fd.get(), out.bytes.data() + got, static_cast<size_t>(out.bytes.size() - got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return failed(FileOp::Read, path, qt_error_string(errno));
        }
        if (n == 0) {
            break; // the file shrank while it was read
        }
        got += n;
    }
    out.bytes.truncate(got);
    // A file that grew while it was read counts as cut too.
    char more = 0;
    // With a limit of 10, a file of 25 bytes is cut by its size alone; one of exactly 10 is cut
    // only if an eleventh byte can be read now.
    out.cut = st.st_size > limit || (got == limit && ::read(fd.get(), &more, 1) == 1);
    return out;
}
