// SPDX-License-Identifier: GPL-3.0-or-later
// File faults through the real window: each failed command names the file and the reason,
// keeps the rows and the caption, and leaves an earlier file byte for byte.
#include "main_window.h"
#include "measurement_file.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/file_fault_table.h"
#include "ui/testing/file_faults.h"
#include "ui/testing/list_texts.h"
#include "ui/testing/qt_print.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString caption = QStringLiteral("Точечные оценки : начальные и центральные моменты.");
const QString write_failed = QStringLiteral("Не удалось записать файл");

// The window with two rows typed; a failed command keeps them and the caption.
class MomentsWindow : public FileCommand {
public:
    void set_up() override {
        w = std::make_unique<MW>(dialogs, QLocale(QLocale::English, QLocale::UnitedStates));
        w->show();
        for (const auto& [num, x] : {std::pair{"4", "1"}, {"5", "2"}}) {
            type("txt_num", num);
            type("txt_xi", x);
            QTest::mouseClick(w->findChild<QPushButton*>("btn_add"), Qt::LeftButton);
        }
        ASSERT_EQ(list("lst_xi"), QStringList({" 1", " 2"}));
    }
    void expect_unchanged() override {
        EXPECT_EQ(list("lst_num"), QStringList({" 4", " 5"}));
        EXPECT_EQ(list("lst_xi"), QStringList({" 1", " 2"}));
        EXPECT_EQ(w->windowTitle(), caption);
    }
    QString file_name() const override { return QStringLiteral("m.dat"); }

    void type(const char* name, const QString& text) const {
        auto* box = w->findChild<QLineEdit*>(name);
        box->setFocus();
        QTest::keyClicks(box, text);
    }
    QStringList list(const char* name) const { return texts(w->findChild<QListWidget*>(name)); }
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
    void expect_failure(const QString& head, const QString& path) {
        expect_file_error(dialogs, head, path);
        expect_unchanged();
    }

    std::unique_ptr<MW> w;
};

// «Save as» with the two rows.
class MomentsSave : public MomentsWindow {
public:
    void run(const QString& path) override { save_as(path); }
    QByteArray earlier_file() const override { return encode_row({9, 9, 9}); }
    rlim_t full_disk_bytes() const override { return 15; } // room for one record, not two
};

// «Open» over the two rows, after the question about them.
class MomentsOpen : public MomentsWindow {
public:
    void run(const QString& path) override { open(path); }
    int messages_before_the_file() const override { return 1; }
    bool makes_a_missing_file() const override { return true; }

    QByteArray three_records() const override {
        return encode_row({1, 1, 1}) + encode_row({2, 2, 2}) + encode_row({3, 3, 3});
    }
    void expect_three_records_shown() override {
        EXPECT_EQ(list("lst_num"), QStringList({" 1", " 2", " 3"}));
    }
    QList<std::pair<const char*, QByteArray>> damaged_files() const override {
        return {{"truncated", encode_row({3, 1.5f, 2}) + encode_row({6, 2, 2}).left(7)},
                {"random bytes", random_bytes(4096, 7)},
                {"random bytes, another", random_bytes(777, 1234)}};
    }
    void expect_shown_by_the_rules(const QByteArray& bytes) override {
        const QList<meas_row> rows = parse_measurements(bytes);
        EXPECT_EQ(list("lst_num").size(), rows.size());
        EXPECT_LE(rows.size(), 50);
    }
    // Puts the two rows back for the next file.
    void reset() override {
        w->findChild<QAction*>("m_close")->trigger();
        set_up();
    }
};

FILE_FAULT_TABLE(MomentsOpen, open_faults(), MomentsOpen);
FILE_FAULT_TABLE(MomentsOpenRecords, record_reading_faults(), MomentsOpen);
FILE_FAULT_TABLE(MomentsSave, save_faults(), MomentsSave);

// The saves that are this window's own: the ".dat" rule and links.
class FileFaults : public ::testing::Test, public MomentsSave {
protected:
    void SetUp() override { set_up(); }
};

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

} // namespace
