// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-file save of the record and text files: it never leaves a half-written file and
// never changes who the file belongs to or what links to it (vim's backupcopy=auto is the
// model: replace by rename only where that keeps all of it, else write into the file itself).
// It follows only the links the kernel's guard for shared folders would follow, and it never
// writes past the file-size limit.
#include "file_save.h"

#include "record_file.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// A system error number; 0 for success.
using Errno = int;
// The path leads to something other than a regular file or a folder.
constexpr Errno not_regular = -1;
// The file must be written into itself, but its old bytes cannot be read to be kept.
constexpr Errno unreadable = -2;
// The streaming writer gave up.
constexpr Errno cancelled = -3;

// The largest file the file-size limit (ulimit -f) lets this process write; a write past it
// would raise SIGXFSZ, which ends a process that has not ignored it.
qint64 size_limit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur > rlim_t(std::numeric_limits<qint64>::max())) {
        return std::numeric_limits<qint64>::max();
    }
    return qint64(limit.rlim_cur);
}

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

// The kernel's rule for following a symbolic link (fs.protected_symlinks): a link in a sticky
// world-writable folder only when it is the user's own or the folder owner's. `folder` holds no
// links itself.
bool may_follow(const QByteArray& folder, const struct stat& link) {
    if (link.st_uid == ::geteuid()) {
        return true;
    }
    struct stat st {};
    if (::lstat(folder.isEmpty() ? "/" : folder.constData(), &st) != 0) {
        return false;
    }
    constexpr mode_t shared = S_ISVTX | S_IWOTH;
    return (st.st_mode & shared) != shared || st.st_uid == link.st_uid;
}

QList<QByteArray> path_parts(const QByteArray& path) {
    QList<QByteArray> parts = path.split('/');
    parts.removeAll(QByteArray());
    parts.removeAll(QByteArray("."));
    return parts;
}

// The path that a save finally writes, free of symbolic links, each link of the way judged by
// the rule above: the folders walked so far are real folders, so ".." means their parent, as
// it does for the kernel. A missing last name ends the walk (the file to be made); `through_link`
// tells whether the last name of the path given was a link.
struct Walk {
    Errno error = 0;
    QByteArray path;
    bool through_link = false;
    bool missing = false; // the path names no file yet
};

Walk walk_links(const QByteArray& given) {
    Walk out;
    QList<QByteArray> rest = path_parts(given);
    QByteArray done; // "" is the root
    if (!given.startsWith('/')) {
        const QByteArray here = QFile::encodeName(QDir::currentPath());
        rest = path_parts(here) + rest;
    }
    int links = 0;
    while (!rest.isEmpty()) {
        const QByteArray name = rest.takeFirst();
        if (name == "..") {
            done.truncate(qMax<qsizetype>(0, done.lastIndexOf('/')));
            continue;
        }
        const QByteArray next = done + '/' + name;
        struct stat st {};
        if (::lstat(next.constData(), &st) != 0) {
            if (errno != ENOENT || !rest.isEmpty()) {
                out.error = errno;
                return out;
            }
            done = next; // the file to be made
            out.missing = true;
            break;
        }
        if (!S_ISLNK(st.st_mode)) {
            done = next;
            continue;
        }
        if (++links > 40) {
            out.error = not_regular; // the links lead round
            return out;
        }
        if (!may_follow(done, st)) {
            out.error = EACCES;
            return out;
        }
        QByteArray target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(next.constData(), target.data(), size_t(target.size()));
        if (n < 0) {
            out.error = errno;
            return out;
        }
        target.truncate(n);
        if (target.startsWith('/')) {
            done.clear();
        }
        out.through_link = out.through_link || rest.isEmpty();
        rest = path_parts(target) + rest;
    }
    out.path = done.isEmpty() ? QByteArray("/") : done;
    return out;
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

// A device that writes into an empty file from its start (through a buffer, as writers of
// large outputs write in small pieces), or into memory. A write past the file-size limit fails
// with EFBIG before anything reaches the file, and the first error stops it for good.
class LimitedWriter : public QIODevice {
public:
    explicit LimitedWriter(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    explicit LimitedWriter(QByteArray& memory) : memory_(&memory) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    // Writes what the buffer holds; the first error met, or 0.
    Errno finish() {
        flush();
        return error_;
    }
    qint64 size() const override { return end_; }
    bool seek(qint64 at) override {
        flush();
        return error_ == 0 && QIODevice::seek(at);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        const qint64 at = pos();
        if (error_ == 0 && length > limit_ - at) {
            fail(EFBIG);
        }
        if (error_ != 0) {
            return -1;
        }
        if (memory_ != nullptr) {
            if (memory_->size() < at + length) {
                memory_->resize(at + length, '\0');
            }
            std::memcpy(memory_->data() + at, data, size_t(length));
        } else {
            if (pending_.isEmpty()) {
                pending_at_ = at;
            }
            pending_.append(data, length);
            if (pending_.size() >= buffer_size) {
                flush();
            }
        }
        end_ = qMax(end_, at + length);
        return error_ == 0 ? length : -1;
    }

private:
    static constexpr qsizetype buffer_size = qsizetype(1) << 16;

    void flush() {
        for (qsizetype done = 0; error_ == 0 && done < pending_.size();) {
            const ssize_t n = ::pwrite(fd_, pending_.constData() + done,
                                       size_t(pending_.size() - done), pending_at_ + done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                fail(n < 0 ? errno : ENOSPC);
            }
            done += qMax<ssize_t>(n, 0);
        }
        pending_.clear();
    }
    void fail(Errno e) {
        error_ = e;
        setErrorString(qt_error_string(e));
    }

    int fd_ = -1;
    QByteArray* memory_ = nullptr;
    const qint64 limit_ = size_limit();
    QByteArray pending_;
    qint64 pending_at_ = 0;
    Errno error_ = 0;
    qint64 end_ = 0;
};

// What a save writes: bytes held at once, or a writer that streams them.
class Content {
public:
    explicit Content(const QByteArray& bytes) : bytes_(&bytes) {}
    explicit Content(const std::function<bool(QIODevice&)>& write) : write_(&write) {}

    // EFBIG when the bytes held are known to be too many for the file-size limit.
    Errno size_check() const {
        return bytes_ != nullptr && bytes_->size() > size_limit() ? EFBIG : 0;
    }
    // Writes everything into the empty file from its start and makes it durable: a full disk or
    // a failing device shows here at the latest, while the old file still stands.
    Errno write_into(int fd) const {
        if (bytes_ != nullptr) {
            return write_durably(fd, *bytes_);
        }
        LimitedWriter device(fd);
        const bool finished = (*write_)(device);
        if (const Errno e = device.finish()) {
            return e;
        }
        if (!finished) {
            return cancelled;
        }
        return ::fsync(fd) == 0 ? 0 : errno;
    }
    // All the bytes at once, for a save into the file itself.
    Errno gather(QByteArray& out) const {
        if (bytes_ != nullptr) {
            out = *bytes_;
            return 0;
        }
        LimitedWriter device(out);
        const bool finished = (*write_)(device);
        const Errno error = device.finish();
        out.truncate(device.size());
        return error != 0 ? error : finished ? 0 : cancelled;
    }

private:
    const QByteArray* bytes_ = nullptr;
    const std::function<bool(QIODevice&)>* write_ = nullptr;
};

// A save over an existing file by a temporary file and a rename: done (error 0), failed, or
// not the way for this file because the new file could not be made identical to the old.
struct Attempt {
    bool suitable = true;
    Errno error = 0;
};

Attempt replace_by_rename(const QByteArray& path, const struct stat& old, const Content& content) {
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
    Errno error = content.write_into(fd.get());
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
Errno write_in_place(const QByteArray& path, const Content& content) {
    Fd fd(::open(path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.ok()) {
        // The access check let it be written: what it lacks is the reading, without which
        // its bytes cannot be kept for the restore.
        const bool write_only = errno == EACCES &&
                                ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0 &&
                                ::faccessat(AT_FDCWD, path.constData(), R_OK, AT_EACCESS) != 0;
        return write_only ? unreadable : errno;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        return errno;
    }
    if (!S_ISREG(st.st_mode)) {
        return not_regular;
    }
    QByteArray contents;
    if (const Errno e = content.gather(contents)) {
        return e;
    }
    if (contents.size() > size_limit()) {
        return EFBIG;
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
Errno write_new(const QByteArray& path, const Content& content) {
    if (const Errno e = content.size_check()) {
        return e;
    }
    Fd fd(::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666));
    if (!fd.ok()) {
        return errno;
    }
    Errno error = content.write_into(fd.get());
    if (const Errno closed = fd.close(); error == 0) {
        error = closed;
    }
    if (error != 0) {
        ::unlink(path.constData());
    }
    return error;
}

std::optional<FileError> save(const QString& path, const Content& content) {
    const auto result = [&path](Errno error) -> std::optional<FileError> {
        switch (error) {
        case 0:
            return std::nullopt;
        case not_regular:
            return FileError{FileOp::Write, path, not_regular_file_reason()};
        case unreadable:
            return FileError{FileOp::Write, path, unreadable_file_reason()};
        case cancelled:
            return FileError{FileOp::Write, path, QStringLiteral("запись отменена"), true};
        default:
            return FileError{FileOp::Write, path, qt_error_string(error)};
        }
    };
    const Walk walk = walk_links(QFile::encodeName(path));
    if (walk.error != 0) {
        return result(walk.error);
    }
    const QByteArray& target = walk.path;
    struct stat st {};
    if (::lstat(target.constData(), &st) != 0) {
        return result(errno == ENOENT ? write_new(target, content) : errno);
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
    if (const Errno e = content.size_check()) {
        return result(e);
    }
    if (const Attempt a = replace_by_rename(target, st, content); a.suitable) {
        return result(a.error);
    }
    return result(write_in_place(target, content));
}

} // namespace

void ignore_file_size_signal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

QString unreadable_file_reason() {
    return QStringLiteral("файл нельзя прочитать, поэтому его прежнее содержимое не сохранить при "
                          "сбое");
}

bool saving_creates_through_link(const QString& path) {
    const Walk walk = walk_links(QFile::encodeName(path));
    return walk.error == 0 && walk.through_link && walk.missing;
}

std::optional<QString> create_refusal(const QString& path) {
    const Walk walk = walk_links(QFile::encodeName(path));
    if (walk.error == EACCES) {
        return qt_error_string(EACCES);
    }
    if (walk.error == not_regular) {
        return not_regular_file_reason();
    }
    return std::nullopt;
}

std::optional<FileError> save_file(const QString& path, const QByteArray& contents) {
    return save(path, Content(contents));
}

std::optional<FileError> save_file_streamed(const QString& path,
                                            const std::function<bool(QIODevice&)>& write) {
    return save(path, Content(write));
}
