// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/testing/fake_dialogs.h"
#include "ui/testing/test_files.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <sys/resource.h>
#include <sys/types.h>

// Faults for the file commands' tests that hold for root too (CI runs as root, where permission
// bits stop nothing).

// Makes a folder immutable (chattr +i) for the object's lifetime: nobody, root included, can
// create, replace or remove a file in it. `active()` is false where the file system or the
// process cannot set the flag; tests skip then.
class ImmutableFolder {
public:
    explicit ImmutableFolder(const QString& path);
    ~ImmutableFolder();
    ImmutableFolder(const ImmutableFolder&) = delete;
    ImmutableFolder& operator=(const ImmutableFolder&) = delete;
    bool active() const { return active_; }

private:
    QString path_;
    bool active_ = false;
};

// Makes a folder read-only for everybody but root (r-x for all) for the object's lifetime, so an
// ordinary user, the folder's owner too, may enter it but not create a file in it.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    QString path_;
};

// Limits the size of every file this process writes to `bytes` for the object's lifetime, as a
// full disk would. The signal a write past it raises (SIGXFSZ) is left as the process has it: a
// program's start-up ignores it, so that such a write fails with EFBIG instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
};

// A file of `size` bytes that holds no data blocks (all zeros when read).
bool make_sparse_file(const QString& path, qint64 size);
// `size` pseudo-random bytes, the same for the same seed.
QByteArray random_bytes(qsizetype size, unsigned seed);

// The last message shown is the file-error message: title "Ошибка", exclamation, OK, and the
// text `head` ("Не удалось записать файл"), CR LF, the path, CR LF and a reason that is not
// empty. Checked with GoogleTest expectations.
void expect_file_error(const FakeDialogs& dialogs, const QString& head, const QString& path);
// The message is the question before replacing the file `name` that the save dialog did not
// ask about: "Файл <name> уже существует. Заменить его?", Да and Нет with Нет the default.
void expect_replace_question(const FakeDialogs::Call& message, const QString& name);
// The reason of the last message shown: what follows its second line break.
QString last_reason(const FakeDialogs& dialogs);
// The reason given for a path that is not a regular file.
inline const QString not_a_regular_file = QStringLiteral("не является обычным файлом");

// Paths in `folder` that a file named on the command line cannot be opened at, each with the
// reason its open message gives: a missing file, a dangling link (to "nowhere.dat", which must
// stay missing), a folder and a FIFO. The link, the folder and the FIFO are made here.
struct UnopenablePath {
    const char* what;
    QString path;
    QString reason;
};
QList<UnopenablePath> unopenable_paths(const QString& folder);
// The only call to the dialogs was the message "Не удалось открыть файл", CR LF, the path, CR LF
// and `reason`: title "Ошибка", exclamation, OK.
void expect_only_open_error(const FakeDialogs& dialogs, const QString& path, const QString& reason);

// The kinds of path that are not regular files, each made at a path in a folder the test owns:
// a FIFO, a socket, a character device (a second null device; root only) and a symbolic link
// that points to itself. `make` is false where the process cannot make that kind.
struct SpecialFile {
    const char* what;
    std::function<bool(const QString&)> make;
    mode_t type; // S_IFIFO, S_IFSOCK, S_IFCHR or S_IFLNK, as lstat reports it
};
QList<SpecialFile> special_files();
// Makes each kind of special file in turn at `path` (the kinds this process can make), runs
// `use` on it, expects it to be of its kind still, and removes it again.
void with_each_special_file(const QString& path,
                            const std::function<void(const SpecialFile&)>& use);
// The type bits of lstat for the path, or 0 when it does not exist.
mode_t file_type(const QString& path);
// Everything under a folder, hidden names too, one line each in order of their paths relative
// to it: "name/: folder", "name: file «bytes»" (a long one by its size and a hash), "name: link
// to target". Two snapshots are equal when nothing there was made, removed, changed or replaced
// by another kind.
QStringList folder_snapshot(const QString& folder);

// Counts the opens of one file by any process while the object lives (inotify IN_OPEN).
class OpenCounter {
public:
    explicit OpenCounter(const QString& path);
    ~OpenCounter();
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;
    int opens(); // the opens seen so far

private:
    int fd_ = -1;
    int opens_ = 0;
};

// Who an unprivileged child runs as: nobody and nogroup unless told otherwise, with `groups`
// as its only supplementary groups.
struct Ordinary {
    uid_t uid = 65534;
    gid_t gid = 65534;
    QList<gid_t> groups;
};

// Runs `body` in a forked child as an ordinary user and returns its exit code; -1 when it was
// killed (after `seconds` it is, by an alarm: a body that hangs fails instead of hanging the
// suite). As root the child drops to `who`; any other user stays who it is, which is ordinary
// already. The body must not touch windows: it runs in a copy of the test process.
int run_unprivileged(const std::function<int()>& body, const Ordinary& who = {}, int seconds = 10);
// The same in a child that stays who the test process is.
int run_in_child(const std::function<int()>& body, int seconds = 10);
