// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testing/file_fault_table.h"

#include "ui/testing/file_faults.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace {

// Runs a window's file command against paths it cannot use, damaged files and a full disk, as rows
// of a parameterised test. Three functions give tables of named checks; file_fault_rows pairs each
// check with a maker of commands, and the Row test makes a fresh command, sets it up and hands it
// to one check. A check puts what it needs on the disk, calls run with a path, then compares the
// recorded messages, the window or the disk with what is due.
const QString open_failed = QStringLiteral("Не удалось открыть файл");
const QString write_failed = QStringLiteral("Не удалось записать файл");

// The command showed the file error for `path` and no other message of its own, and the
// window shows what it showed before.
void expect_refused(FileCommand& command, const QString& head, const QString& path) {
    EXPECT_EQ(command.dialogs.messages().size(), command.messages_before_the_file() + 1)
        << "the file error and no other message";
    expect_file_error(command.dialogs, head, path);
    command.expect_unchanged();
}

QString file_path(const FileCommand& command) {
    return command.dir.filePath(command.file_name());
}

// The name `stem` with the extension of the command's own file name.
QString named(const FileCommand& command, const QString& stem) {
    // suffix() takes what follows the last dot: for a command file `list.dat` the stem `new` gives
    // `new.dat`.
    return command.dir.filePath(stem + QLatin1Char('.') + QFileInfo(command.file_name()).suffix());
}

} // namespace

// The defaults here serve commands without record files. ADD_FAILURE marks the test failed but
// lets it run on, so a value must still be returned; a command given the rows of
// record_reading_faults has to override what those rows call.
QByteArray FileCommand::three_records() const {
    ADD_FAILURE() << "this command reads no record file";
    return {};
}

void FileCommand::expect_three_records_shown() {
    ADD_FAILURE() << "this command reads no record file";
}

// The empty list alone would let the damaged-files row pass without a single round; the failure
// prevents that.
QList<std::pair<const char*, QByteArray>> FileCommand::damaged_files() const {
    ADD_FAILURE() << "this command reads no record file";
    return {};
}

void FileCommand::expect_shown_by_the_rules(const QByteArray&) {
    ADD_FAILURE() << "this command reads no record file";
}

void FileCommand::reset() {
    ADD_FAILURE() << "this command reads no record file";
}

std::vector<FileFault> open_faults() {
    return {
        {"AFolderInsteadOfAFile",
         [](FileCommand& c) {
             c.run(c.dir.path());
             expect_refused(c, open_failed, c.dir.path());
             EXPECT_TRUE(QFileInfo(c.dir.path()).isDir());
         }},
        {"AMissingFolder",
         [](FileCommand& c) {
             const QString path = c.dir.filePath(QStringLiteral("none/") + c.file_name());
             c.run(path);
             expect_refused(c, open_failed, path);
             EXPECT_FALSE(QFileInfo::exists(path));
         }},
        {"AMissingNameInAFolderThatCannotChange",
         [](FileCommand& c) {
             const QString path = named(c, QStringLiteral("new"));
             ImmutableFolder frozen(c.dir.path());
             // GTEST_SKIP returns from this lambda, so the command is not run and the row counts
             // as skipped, not passed.
             if (!frozen.active()) {
                 GTEST_SKIP() << "this file system cannot make a folder immutable";
             }
             c.run(path);
             expect_refused(c, open_failed, path);
             // A command that makes a missing file tells why it could not be made, not that
             // the file is missing.
             EXPECT_EQ(last_reason(c.dialogs),
                       qt_error_string(c.makes_a_missing_file() ? EPERM : ENOENT));
             EXPECT_FALSE(QFileInfo::exists(path));
         }},
        {"WhatIsNotARegularFileIsRefusedAndLeftAsItWas",
         [](FileCommand& c) {
             const QString path = named(c, QStringLiteral("special"));
             with_each_special_file(path, [&](const SpecialFile& special) {
                 SCOPED_TRACE(special.what);
                 // expect_refused counts all recorded messages: without clearing, a second special
                 // file would find 2 where 1 is due.
                 c.dialogs.calls.clear();
                 c.run(path);
                 expect_refused(c, open_failed, path);
                 EXPECT_EQ(last_reason(c.dialogs), not_a_regular_file);
             });
         }},
    };
}

std::vector<FileFault> record_reading_faults() {
    return {
        {"TheFileIsOpenedOnceForAllItsRecords",
         [](FileCommand& c) {
             const QString path = file_path(c);
             ASSERT_TRUE(write_file(path, c.three_records()));
             // Made after the file is written, so that opening it for writing is not among the
             // opens counted.
             OpenCounter counter(path);
             c.run(path);
             c.expect_three_records_shown();
             EXPECT_EQ(counter.opens(), 1);
         }},
        {"DamagedFilesAreReadByTheRulesAndStayUnchanged",
         [](FileCommand& c) {
             for (const auto& [what, bytes] : c.damaged_files()) {
                 SCOPED_TRACE(what);
                 const QString path = named(c, QString::fromLatin1(what));
                 ASSERT_TRUE(write_file(path, bytes));
                 c.dialogs.calls.clear();
                 c.run(path);
                 c.expect_shown_by_the_rules(bytes);
                 EXPECT_EQ(read_file(path), bytes);
                 // No `+ 1` here, unlike expect_refused: a damaged file is to be shown by the
                 // rules, not reported as an error.
                 EXPECT_EQ(c.dialogs.messages().size(), c.messages_before_the_file())
                     << "no complaint";
                 c.reset();
             }
         }},
        {"ASparseGigabyteFileGivesNoRowsAndStaysUnchanged",
         [](FileCommand& c) {
             const QString path = named(c, QStringLiteral("big"));
             ASSERT_TRUE(make_sparse_file(path, qint64(1) << 30));
             c.run(path);
             // The window must show what a file with no bytes would give. Below, the size,
             // 1073741824, is compared instead of the content, which spares reading a gigabyte
             // into memory.
             c.expect_shown_by_the_rules(QByteArray());
             EXPECT_EQ(QFileInfo(path).size(), qint64(1) << 30);
             EXPECT_EQ(c.dialogs.messages().size(), c.messages_before_the_file()) << "no complaint";
         }},
    };
}

std::vector<FileFault> save_faults() {
    return {
        {"IntoAMissingFolder",
         [](FileCommand& c) {
             const QString path = c.dir.filePath(QStringLiteral("none/") + c.file_name());
             c.run(path);
             expect_refused(c, write_failed, path);
             EXPECT_FALSE(QFileInfo::exists(path));
         }},
        {"OverAFolder",
         [](FileCommand& c) {
             const QString path = file_path(c);
             ASSERT_TRUE(QDir(c.dir.path()).mkdir(c.file_name()));
             c.run(path);
             expect_refused(c, write_failed, path);
             EXPECT_TRUE(QFileInfo(path).isDir());
         }},
        {"IntoAFolderThatCannotChangeKeepsTheEarlierFile",
         [](FileCommand& c) {
             const QString path = file_path(c);
             // Written before the folder is frozen, as no file can be created in it afterwards.
             ASSERT_TRUE(write_file(path, c.earlier_file()));
             ImmutableFolder frozen(c.dir.path());
             if (!frozen.active()) {
                 GTEST_SKIP() << "this file system cannot make a folder immutable";
             }
             c.run(path);
             expect_refused(c, write_failed, path);
             EXPECT_EQ(read_file(path), c.earlier_file());
         }},
        {"OnAFullDiskKeepsTheEarlierFile",
         [](FileCommand& c) {
             const QString path = file_path(c);
             ASSERT_TRUE(write_file(path, c.earlier_file()));
             {
                 // The inner block ends this object's life as soon as the command returns, before
                 // the checks read the disk.
                 FileSizeLimit full(c.full_disk_bytes());
                 c.run(path);
             }
             expect_refused(c, write_failed, path);
             EXPECT_EQ(read_file(path), c.earlier_file());
             // Hidden makes dot files count too. The list must equal this one name, so set_up may
             // leave no other file in the folder.
             EXPECT_EQ(QDir(c.dir.path()).entryList(QDir::Files | QDir::Hidden),
                       QStringList{c.file_name()})
                 << "no temporary file left";
         }},
        {"WhatIsNotARegularFileIsRefusedAndLeftAsItWas",
         [](FileCommand& c) {
             const QString path = named(c, QStringLiteral("special"));
             with_each_special_file(path, [&](const SpecialFile& special) {
                 SCOPED_TRACE(special.what);
                 c.dialogs.calls.clear();
                 c.run(path);
                 expect_refused(c, write_failed, path);
                 EXPECT_EQ(last_reason(c.dialogs), not_a_regular_file);
             });
             // System lists pipes, sockets and device files, which entryList otherwise passes
             // over, so an empty list also means that no special file is left at `path`.
             EXPECT_EQ(QDir(c.dir.path())
                           .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                       QStringList())
                 << "no temporary file left";
         }},
    };
}

std::vector<FileFaultRow> file_fault_rows(const std::vector<FileFault>& faults,
                                          std::function<std::unique_ptr<FileCommand>()> command) {
    std::vector<FileFaultRow> rows;
    for (const FileFault& fault : faults) {
        // The row holds the maker, not a command: three faults give three rows, and no command
        // exists until a row's test runs.
        rows.push_back({fault, command});
    }
    return rows;
}

// GoogleTest takes letters, digits and underscores in such names and refuses duplicates within one
// instantiation. The special-file row has the same name in open_faults and save_faults, so those
// two tables need separate instantiations.
std::string file_fault_name(const ::testing::TestParamInfo<FileFaultRow>& info) {
    return info.param.fault.name;
}

TEST_P(FileFaultTable, Row) {
    const std::unique_ptr<FileCommand> command = GetParam().command();
    command->set_up();
    // An ASSERT that fails in set_up leaves set_up but not this body; without this test the check
    // would run on a half-prepared command.
    if (HasFatalFailure()) {
        return;
    }
    GetParam().fault.check(*command);
}
