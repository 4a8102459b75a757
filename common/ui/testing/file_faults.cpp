#include "file_faults.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <random>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

bool set_immutable(const QString& path, bool on) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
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
    if (active_) {
        set_immutable(path_, false);
    }
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
}

bool write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray read_file(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool make_sparse_file(const QString& path, qint64 size) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.resize(size);
}

QByteArray random_bytes(qsizetype size, unsigned seed) {
    std::mt19937 generator(seed);
    QByteArray out(size, '\0');
    for (char& c : out) {
        c = static_cast<char>(generator() & 0xFF);
    }
    return out;
}

void expect_file_error(const FakeDialogs& dialogs, const QString& head, const QString& path) {
    const auto messages = dialogs.messages();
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
