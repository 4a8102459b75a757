// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_file.h"
#include "ui/testing/file_faults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Runs read_records and save_records on real files in a temporary folder of the test's own, then
// checks both the returned value and what is left on disk. A read gives its bytes joined together
// with an optional error; a save gives only an optional FileError, so a false result means
// success. The failure tests prepare the file system first and then make the call, some of them in
// a child process whose exit code carries the verdict. records() makes the input of the saves:
// record i is the letter 'a' + i repeated, so records(3, 26) is 26 a's, 26 b's and 26 c's.
QList<QByteArray> records(int count, int length) {
    QList<QByteArray> out;
    for (int i = 0; i < count; ++i) {
        out.append(QByteArray(length, static_cast<char>('a' + i)));
    }
    return out;
}

TEST(RecordFile, ReadsTheFirstRecordsOfTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.dat");
    ASSERT_TRUE(write_file(path, QByteArray("aaaaabbbbbcc")));
    EXPECT_EQ(read_records(path, 5, 2).bytes, QByteArray("aaaaabbbbb"));
    // The file is shorter than three records: what there is comes back.
    const RecordsRead three = read_records(path, 5, 3);
    EXPECT_FALSE(three.error);
    // Three records of 5 bytes would be 15; the last, incomplete one comes back unpadded, so a
    // caller cannot count on a whole number of records.
    EXPECT_EQ(three.bytes, QByteArray("aaaaabbbbbcc"));
    EXPECT_EQ(read_file(path), QByteArray("aaaaabbbbbcc")); // reading changed nothing
}

TEST(RecordFile, ReadingCreatesAMissingFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("new.dat");
    const RecordsRead r = read_records(path, 26, 20);
    EXPECT_FALSE(r.error);
    EXPECT_TRUE(r.bytes.isEmpty());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST(RecordFile, ReadErrorsComeBackAsValues) {
    QTemporaryDir dir;
    // Only a missing file is created, not a missing folder, so the open still fails here.
    const RecordsRead no_folder = read_records(dir.filePath("none/r.dat"), 10, 50);
    ASSERT_TRUE(no_folder.error);
    EXPECT_EQ(no_folder.error->op, FileOp::Open);
    const RecordsRead folder = read_records(dir.path(), 10, 50);
    ASSERT_TRUE(folder.error);
    // The text is a headline, the path and the reason, joined by CR LF. The reason is left out of
    // the comparison and only has to be non-empty.
    EXPECT_TRUE(folder.error->text().startsWith(QStringLiteral("Не удалось открыть файл\r\n") +
                                                QDir::toNativeSeparators(dir.path()) +
                                                QStringLiteral("\r\n")));
    EXPECT_FALSE(folder.error->reason.isEmpty());
}

TEST(RecordFile, AFifoIsRefusedWithoutWaitingForAWriter) {
    QTemporaryDir dir;
    const QString path = dir.filePath("fifo");
    // The test relies on the first entry being the FIFO; the file type check at the end would show
    // another kind.
    ASSERT_TRUE(special_files()[0].make(path));
    // The FIFO has to exist before its folder becomes read-only. Declared after dir, this guard is
    // also destroyed before dir removes the folder.
    ReadOnlyFolder read_only(dir.path());
    // An ordinary user may not write this FIFO, so only a reading open is left, and that one
    // waits for a writer forever: the child would hang if the reader opened it.
    const int code = run_unprivileged([&path] {
        const RecordsRead r = read_records(path, 26, 20);
        return r.error && r.error->op == FileOp::Open &&
                       r.error->reason == QStringLiteral("не является обычным файлом")
                   ? 0
                   : 1;
    });
    EXPECT_EQ(code, 0) << "-1: the read hung; 1: no refusal";
    // The refused path still names the FIFO: the read did not put an ordinary file in its place.
    EXPECT_EQ(file_type(path), mode_t(S_IFIFO));
}

TEST(RecordFile, AMissingFileThatCannotBeMadeGivesTheReasonOfTheMaking) {
    QTemporaryDir dir;
    ReadOnlyFolder read_only(dir.path());
    const QString path = dir.filePath("new.dat");
    // Root is not held back by a folder's permission bits, so the read has to run as an ordinary
    // user to meet EACCES.
    const int code = run_unprivileged([&path] {
        const RecordsRead r = read_records(path, 26, 20);
        // The file is missing, so a plain open would give ENOENT; the reason expected is the one
        // from the attempt to create it.
        return r.error && r.error->reason == qt_error_string(EACCES) ? 0 : 1;
    });
    EXPECT_EQ(code, 0) << "the reason was not that the folder may not be written";
    EXPECT_FALSE(QFile::exists(path));
}

// Another user's link in a shared sticky folder that leads to a missing file: the Open rule
// that creates a missing file does not make it where the link leads, for root neither.
TEST(RecordFile, AStrangersLinkInASharedFolderCreatesNothingWhereItLeads) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "a link of another user needs root";
    }
    QTemporaryDir dir;
    const QByteArray shared = QFile::encodeName(dir.filePath("shared"));
    ASSERT_EQ(::mkdir(shared.constData(), 0755), 0);
    // The mode given to mkdir is cut by the umask, so chmod sets the sticky, world-writable mode
    // exactly.
    ASSERT_EQ(::chmod(shared.constData(), 01777), 0);
    const QString planted = dir.filePath("planted.dat");
    const QByteArray link = shared + "/meas.dat";
    ASSERT_EQ(::symlink(QFile::encodeName(planted).constData(), link.constData()), 0);
    // lchown changes the link itself; chown would follow it to the missing file and fail.
    ASSERT_EQ(::lchown(link.constData(), 65534, 65534), 0);

    const RecordsRead r = read_records(QFile::decodeName(link), 10, 50);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->op, FileOp::Open);
    EXPECT_EQ(r.error->reason, qt_error_string(EACCES));
    EXPECT_FALSE(QFileInfo::exists(planted));

    // The user's own link there is followed, as the save follows it.
    ASSERT_EQ(::lchown(link.constData(), 0, 0), 0);
    // Only the owner of the link has changed since the refusal, so it was the ownership that
    // mattered and not the link as such. The missing target is now created.
    EXPECT_FALSE(read_records(QFile::decodeName(link), 10, 50).error);
    EXPECT_TRUE(QFileInfo::exists(planted));
}

TEST(RecordFile, TheFileIsOpenedOnceHoweverManyRecordsItHolds) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.dat");
    ASSERT_TRUE(write_file(path, QByteArray(26 * 30, 'x')));
    // Counting starts after write_file, whose own open would otherwise be included. The file holds
    // 30 records and 20 are asked for, so an open for each record would show as 20.
    OpenCounter counter(path);
    EXPECT_EQ(read_records(path, 26, 20).bytes.size(), 26 * 20);
    EXPECT_EQ(counter.opens(), 1);
}

TEST(RecordFile, AFileReplacedWhileItIsReadGivesOneWholeVersion) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.dat");
    // Both versions are 78 bytes long, less than the 520 asked for, so a read should return a
    // version to its end and only the letters tell which one.
    const QByteArray versions[] = {QByteArray(26 * 3, 'a'), QByteArray(26 * 3, 'b')};
    ASSERT_TRUE(write_file(path, versions[0]));
    // Another program keeps replacing the file by the other version, as an editor's save does.
    std::atomic<bool> stop = false;
    std::thread other([&] {
        // The new version is written under another name in the same folder, so that rename stays
        // within one file system and swaps it in atomically: path names a complete file at every
        // moment.
        const QString temp = dir.filePath("next.dat");
        for (int i = 1; !stop; ++i) {
            if (write_file(temp, versions[i % 2])) {
                ::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData());
            }
        }
    });
    // Bad reads are counted, not asserted: an ASSERT would return from the test with the thread
    // still joinable, and its destructor would end the program. An empty or short read counts as
    // mixed too.
    int mixed = 0;
    for (int i = 0; i < 300; ++i) {
        const QByteArray got = read_records(path, 26, 20).bytes;
        mixed += got == versions[0] || got == versions[1] ? 0 : 1;
    }
    stop = true;
    other.join();
    EXPECT_EQ(mixed, 0) << "reads that mixed the two versions";
}

TEST(RecordFile, SaveReplacesALongerFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.dat");
    ASSERT_FALSE(save_records(path, records(10, 26)));
    EXPECT_EQ(QFileInfo(path).size(), 260);
    // The new content is 78 bytes against 260 before; writing over the old file in place without
    // truncating it would leave 182 old bytes at the end.
    ASSERT_FALSE(save_records(path, records(3, 26)));
    EXPECT_EQ(read_file(path), QByteArray(26, 'a') + QByteArray(26, 'b') + QByteArray(26, 'c'));
}

TEST(RecordFile, SaveErrorsLeaveNoFile) {
    QTemporaryDir dir;
    const auto no_folder = save_records(dir.filePath("none/r.dat"), records(1, 4));
    ASSERT_TRUE(no_folder);
    EXPECT_EQ(no_folder->op, FileOp::Write);
    EXPECT_TRUE(no_folder->text().startsWith(QStringLiteral("Не удалось записать файл\r\n")));
    EXPECT_TRUE(save_records(dir.path(), records(1, 4)));
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

TEST(RecordFile, SaveFailingPartWayKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.dat");
    const QByteArray old = QByteArray(100, 'x');
    ASSERT_TRUE(write_file(path, old));
    // The limit applies to the whole process and its signal can kill it, so the save runs in a
    // child.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A file-size limit makes every write past 64 bytes fail, as a full disk would.
        // The signal at its default action ends the process: the save must not write past it.
        std::signal(SIGXFSZ, SIG_DFL);
        // The records take 260 bytes, so the save crosses the limit after some bytes may already
        // have been written. The old file's 100 bytes are not affected, as the limit concerns
        // writing only.
        rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        const auto error = save_records(path, records(10, 26));
        // _exit runs no destructors; the child's copy of dir would otherwise delete the folder
        // that the parent still has to look at.
        _exit(error && error->op == FileOp::Write ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // This is false if SIGXFSZ killed the child, which means the save did write past the limit.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not report its failure";
    EXPECT_EQ(read_file(path), old);
    // Hidden files are listed too, so that a temporary file left by the failed save would show up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"r.dat"});
}

TEST(RecordFile, SaveIntoAnImmutableFolderFailsAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.dat");
    ASSERT_TRUE(write_file(path, "old"));
    ImmutableFolder frozen(dir.path());
    if (!frozen.active()) {
        GTEST_SKIP() << "this file system cannot make a folder immutable";
    }
    const auto error = save_records(path, records(2, 4));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->op, FileOp::Write);
    EXPECT_EQ(read_file(path), QByteArray("old"));
}

TEST(RecordFile, SaveUnderAFileSizeLimitFailsInProcess) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.dat");
    ASSERT_TRUE(write_file(path, "old"));
    // Declared outside the block so that the result outlives the limit and is checked once writing
    // works again.
    std::optional<FileError> error;
    {
        FileSizeLimit full(20);
        error = save_records(path, records(3, 26));
    }
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->reason.isEmpty());
    EXPECT_EQ(read_file(path), QByteArray("old"));
    EXPECT_FALSE(save_records(path, records(3, 26))); // the limit is gone again
}

TEST(RecordFile, ReadsOnlyTheStartOfASparseGigabyteFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("big.dat");
    // A sparse file has its length without stored data, so it is quick to make; its holes read as
    // zero bytes, which gives the 520 zeros expected below.
    ASSERT_TRUE(make_sparse_file(path, qint64(1) << 30));
    const RecordsRead r = read_records(path, 26, 20);
    EXPECT_FALSE(r.error);
    EXPECT_EQ(r.bytes, QByteArray(26 * 20, '\0'));
    EXPECT_EQ(QFileInfo(path).size(), qint64(1) << 30);
}

} // namespace
