// SPDX-License-Identifier: GPL-3.0-or-later
// File faults through the real windows: the main window's Open and the editor's Save as name
// the file and the reason, keep what was shown and leave an earlier file byte for byte; damaged
// files are read by the reading rules without a complaint and stay as they were.
#include "helpers.h"
#include "main_window.h"
#include "register_editor.h"
#include "register_file.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/file_faults.h"
#include "ui/testing/type_text.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The command showed exactly one message, the file error.
void expect_one_failure(const FakeDialogs& dialogs, const QString& head, const QString& path) {
    EXPECT_EQ(dialogs.messages().size(), 1);
    expect_file_error(dialogs, head, path);
}

// The number of records a register file of these bytes holds by the reading rules.
int rows_by_the_rules(const QByteArray& bytes) {
    int n = 0;
    while (n < register_rows && (n + 1) * wd_record_length <= bytes.size() &&
           record_from_bytes(QByteArrayView(bytes).sliced(n * wd_record_length)).col != 0) {
        ++n;
    }
    return n;
}

class OpenFaults : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MW>(dialogs);
        window->show();
    }
    void open(const QString& path) {
        dialogs.paths.push_back(path);
        window->findChild<QAction*>("fl002")->trigger();
    }
    QStringList codes() const { return texts(window->findChild<QListWidget*>("code_list")); }
    // Nothing was opened: no rows, Open still offered and Close not.
    void expect_unopened() const {
        EXPECT_EQ(window->imax, 0);
        EXPECT_TRUE(codes().isEmpty());
        EXPECT_TRUE(window->findChild<QAction*>("fl002")->isEnabled());
        EXPECT_FALSE(window->findChild<QAction*>("fl003")->isEnabled());
    }

    FakeDialogs dialogs;
    std::unique_ptr<MW> window;
    QTemporaryDir dir;
};

const QString open_failed = QStringLiteral("Не удалось открыть файл");
const QString write_failed = QStringLiteral("Не удалось записать файл");

TEST_F(OpenFaults, AFolderInsteadOfAFile) {
    open(dir.path());
    expect_one_failure(dialogs, open_failed, dir.path());
    expect_unopened();
}

TEST_F(OpenFaults, AMissingNameInAFolderThatCannotChange) {
    const QString path = dir.filePath("new.dat");
    ImmutableFolder frozen(dir.path());
    if (!frozen.active()) {
        GTEST_SKIP() << "this file system cannot make a folder immutable";
    }
    open(path);
    expect_one_failure(dialogs, open_failed, path);
    // The reason is why the file could not be made, not that it is missing.
    EXPECT_EQ(last_reason(dialogs), qt_error_string(EPERM));
    expect_unopened();
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(OpenFaults, WhatIsNotARegularFileIsRefusedAndLeftAsItWas) {
    const QString path = dir.filePath(QStringLiteral("special.dat"));
    with_each_special_file(path, [&](const SpecialFile& special) {
        dialogs.calls.clear();
        open(path);
        expect_one_failure(dialogs, open_failed, path);
        EXPECT_EQ(last_reason(dialogs), not_a_regular_file) << special.what;
        expect_unopened();
    });
}

TEST_F(OpenFaults, TheFileIsOpenedOnceForAllItsRecords) {
    const QString path = dir.filePath("r.dat");
    write_bytes(path,
                raw_record("A1", "7", 3) + raw_record("B2", "8", 4) + raw_record("C3", "9", 5));
    OpenCounter counter(path);
    open(path);
    EXPECT_EQ(window->imax, 3);
    EXPECT_EQ(counter.opens(), 1);
}

TEST_F(OpenFaults, DamagedFilesAreReadByTheRulesAndStayUnchanged) {
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"truncated", raw_record("A1", "7", 3) + raw_record("B2", "8", 4).left(20)},
        {"random", random_bytes(26 * 25, 11)},
        {"random, short", random_bytes(100, 5)},
        {"no end record", random_bytes(26 * 20, 3).replace('\0', '\1')},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.what) + ".dat");
        write_bytes(path, c.bytes);
        open(path);
        const int expected = rows_by_the_rules(c.bytes);
        EXPECT_EQ(window->imax, expected) << c.what;
        EXPECT_EQ(codes().size(), expected) << c.what;
        EXPECT_EQ(read_bytes(path), c.bytes) << c.what;
        window->findChild<QAction*>("fl003")->trigger(); // Close, for the next file
    }
    EXPECT_EQ(rows_by_the_rules(cases[3].bytes), 20);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(OpenFaults, ASparseGigabyteFileGivesNoRows) {
    const QString path = dir.filePath("big.dat");
    ASSERT_TRUE(make_sparse_file(path, qint64(1) << 30));
    open(path);
    EXPECT_EQ(window->imax, 0);
    EXPECT_TRUE(window->findChild<QAction*>("fl003")->isEnabled());
    EXPECT_EQ(QFileInfo(path).size(), qint64(1) << 30);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

class SaveFaults : public ::testing::Test {
protected:
    void SetUp() override {
        editor = new AddCreate(dialogs);
        editor->show();
        type_text(box("txt_shif"), QStringLiteral("Завод"));
        type_text(box("txt_code"), "12");
        type_text(box("txt_col"), "3");
        QTest::mouseClick(editor->findChild<QPushButton*>("btn_add"), Qt::LeftButton);
    }
    void TearDown() override {
        delete editor.data();
        QApplication::processEvents();
    }
    QLineEdit* box(const char* name) const { return editor->findChild<QLineEdit*>(name); }
    void save_to(const QString& path) {
        dialogs.paths.push_back(path);
        QTest::mouseClick(editor->findChild<QPushButton*>("btn_create"), Qt::LeftButton);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void expect_kept_open() const {
        ASSERT_FALSE(editor.isNull());
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->findChild<QLabel*>("l_recN")->text(), QStringLiteral(" 2 из  2"));
    }

    FakeDialogs dialogs;
    QPointer<AddCreate> editor;
    QTemporaryDir dir;
};

TEST_F(SaveFaults, IntoAMissingFolder) {
    const QString path = dir.filePath("none/r.dat");
    save_to(path);
    expect_one_failure(dialogs, write_failed, path);
    expect_kept_open();
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(SaveFaults, IntoAFolderThatCannotChangeKeepsTheOldFile) {
    const QString path = dir.filePath("r.dat");
    const QByteArray old = raw_record("old", "1", 1);
    write_bytes(path, old);
    ImmutableFolder frozen(dir.path());
    if (!frozen.active()) {
        GTEST_SKIP() << "this file system cannot make a folder immutable";
    }
    save_to(path);
    expect_one_failure(dialogs, write_failed, path);
    expect_kept_open();
    EXPECT_EQ(read_bytes(path), old);
}

TEST_F(SaveFaults, OnAFullDiskKeepsTheOldFile) {
    const QString path = dir.filePath("r.dat");
    const QByteArray old = raw_record("old", "1", 1);
    write_bytes(path, old);
    {
        FileSizeLimit full(30); // one record fits, the two of the register do not
        save_to(path);
    }
    expect_one_failure(dialogs, write_failed, path);
    expect_kept_open();
    EXPECT_EQ(read_bytes(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"r.dat"});
}

TEST_F(SaveFaults, WhatIsNotARegularFileIsRefusedAndLeftAsItWas) {
    const QString path = dir.filePath(QStringLiteral("special.dat"));
    with_each_special_file(path, [&](const SpecialFile& special) {
        dialogs.calls.clear();
        save_to(path);
        expect_one_failure(dialogs, write_failed, path);
        EXPECT_EQ(last_reason(dialogs), not_a_regular_file) << special.what;
        expect_kept_open();
    });
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList());
}

} // namespace
