// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testing/file_faults.h"

#include "record_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <random>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Puts real faults in the way of file commands and checks how they answer. The guard objects
// change a folder's flag or mode, or the process's file size limit, when made and undo it in their
// destructors, so their scope is the time the fault lasts. Other functions make unusual paths,
// compare what the command told FakeDialogs, or look at the disk before and after it. run_forked()
// gives a body its own process, for checks that need another user or may hang.
bool set_immutable(const QString& path, bool on) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        // FS_IOC_SETFLAGS writes the whole set of flags, so the set just read is changed in one
        // bit and the folder's other flags survive.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

} // namespace

ImmutableFolder::ImmutableFolder(const QString& path) : path_(path) {
    active_ = set_immutable(path_, true);
}

ImmutableFolder::~ImmutableFolder() {
    // A flag that was never set needs no clearing. One that was set must go before the folder's
    // owner tries to delete it, so this object must end before a QTemporaryDir that holds the
    // folder.
    if (active_) {
        set_immutable(path_, false);
    }
}

ReadOnlyFolder::ReadOnlyFolder(const QString& path) : path_(path) {
    ::chmod(QFile::encodeName(path_).constData(), 0555);
}

// Leaves the folder at 0700, whatever mode it had before, so that its owner can remove the files
// in it again.
ReadOnlyFolder::~ReadOnlyFolder() {
    ::chmod(QFile::encodeName(path_).constData(), 0700);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    // Only the soft limit moves. An ordinary process cannot raise a lowered hard limit again, and
    // the destructor could then not restore the old one.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
}

bool make_sparse_file(const QString& path, qint64 size) {
    QFile f(path);
    // Opening for writing empties a file already there, and resize() then sets the length without
    // writing any data.
    return f.open(QIODevice::WriteOnly) && f.resize(size);
}

QByteArray random_bytes(qsizetype size, unsigned seed) {
    // The standard fixes the numbers mt19937 gives for a seed, so the bytes are the same on every
    // platform. Each byte takes the low eight bits of one number.
    std::mt19937 generator(seed);
    QByteArray out(size, '\0');
    for (char& c : out) {
        c = static_cast<char>(generator() & 0xFF);
    }
    return out;
}

void expect_file_error(const FakeDialogs& dialogs, const QString& head, const QString& path) {
    const auto messages = dialogs.messages();
    // Stops here because back() needs a message. The assertion leaves only this function, and the
    // calling test goes on.
    ASSERT_FALSE(messages.isEmpty()) << "no message was shown";
    const FakeDialogs::Call m = messages.back();
    EXPECT_EQ(m.title, QStringLiteral("Ошибка"));
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    const QString start =
        head + QStringLiteral("\r\n") + QDir::toNativeSeparators(path) + QStringLiteral("\r\n");
    EXPECT_TRUE(m.text.startsWith(start)) << m.text.toStdString();
    EXPECT_GT(m.text.size(), start.size()) << "no reason given";
}

void expect_replace_question(const FakeDialogs::Call& message, const QString& name) {
    EXPECT_EQ(message.kind, FakeDialogs::Kind::Message);
    EXPECT_EQ(message.text,
              QStringLiteral("Файл ") + name + QStringLiteral(" уже существует. Заменить его?"));
    EXPECT_EQ(message.title, QStringLiteral("Сохранить как"));
    EXPECT_EQ(message.icon, MsgIcon::Exclamation);
    EXPECT_EQ(message.buttons, MsgButtons::YesNoDefaultNo);
}

QString last_reason(const FakeDialogs& dialogs) {
    const auto messages = dialogs.messages();
    // Counting from 0, the head is field 0, the path field 1 and the reason field 2. With no end
    // given, line breaks inside the reason are kept; a text with fewer than two breaks gives an
    // empty string.
    return messages.isEmpty() ? QString() : messages.back().text.section(QStringLiteral("\r\n"), 2);
}

QList<UnopenablePath> unopenable_paths(const QString& folder) {
    const QDir dir(folder);
    // The target is never made, so opening the link follows it to nothing and fails with ENOENT,
    // like the missing file. `folder` must not yet hold any of the names made here.
    EXPECT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere.dat")),
                            dir.filePath(QStringLiteral("link.dat"))));
    EXPECT_TRUE(dir.mkdir(QStringLiteral("folder.dat")));
    EXPECT_EQ(
        ::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.dat"))).constData(), 0600), 0);
    return {
        {"a missing file", dir.filePath(QStringLiteral("опечатка.dat")), qt_error_string(ENOENT)},
        {"a dangling link", dir.filePath(QStringLiteral("link.dat")), qt_error_string(ENOENT)},
        {"a folder", dir.filePath(QStringLiteral("folder.dat")), qt_error_string(EISDIR)},
        {"a FIFO", dir.filePath(QStringLiteral("fifo.dat")), not_regular_file_reason()},
    };
}

void expect_only_open_error(const FakeDialogs& dialogs, const QString& path,
                            const QString& reason) {
    // Counts dialogs of every kind, so a file dialog shown besides the message fails too.
    ASSERT_EQ(dialogs.calls.size(), 1);
    const FakeDialogs::Call& m = dialogs.calls[0];
    EXPECT_EQ(m.kind, FakeDialogs::Kind::Message);
    EXPECT_EQ(m.text, QStringLiteral("Не удалось открыть файл\r\n") +
                          QDir::toNativeSeparators(path) + QStringLiteral("\r\n") + reason);
    EXPECT_EQ(m.title, QStringLiteral("Ошибка"));
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
}

QList<SpecialFile> special_files() {
    const auto fifo = [](const QString& path) {
        return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    };
    const auto socket = [](const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path must fit in sun_path with its closing zero, which the zeroed address supplies.
        // On Linux the array has 108 bytes: a name of 107 fits, one of 108 is refused.
        if (name.size() >= qsizetype(sizeof(address.sun_path))) {
            return false;
        }
        std::memcpy(address.sun_path, name.constData(), name.size());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool ok =
            fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        // Closing the descriptor leaves the socket's name in the folder, and that name is what the
        // tests need.
        if (fd >= 0) {
            ::close(fd);
        }
        return ok;
    };
    const auto device = [](const QString& path) {
        return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    };
    const auto loop = [](const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        // A relative target is looked up in the link's own folder, so the bare file name leads
        // back to the link.
        const QByteArray self = QFile::encodeName(QFileInfo(path).fileName());
        return ::symlink(self.constData(), name.constData()) == 0;
    };
    return {{"a FIFO", fifo, S_IFIFO},
            {"a socket", socket, S_IFSOCK},
            {"a device", device, S_IFCHR},
            {"a symbolic link to itself", loop, S_IFLNK}};
}

void with_each_special_file(const QString& path,
                            const std::function<void(const SpecialFile&)>& use) {
    for (const SpecialFile& special : special_files()) {
        if (!special.make(path)) {
            continue; // a device node needs root
        }
        use(special);
        EXPECT_EQ(file_type(path), special.type) << special.what << " was replaced";
        // Frees the path for the next kind, whose `make` would otherwise fail on the existing name
        // and be skipped. The path must be free at the start for the same reason.
        QFile::remove(path);
    }
}

mode_t file_type(const QString& path) {
    struct stat st {};
    // lstat() does not follow links, so a link is reported as itself, even one that leads nowhere.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        return 0;
    }
    return st.st_mode & S_IFMT;
}

QStringList folder_snapshot(const QString& folder) {
    QStringList out;
    const QDir root(folder);
    // Without QDir::System the listing would leave out dangling links and special files.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = root.relativeFilePath(path);
        // Asked first because isDir() follows links and would report a link to a folder as a
        // folder.
        if (info.isSymLink()) {
            out.append(name + QStringLiteral(": link to ") + info.symLinkTarget());
        } else if (info.isDir()) {
            out.append(name + QStringLiteral("/: folder"));
        } else {
            const QByteArray bytes = read_file(path);
            const QString shown =
                bytes.size() <= 40
                    ? QString::fromLatin1(bytes)
                    : QStringLiteral("%1 bytes, md5 %2")
                          .arg(bytes.size())
                          .arg(QString::fromLatin1(
                              QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));
            out.append(name + QStringLiteral(": file «") + shown + QStringLiteral("»"));
        }
    }
    // The iterator promises no order, and the snapshots are compared as lists.
    out.sort();
    return out;
}

OpenCounter::OpenCounter(const QString& path) {
    // Non-blocking, so that the read in opens() returns once no events are left instead of waiting
    // for the next open.
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ >= 0) {
        ::inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN);
    }
}

OpenCounter::~OpenCounter() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

int OpenCounter::opens() {
    // Aligned because the events are read in place through an inotify_event pointer.
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t got = fd_ < 0 ? -1 : ::read(fd_, buffer, sizeof(buffer));
        if (got <= 0) {
            return opens_;
        }
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            opens_ += (event->mask & IN_OPEN) != 0 ? 1 : 0;
            // Events vary in length: a fixed header, then `len` bytes of name.
            at += ssize_t(sizeof(inotify_event)) + event->len;
        }
    }
}

namespace {

int run_forked(const std::function<int()>& body, const Ordinary* who, int seconds) {
    const pid_t child = ::fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        if (who != nullptr && ::geteuid() == 0) {
            const std::vector<gid_t> groups(who->groups.begin(), who->groups.end());
            // The user id goes last: once it is dropped, the process may no longer change its
            // groups. A failure exits with 125, so the body never runs as root by mistake.
            if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(who->gid) != 0 ||
                ::setuid(who->uid) != 0) {
                _exit(125);
            }
        }
        ::alarm(static_cast<unsigned>(seconds));
        // _exit() skips the exit handlers and stdio buffers copied from the test process. Only the
        // low eight bits reach the parent, so a body that returns 256 is seen as 0.
        _exit(body());
    }
    int status = 0;
    // A signal caught by the parent interrupts the wait but does not end the child, so the wait is
    // repeated.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

int run_unprivileged(const std::function<int()>& body, const Ordinary& who, int seconds) {
    return run_forked(body, &who, seconds);
}

int run_in_child(const std::function<int()>& body, int seconds) {
    return run_forked(body, nullptr, seconds);
}
