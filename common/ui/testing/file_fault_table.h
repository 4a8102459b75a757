// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/testing/fake_dialogs.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <sys/resource.h>
#include <utility>
#include <vector>

// The file faults every file command of the programs meets, written once: a missing folder, a
// folder where the file should be, a folder that cannot change, a full disk, the special files,
// and for the windows that read record files the damaged and the sparse ones. Each window's
// tests derive a FileCommand for each of its commands with that window's own expectations and
// run the rows that apply to it through FILE_FAULT_TABLE.

// One window's file command as the table drives it. The window and its dialogs live as long as
// the object; each row makes a fresh one.
class FileCommand {
public:
    virtual ~FileCommand() = default;

    // Shows the window and puts into it what a failed command must keep (rows, products).
    virtual void set_up() = 0;
    // Runs the command on `path` through the window, answering the dialogs it shows first.
    virtual void run(const QString& path) = 0;
    // The window shows what it showed before a command that failed.
    virtual void expect_unchanged() = 0;
    // The messages the command shows before it reaches the file (a question about unsaved rows).
    virtual int messages_before_the_file() const { return 0; }
    // The name the rows give the command's file in their folder; its extension is the one the
    // command would add, so that the name is used as it stands.
    virtual QString file_name() const = 0;

    // Save: the bytes of a file the command finds in its place, which a failed save must keep.
    virtual QByteArray earlier_file() const { return "earlier\r\n"; }
    // Save: a limit on the size of written files that the whole save does not fit under.
    virtual rlim_t full_disk_bytes() const { return 1; }

    // Open: whether a missing file is made, empty, as the command opens it.
    virtual bool makes_a_missing_file() const { return false; }

    // Open of a record file: three records, and the check that the window shows them.
    virtual QByteArray three_records() const;
    virtual void expect_three_records_shown();
    // Open of a record file: damaged files, each with its name, which the reading rules read
    // without a complaint.
    virtual QList<std::pair<const char*, QByteArray>> damaged_files() const;
    // Open of a record file: the window shows the rows that the reading rules find in `bytes`.
    virtual void expect_shown_by_the_rules(const QByteArray& bytes);
    // Open of a record file: puts the window back as set_up() left it, for the next file.
    virtual void reset();

    FakeDialogs dialogs;
    QTemporaryDir dir;
};

// A row of the table: its name, printed in the test's name, and what it does and expects.
struct FileFault {
    const char* name;
    std::function<void(FileCommand&)> check;
};

// The faults of a command that opens a file.
std::vector<FileFault> open_faults();
// The faults of reading a record file: read once, damaged files, a sparse gigabyte.
std::vector<FileFault> record_reading_faults();
// The faults of a command that saves a file.
std::vector<FileFault> save_faults();

// A row of the table with the window it runs on.
struct FileFaultRow {
    FileFault fault;
    std::function<std::unique_ptr<FileCommand>()> command;
};
inline void PrintTo(const FileFaultRow& row, std::ostream* out) {
    *out << row.fault.name;
}
std::vector<FileFaultRow> file_fault_rows(const std::vector<FileFault>& faults,
                                          std::function<std::unique_ptr<FileCommand>()> command);
std::string file_fault_name(const ::testing::TestParamInfo<FileFaultRow>& info);

class FileFaultTable : public ::testing::TestWithParam<FileFaultRow> {};

// Runs every row of `faults` (open_faults(), …) on a fresh `Command`; the tests are named
// `prefix/FileFaultTable.Row/<row>`.
#define FILE_FAULT_TABLE(prefix, faults, Command)                                                  \
    INSTANTIATE_TEST_SUITE_P(                                                                      \
        prefix, FileFaultTable,                                                                    \
        ::testing::ValuesIn(                                                                       \
            file_fault_rows(faults, [] { return std::unique_ptr<FileCommand>(new Command); })),    \
        file_fault_name)
