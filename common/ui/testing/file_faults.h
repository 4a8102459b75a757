#pragma once

#include "fake_dialogs.h"

#include <QByteArray>
#include <QString>

#include <sys/resource.h>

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

// Limits the size of every file this process writes to `bytes` for the object's lifetime, as a
// full disk would: writes past it fail with EFBIG (SIGXFSZ is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

// Writes `bytes` to a new file at `path`; false on failure.
bool write_file(const QString& path, const QByteArray& bytes);
// The whole content of a file (empty when it cannot be read).
QByteArray read_file(const QString& path);
// A file of `size` bytes that holds no data blocks (all zeros when read).
bool make_sparse_file(const QString& path, qint64 size);
// `size` pseudo-random bytes, the same for the same seed.
QByteArray random_bytes(qsizetype size, unsigned seed);

// The last message shown is the file-error message: title "Ошибка", exclamation, OK, and the
// text `head` ("Не удалось записать файл"), CR LF, the path, CR LF and a reason that is not
// empty. Checked with GoogleTest expectations.
void expect_file_error(const FakeDialogs& dialogs, const QString& head, const QString& path);
