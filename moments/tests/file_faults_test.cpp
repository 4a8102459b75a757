// SPDX-License-Identifier: GPL-3.0-or-later
// File faults through the real window: each failed command names the file and the reason,
// keeps the rows and the caption, and leaves an earlier file byte for byte.
#include "main_window.h"
#include "measurement_file.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/file_faults.h"
#include "ui/testing/qt_print.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString caption = QStringLiteral("Точечные оценки : начальные и центральные моменты.");

class FileFaults : public ::testing::Test {
protected:
    void SetUp() override {
        w = std::make_unique<MW>(dialogs, QLocale(QLocale::English, QLocale::UnitedStates));
        w->show();
        for (const auto& [num, x] : {std::pair{"4", "1"}, {"5", "2"}}) {
            type("txt_num", num);
            type("txt_xi", x);
            QTest::mouseClick(w->findChild<QPushButton*>("btn_add"), Qt::LeftButton);
        }
        ASSERT_EQ(texts("lst_xi"), QStringList({" 1", " 2"}));
    }

    void type(const char* name, const QString& text) const {
        auto* box = w->findChild<QLineEdit*>(name);
        box->setFocus();
        QTest::keyClicks(box, text);
    }
    QStringList texts(const char* name) const {
        QStringList out;
        auto* list = w->findChild<QListWidget*>(name);
        for (int i = 0; i < list->count(); ++i) {
            out.append(list->item(i)->text());
        }
        return out;
    }
    void save_as(const QString& path) {
        dialogs.paths.push_back(path);
        QTest::mouseClick(w->findChild<QPushButton*>("btn_save"), Qt::LeftButton);
    }
    // Open with rows in the table: "No" to the question, then the file.
    void open(const QString& path) {
        dialogs.answers.push_back(MsgAnswer::No);
        dialogs.paths.push_back(path);
        w->findChild<QAction*>("m_open")->trigger();
    }

    // The window reported this failure for this path, and the table and caption are as before.
    void expect_failure(const QString& head, const QString& path) const {
        expect_file_error(dialogs, head, path);
        EXPECT_EQ(texts("lst_num"), QStringList({" 4", " 5"}));
        EXPECT_EQ(texts("lst_xi"), QStringList({" 1", " 2"}));
        EXPECT_EQ(w->windowTitle(), caption);
    }

    FakeDialogs dialogs;
    std::unique_ptr<MW> w;
    QTemporaryDir dir;
};

const QString write_failed = QStringLiteral("Не удалось записать файл");
const QString open_failed = QStringLiteral("Не удалось открыть файл");

TEST_F(FileFaults, SaveIntoAMissingFolder) {
    const QString path = dir.filePath("none/m.dat");
    save_as(path);
    expect_failure(write_failed, path);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(FileFaults, SaveOverAFolder) {
    const QString path = dir.filePath("m.dat");
    ASSERT_TRUE(QDir(dir.path()).mkdir("m.dat"));
    save_as(path);
    expect_failure(write_failed, path);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(FileFaults, SaveIntoAFolderThatCannotChangeKeepsTheOldFile) {
    const QString path = dir.filePath("m.dat");
    const QByteArray old = encode_row({9, 9, 9});
    ASSERT_TRUE(write_file(path, old));
    ImmutableFolder frozen(dir.path());
    if (!frozen.active()) {
        GTEST_SKIP() << "this file system cannot make a folder immutable";
    }
    save_as(path);
    expect_failure(write_failed, path);
    EXPECT_EQ(read_file(path), old);
}

TEST_F(FileFaults, SaveOnAFullDiskKeepsTheOldFile) {
    const QString path = dir.filePath("m.dat");
    const QByteArray old = encode_row({9, 9, 9});
    ASSERT_TRUE(write_file(path, old));
    {
        FileSizeLimit full(15); // room for one record, not two
        save_as(path);
    }
    expect_failure(write_failed, path);
    EXPECT_EQ(read_file(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"m.dat"});
}

TEST_F(FileFaults, OpenFromAMissingFolder) {
    const QString path = dir.filePath("none/m.dat");
    open(path);
    expect_failure(open_failed, path);
}

TEST_F(FileFaults, OpenOfAFolder) {
    open(dir.path());
    expect_failure(open_failed, dir.path());
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

TEST_F(FileFaults, OpenOfAMissingNameInAFolderThatCannotChange) {
    const QString path = dir.filePath("new.dat");
    ImmutableFolder frozen(dir.path());
    if (!frozen.active()) {
        GTEST_SKIP() << "this file system cannot make a folder immutable";
    }
    open(path);
    expect_failure(open_failed, path);
    // The reason is why the file could not be made, not that it is missing.
    EXPECT_EQ(last_reason(dialogs), qt_error_string(EPERM));
}

TEST_F(FileFaults, WhatIsNotARegularFileIsNeitherOpenedNorReplaced) {
    const QString path = dir.filePath(QStringLiteral("special.dat"));
    with_each_special_file(path, [&](const SpecialFile& special) {
        dialogs.calls.clear();
        open(path);
        expect_failure(open_failed, path);
        EXPECT_EQ(last_reason(dialogs), not_a_regular_file) << special.what;
        dialogs.calls.clear();
        save_as(path);
        expect_failure(write_failed, path);
        EXPECT_EQ(last_reason(dialogs), not_a_regular_file) << special.what;
    });
}

TEST_F(FileFaults, TheFileIsOpenedOnceForAllItsRecords) {
    const QString path = dir.filePath("m.dat");
    ASSERT_TRUE(
        write_file(path, encode_row({1, 1, 1}) + encode_row({2, 2, 2}) + encode_row({3, 3, 3})));
    OpenCounter counter(path);
    open(path);
    EXPECT_EQ(texts("lst_num"), QStringList({" 1", " 2", " 3"}));
    EXPECT_EQ(counter.opens(), 1);
}

TEST_F(FileFaults, TheRuleNamingAnExistingFileAsksBeforeReplacingIt) {
    const QString path = dir.filePath("data.dat");
    const QByteArray old = encode_row({9, 9, 9});
    ASSERT_TRUE(write_file(path, old));
    // Нет ends the command as a cancel does: nothing written, the caption as it was.
    dialogs.answers.push_back(MsgAnswer::No);
    save_as(dir.filePath("data"));
    ASSERT_EQ(dialogs.messages().size(), 1);
    expect_replace_question(dialogs.messages()[0], "data.dat");
    EXPECT_EQ(read_file(path), old);
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_TRUE(w->file_name.isEmpty());
    // Да replaces it.
    dialogs.calls.clear();
    dialogs.answers.push_back(MsgAnswer::Yes);
    save_as(dir.filePath("data"));
    ASSERT_EQ(dialogs.messages().size(), 1);
    expect_replace_question(dialogs.messages()[0], "data.dat");
    EXPECT_EQ(read_file(path), encode_row({4, 1, 1}) + encode_row({5, 2, 2}));
    EXPECT_EQ(w->windowTitle(), caption + QStringLiteral(" (data.dat)"));
    EXPECT_EQ(dialogs.unexpected, 0);
}

// A link in a shared sticky folder that leads to no file yet: the save would make a file
// elsewhere, so it asks first where the link may be followed, and refuses where another user
// planted it (the test runs as root, whom such a link must not lead either).
TEST_F(FileFaults, ALinkToAMissingFileAsksAndAStrangersLinkIsRefused) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "a link of another user needs root";
    }
    const QString shared = dir.filePath("shared");
    ASSERT_TRUE(QDir(dir.path()).mkdir("shared"));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString planted = dir.filePath("planted.dat");
    const QString link = dir.filePath("shared/meas.dat");
    const auto plant = [&](uid_t owner) {
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(planted, link));
        ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), owner, owner), 0);
    };

    plant(5555);
    const auto before = folder_snapshot(dir.path());
    dialogs.answers.push_back(MsgAnswer::Ok);
    save_as(link);
    ASSERT_EQ(dialogs.messages().size(), 1) << "asked before refusing";
    expect_failure(write_failed, link);
    EXPECT_EQ(last_reason(dialogs), qt_error_string(EACCES));
    EXPECT_EQ(folder_snapshot(dir.path()), before);

    plant(0);
    dialogs.calls.clear();
    dialogs.answers.push_back(MsgAnswer::No);
    save_as(link);
    ASSERT_EQ(dialogs.messages().size(), 1);
    expect_replace_question(dialogs.messages()[0], "meas.dat");
    EXPECT_FALSE(QFileInfo::exists(planted));
    EXPECT_EQ(w->windowTitle(), caption);

    dialogs.calls.clear();
    dialogs.answers.push_back(MsgAnswer::Yes);
    save_as(link);
    ASSERT_EQ(dialogs.messages().size(), 1);
    expect_replace_question(dialogs.messages()[0], "meas.dat");
    EXPECT_EQ(read_file(planted), encode_row({4, 1, 1}) + encode_row({5, 2, 2}));
    EXPECT_EQ(file_type(link), mode_t(S_IFLNK));
    EXPECT_EQ(w->windowTitle(), caption + QStringLiteral(" (meas.dat)"));
    EXPECT_EQ(dialogs.unexpected, 0);
}

TEST_F(FileFaults, DamagedFilesLoadByTheReadingRulesAndStayUnchanged) {
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"truncated", encode_row({3, 1.5f, 2}) + encode_row({6, 2, 2}).left(7)},
        {"random bytes", random_bytes(4096, 7)},
        {"random bytes, another", random_bytes(777, 1234)},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.what) + ".dat");
        ASSERT_TRUE(write_file(path, c.bytes));
        open(path);
        const QList<meas_row> rows = parse_measurements(c.bytes);
        EXPECT_EQ(texts("lst_num").size(), rows.size()) << c.what;
        EXPECT_LE(rows.size(), 50) << c.what;
        EXPECT_EQ(read_file(path), c.bytes) << c.what;
        // Put the two rows back for the next case.
        w->findChild<QAction*>("m_close")->trigger();
        SetUp();
    }
    EXPECT_EQ(dialogs.messages().size(), 3) << "only the three questions were asked";
}

TEST_F(FileFaults, ASparseGigabyteFileGivesNoRowsAndStaysUnchanged) {
    const QString path = dir.filePath("big.dat");
    ASSERT_TRUE(make_sparse_file(path, qint64(1) << 30));
    open(path);
    EXPECT_TRUE(texts("lst_num").isEmpty());
    EXPECT_EQ(QFileInfo(path).size(), qint64(1) << 30);
    EXPECT_EQ(dialogs.messages().size(), 1); // the question only
}

} // namespace
