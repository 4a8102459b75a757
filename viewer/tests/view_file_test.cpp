// SPDX-License-Identifier: GPL-3.0-or-later
// What the viewer reads: a regular file up to the limit; folders, FIFOs and devices are refused
// without blocking; a file nobody may read gives the system's reason.
#include "ui/testing/file_faults.h"
#include "view_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Feeds read_for_view real paths made in a temporary directory and checks the ViewFile that comes
// back. A good read fills bytes, size and cut and leaves error empty; a refused one carries an
// error with FileOp::Open and a reason. The tests share no state, as each makes its own directory.
// The last one reads in a child process, because the rights of the user running the tests decide
// the result.
TEST(ReadForView, ARegularFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Cправка.txt"));
    ASSERT_TRUE(write_file(path, "abc\r\n"));
    const ViewFile f = read_for_view(path);
    EXPECT_FALSE(f.error.has_value());
    EXPECT_EQ(f.bytes, QByteArray("abc\r\n"));
    EXPECT_EQ(f.size, 5);
    EXPECT_FALSE(f.cut);
}

TEST(ReadForView, AFileBeyondTheLimitIsCut) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big"));
    // One byte past the limit is the smallest file that must be cut: bytes stops at view_limit
    // while size still tells the full view_limit + 1.
    ASSERT_TRUE(make_sparse_file(path, view_limit + 1));
    const ViewFile f = read_for_view(path);
    EXPECT_FALSE(f.error.has_value());
    EXPECT_EQ(f.bytes.size(), view_limit);
    EXPECT_EQ(f.size, view_limit + 1);
    EXPECT_TRUE(f.cut);

    const QString exact = dir.filePath(QStringLiteral("exact"));
    // The limit itself is still allowed: ten bytes under a limit of 10 are whole, under a limit of
    // 9 they are cut.
    ASSERT_TRUE(write_file(exact, QByteArray(10, 'a')));
    EXPECT_FALSE(read_for_view(exact, 10).cut);
    EXPECT_TRUE(read_for_view(exact, 9).cut);
}

TEST(ReadForView, PathsThatAreNoRegularFileAreRefusedWithoutBlocking) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("канал"));
    // Nobody opens the writing end, so a plain blocking open would wait here forever and the test
    // would hang instead of failing.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString loop = dir.filePath(QStringLiteral("петля"));
    // A symbolic link that points to itself: following it can never reach a file.
    ASSERT_TRUE(QFile::link(loop, loop));
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {dir.path(), qt_error_string(EISDIR)},
        {fifo, not_regular_file_reason()},
        {QStringLiteral("/dev/zero"), not_regular_file_reason()},
        {loop, not_regular_file_reason()},
    };
    for (const auto& c : cases) {
        const ViewFile f = read_for_view(c.path);
        // ASSERT, since the lines below dereference the error.
        ASSERT_TRUE(f.error.has_value()) << c.path.toStdString();
        EXPECT_EQ(f.error->op, FileOp::Open);
        EXPECT_EQ(f.error->path, c.path);
        EXPECT_EQ(f.error->reason, c.reason);
        EXPECT_TRUE(f.bytes.isEmpty());
    }
}

TEST(ReadForView, AMissingFileGivesTheSystemsReason) {
    QTemporaryDir dir;
    // The empty path must give the same reason as a name that does not exist.
    for (const QString& path : {dir.filePath(QStringLiteral("нет.txt")), QString()}) {
        const ViewFile f = read_for_view(path);
        ASSERT_TRUE(f.error.has_value());
        EXPECT_EQ(f.error->op, FileOp::Open);
        EXPECT_EQ(f.error->reason, qt_error_string(ENOENT));
    }
}

TEST(ReadForView, AFileNobodyMayReadGivesTheSystemsReason) {
    QTemporaryDir dir;
    // QTemporaryDir makes its folder for the owner alone. Without this the child would be stopped
    // at the folder, also with EACCES, and the file's own mode would go untested.
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString path = dir.filePath(QStringLiteral("закрыт.txt"));
    ASSERT_TRUE(write_file(path, "secret"));
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0), 0);
    // Root reads every file: the read runs in a child that drops to the user nobody.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first: once setuid has given up root, setgid would be refused. Code 3
        // keeps "could not drop" apart from the results 0 and 1.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(3);
        }
        const ViewFile f = read_for_view(path);
        const bool refused = f.error && f.error->op == FileOp::Open &&
                             f.error->reason == qt_error_string(EACCES) && f.bytes.isEmpty();
        // A failed EXPECT in the child would not reach the parent's test result, so the outcome
        // travels as the exit code. _exit skips the exit handlers and buffers copied from the
        // parent.
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code to read.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 3) {
        GTEST_SKIP() << "cannot drop to the user nobody";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
