// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-file save of the record and text files: it never leaves a half-written file and
// never changes who the file belongs to or what links to it (vim's backupcopy=auto is the
// model: replace by rename only where that keeps all of it, else write into the file itself).
#include "record_file.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// A system error number; 0 for success.
using Errno = int;
// The path leads to something other than a regular file or a folder.
constexpr Errno not_regular = -1;

// An open file descriptor, closed when it goes.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    // Closes now: some file systems (NFS) report a failed write only here.
    Errno close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

Errno write_at_start(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return n < 0 ? errno : ENOSPC;
        }
        done += n;
    }
    return 0;
}

// Writes, then makes the bytes durable: a full disk or a failing device shows here at the
// latest, while the old file still stands.
Errno write_durably(int fd, const QByteArray& bytes) {
    if (const Errno e = write_at_start(fd, bytes)) {
        return e;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

std::optional<QByteArray> read_at_start(int fd, qint64 size) {
    QByteArray out(size, '\0');
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, out.data() + done, size_t(size - done), done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        done += n;
    }
    out.truncate(done);
    return out;
}

// Follows symbolic links to the path that is finally written; the links themselves stay.
Errno follow_links(QByteArray& path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            return 0;
        }
        QByteArray target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (n < 0) {
            return errno;
        }
        target.truncate(n);
        if (!target.startsWith('/')) {
            target.prepend(path.left(path.lastIndexOf('/') + 1));
        }
        path = target;
    }
    return not_regular; // the links lead round
}

// The names of the extended attributes this process can see (a file system without them has
// none); nothing when they cannot be listed.
std::optional<QList<QByteArray>> attribute_names(const char* path, int fd) {
    for (;;) {
        const auto list = [&](char* buffer, size_t size) {
            return path != nullptr ? ::listxattr(path, buffer, size)
                                   : ::flistxattr(fd, buffer, size);
        };
        const ssize_t size = list(nullptr, 0);
        if (size < 0) {
            return errno == ENOTSUP ? std::optional(QList<QByteArray>()) : std::nullopt;
        }
        QByteArray names(size, '\0');
        const ssize_t got = list(names.data(), size_t(names.size()));
        if (got < 0 && errno == ERANGE) {
            continue; // the list grew meanwhile
        }
        if (got < 0) {
            return std::nullopt;
        }
        names.truncate(got);
        QList<QByteArray> out = names.split('\0');
        out.removeAll(QByteArray());
        return out;
    }
}

std::optional<QByteArray> attribute(const char* path, const QByteArray& name) {
    for (;;) {
        const ssize_t size = ::getxattr(path, name.constData(), nullptr, 0);
        if (size < 0) {
            return std::nullopt;
        }
        QByteArray value(size, '\0');
        const ssize_t got = ::getxattr(path, name.constData(), value.data(), size_t(size));
        if (got < 0 && errno == ERANGE) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        value.truncate(got);
        return value;
    }
}

// Gives the file `to` exactly the extended attributes of `from` (an access ACL among them),
// dropping those it got of its own (a folder's default ACL); false when that cannot be done.
bool copy_attributes(const char* from, int to) {
    const auto wanted = attribute_names(from, -1);
    const auto present = attribute_names(nullptr, to);
    if (!wanted || !present) {
        return false;
    }
    for (const QByteArray& name : *present) {
        if (!wanted->contains(name) && ::fremovexattr(to, name.constData()) != 0) {
            return false;
        }
    }
    for (const QByteArray& name : *wanted) {
        const auto value = attribute(from, name);
        if (!value ||
            ::fsetxattr(to, name.constData(), value->constData(), size_t(value->size()), 0) != 0) {
            return false;
        }
    }
    return true;
}

// A save over an existing file by a temporary file and a rename: done (error 0), failed, or
// not the way for this file because the new file could not be made identical to the old.
struct Attempt {
    bool suitable = true;
    Errno error = 0;
};

Attempt replace_by_rename(const QByteArray& path, const struct stat& old,
                          const QByteArray& contents) {
    if (old.st_nlink != 1) {
        return {false}; // a rename would split the links
    }
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    QByteArray temp = path.left(path.lastIndexOf('/') + 1) + '.' + name + ".XXXXXX";
    Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (!fd.ok()) {
        // The user may write the file but not its folder: write into the file. Any other
        // refusal (a read-only or an unchangeable folder, a full disk) stands.
        return errno == EACCES || errno == ENAMETOOLONG ? Attempt{false} : Attempt{true, errno};
    }
    const auto unsuitable = [&temp]() {
        ::unlink(temp.constData());
        return Attempt{false};
    };
    struct stat made {};
    if (::fstat(fd.get(), &made) != 0) {
        return unsuitable();
    }
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
        ::fchown(fd.get(), old.st_uid, old.st_gid) != 0) {
        return unsuitable(); // only the owner's own file, or root, can be handed on
    }
    if (!copy_attributes(path.constData(), fd.get()) ||
        ::fchmod(fd.get(), old.st_mode & 07777) != 0) {
        return unsuitable();
    }
    Errno error = write_durably(fd.get(), contents);
    if (const Errno closed = fd.close(); error == 0) {
        error = closed;
    }
    if (error == 0 && ::rename(temp.constData(), path.constData()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temp.constData());
    }
    return {true, error};
}

// The save into the existing file itself. The old bytes are kept in memory and written back
// on any failure; the room for the new ones is taken before the first byte changes.
Errno write_in_place(const QByteArray& path, const QByteArray& contents) {
    Fd fd(::open(path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!fd.ok() || ::fstat(fd.get(), &st) != 0) {
        return errno;
    }
    if (!S_ISREG(st.st_mode)) {
        return not_regular;
    }
    // The whole old file is kept where it is of a sensible size; of a huge one (a sparse file)
    // the part that the new bytes overwrite, and the cut comes only after they are written.
    constexpr qint64 kept_whole = qint64(16) << 20;
    const std::optional<QByteArray> old = read_at_start(
        fd.get(),
        st.st_size <= kept_whole ? st.st_size : qMin<qint64>(st.st_size, contents.size()));
    if (!old) {
        return errno;
    }
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        rlim_t(contents.size()) > limit.rlim_cur) {
        return EFBIG;
    }
    if (!contents.isEmpty() &&
        ::fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, 0, off_t(contents.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS) {
        return errno;
    }
    Errno error = write_durably(fd.get(), contents);
    if (error == 0 && ::ftruncate(fd.get(), off_t(contents.size())) != 0) {
        error = errno;
    }
    if (error == 0 && ::fsync(fd.get()) != 0) {
        error = errno;
    }
    if (error != 0) {
        // Putting the old bytes back is all that can still be tried; the write's own error is
        // the one told, whatever this gives.
        write_at_start(fd.get(), *old);
        [[maybe_unused]] const int truncated = ::ftruncate(fd.get(), st.st_size);
        ::fsync(fd.get());
        return error;
    }
    return fd.close();
}

// A file that does not exist yet is made under its name; a failed write removes it again.
Errno write_new(const QByteArray& path, const QByteArray& contents) {
    Fd fd(::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666));
    if (!fd.ok()) {
        return errno;
    }
    Errno error = write_durably(fd.get(), contents);
    if (const Errno closed = fd.close(); error == 0) {
        error = closed;
    }
    if (error != 0) {
        ::unlink(path.constData());
    }
    return error;
}

} // namespace

std::optional<FileError> save_file(const QString& path, const QByteArray& contents) {
    const auto result = [&path](Errno error) -> std::optional<FileError> {
        if (error == 0) {
            return std::nullopt;
        }
        return FileError{FileOp::Write, path,
                         error == not_regular ? not_regular_file_reason() : qt_error_string(error)};
    };
    QByteArray target = QFile::encodeName(path);
    if (const Errno e = follow_links(target)) {
        return result(e);
    }
    struct stat st {};
    if (::lstat(target.constData(), &st) != 0) {
        return result(errno == ENOENT ? write_new(target, contents) : errno);
    }
    if (S_ISDIR(st.st_mode)) {
        return result(EISDIR);
    }
    if (!S_ISREG(st.st_mode)) {
        return result(not_regular);
    }
    if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0) {
        return result(errno);
    }
    if (const Attempt a = replace_by_rename(target, st, contents); a.suitable) {
        return result(a.error);
    }
    return result(write_in_place(target, contents));
}
