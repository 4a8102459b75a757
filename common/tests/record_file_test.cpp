#include "file_faults.h"
#include "record_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray read_all(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void write_all(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QList<QByteArray> records(int count, int length) {
    QList<QByteArray> out;
    for (int i = 0; i < count; ++i) {
        out.append(QByteArray(length, static_cast<char>('a' + i)));
    }
    return out;
}

TEST(RecordFile, ReadsRecordsByNumberAndZerosPastTheEnd) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.dat");
    write_all(path, QByteArray("aaaaabbbbbcc"));
    EXPECT_EQ(read_record(path, 1, 5).bytes, QByteArray("aaaaa"));
    EXPECT_EQ(read_record(path, 2, 5).bytes, QByteArray("bbbbb"));
    // The third record is not wholly inside the file.
    const RecordRead third = read_record(path, 3, 5);
    EXPECT_FALSE(third.error);
    EXPECT_EQ(third.bytes, QByteArray(5, '\0'));
    EXPECT_EQ(read_record(path, 40, 5).bytes, QByteArray(5, '\0'));
    EXPECT_EQ(read_all(path), QByteArray("aaaaabbbbbcc")); // reading changed nothing
}

TEST(RecordFile, ReadingCreatesAMissingFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("new.dat");
    const RecordRead r = read_record(path, 1, 26);
    EXPECT_FALSE(r.error);
    EXPECT_EQ(r.bytes, QByteArray(26, '\0'));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST(RecordFile, ReadErrorsComeBackAsValues) {
    QTemporaryDir dir;
    const RecordRead no_folder = read_record(dir.filePath("none/r.dat"), 1, 10);
    ASSERT_TRUE(no_folder.error);
    EXPECT_EQ(no_folder.error->op, FileOp::Open);
    const RecordRead folder = read_record(dir.path(), 1, 10);
    ASSERT_TRUE(folder.error);
    EXPECT_TRUE(folder.error->text().startsWith(QStringLiteral("Не удалось открыть файл\r\n") +
                                                QDir::toNativeSeparators(dir.path()) +
                                                QStringLiteral("\r\n")));
    EXPECT_FALSE(folder.error->reason.isEmpty());
}

TEST(RecordFile, SaveReplacesALongerFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.dat");
    ASSERT_FALSE(save_records(path, records(10, 26)));
    EXPECT_EQ(QFileInfo(path).size(), 260);
    ASSERT_FALSE(save_records(path, records(3, 26)));
    EXPECT_EQ(read_all(path), QByteArray(26, 'a') + QByteArray(26, 'b') + QByteArray(26, 'c'));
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
    write_all(path, old);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A file-size limit makes every write past 64 bytes fail, as a full disk would.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        const auto error = save_records(path, records(10, 26));
        _exit(error && error->op == FileOp::Write ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not report its failure";
    EXPECT_EQ(read_all(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"r.dat"});
}

TEST(RecordFile, SaveIntoAnImmutableFolderFailsAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.dat");
    write_all(path, "old");
    ImmutableFolder frozen(dir.path());
    if (!frozen.active()) {
        GTEST_SKIP() << "this file system cannot make a folder immutable";
    }
    const auto error = save_records(path, records(2, 4));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->op, FileOp::Write);
    EXPECT_EQ(read_all(path), QByteArray("old"));
}

TEST(RecordFile, SaveUnderAFileSizeLimitFailsInProcess) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.dat");
    write_all(path, "old");
    std::optional<FileError> error;
    {
        FileSizeLimit full(20);
        error = save_records(path, records(3, 26));
    }
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->reason.isEmpty());
    EXPECT_EQ(read_all(path), QByteArray("old"));
    EXPECT_FALSE(save_records(path, records(3, 26))); // the limit is gone again
}

TEST(RecordFile, ReadsASparseGigabyteFileByRecord) {
    QTemporaryDir dir;
    const QString path = dir.filePath("big.dat");
    ASSERT_TRUE(make_sparse_file(path, qint64(1) << 30));
    const RecordRead r = read_record(path, 1, 26);
    EXPECT_FALSE(r.error);
    EXPECT_EQ(r.bytes, QByteArray(26, '\0'));
    EXPECT_EQ(QFileInfo(path).size(), qint64(1) << 30);
}

} // namespace
