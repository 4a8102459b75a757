// SPDX-License-Identifier: GPL-3.0-or-later
// The statement's save under file faults, through the real window: each failure names the file
// and the reason, starts no viewer, keeps the tables, and leaves an earlier file byte for byte.
#include "code_page.h"
#include "main_window.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/file_fault_table.h"
#include "ui/testing/file_faults.h"
#include "ui/testing/list_texts.h"
#include "ui/testing/type_text.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

using Kind = FakeDialogs::Kind;

// «Сохранить в файл (*txt)» with one product added: a failure starts no viewer and keeps the
// tables.
class StatementSave : public FileCommand {
public:
    void set_up() override {
        w.show();
        type_text(w.findChild<QLineEdit*>("txt_name"), QStringLiteral("Стул"));
        type_text(w.findChild<QLineEdit*>("txt_col"), "25");
        type_text(w.findChild<QLineEdit*>("txt_price"), "350");
        type_text(w.findChild<QLineEdit*>("txt_pdate"), "112005");
        QTest::mouseClick(w.findChild<QPushButton*>("btn_add"), Qt::LeftButton);
        ASSERT_EQ(names(), QStringList({QStringLiteral("Название"), QStringLiteral("Стул")}));
    }
    void run(const QString& path) override {
        dialogs.paths.push_back(path);
        QTest::mouseClick(w.findChild<QPushButton*>("btn_save"), Qt::LeftButton);
    }
    void expect_unchanged() override {
        EXPECT_TRUE(dialogs.of(Kind::Viewer).isEmpty());
        EXPECT_EQ(names(), QStringList({QStringLiteral("Название"), QStringLiteral("Стул")}));
    }
    QString file_name() const override { return QStringLiteral("s.txt"); }
    QByteArray earlier_file() const override { return "earlier statement\r\n"; }
    rlim_t full_disk_bytes() const override { return 100; } // the statement needs far more

    QStringList names() const { return texts(w.findChild<QListWidget*>("lst_name_add")); }

    MW w{dialogs, [] { return QDate(2024, 12, 21); }};
};

FILE_FAULT_TABLE(StatementSave, save_faults(), StatementSave);

// The saves that are the statement's own: the ".txt" rule and links.
class StatementFaults : public ::testing::Test, public StatementSave {
protected:
    void SetUp() override { set_up(); }
    void save_as(const QString& path) { run(path); }
};

// The ".txt" rule names a file the save dialog did not ask about: it is replaced only after a
// Да to the question about that very file.
TEST_F(StatementFaults, TheRuleNamingAnExistingFileAsksBeforeReplacingIt) {
    struct Case {
        const char* what;
        QStringList present; // files there before, each holding "earlier"
        QString typed;
        std::optional<MsgAnswer> answer; // the answer to the question, when one is asked
        QString asked_about;
        QString written; // empty: nothing written
    };
    const Case cases[] = {
        {"the rule's file exists, Нет", {"report.txt"}, "report", MsgAnswer::No, "report.txt", {}},
        {"the rule's file exists, Да",
         {"report.txt"},
         "report",
         MsgAnswer::Yes,
         "report.txt",
         "report.txt"},
        {"the typed and the rule's file exist", {"b", "b.txt"}, "b", MsgAnswer::No, "b.txt", {}},
        {"the rule's file is new", {"b"}, "b", std::nullopt, {}, "b.txt"},
        {"the typed file is written", {"report.txt"}, "report.txt", std::nullopt, {}, "report.txt"},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        for (const QString& name : c.present) {
            ASSERT_TRUE(write_file(QDir(folder.path()).filePath(name), "earlier"));
        }
        dialogs.calls.clear();
        if (c.answer) {
            dialogs.answers.push_back(*c.answer);
        }
        const QString before = w.Fname;
        dialogs.paths.push_back(QDir(folder.path()).filePath(c.typed));
        QTest::mouseClick(w.findChild<QPushButton*>("btn_save"), Qt::LeftButton);

        const auto messages = dialogs.messages();
        ASSERT_EQ(messages.size(), c.answer ? 1 : 0) << c.what;
        if (c.answer) {
            expect_replace_question(messages[0], c.asked_about);
        }
        for (const QString& name : c.present) {
            const QByteArray now = read_file(QDir(folder.path()).filePath(name));
            EXPECT_EQ(now == "earlier", name != c.written) << c.what << " " << name.toStdString();
        }
        EXPECT_EQ(dialogs.of(Kind::Viewer).size(), c.written.isEmpty() ? 0 : 1) << c.what;
        EXPECT_EQ(w.Fname, c.written.isEmpty() ? before : QDir(folder.path()).filePath(c.written))
            << c.what;
        EXPECT_EQ(dialogs.unexpected, 0) << c.what;
    }
}

TEST_F(StatementFaults, ASaveOverAHardLinkedFileKeepsTheLink) {
    const QString path = dir.filePath("s.txt");
    const QString other = dir.filePath("copy.txt");
    ASSERT_TRUE(write_file(path, "earlier statement\r\n"));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    save_as(path);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(read_file(other).startsWith(to_cp1251(QStringLiteral("Справка"))));
    EXPECT_EQ(read_file(other), read_file(path));
}

TEST_F(StatementFaults, TheRuleReadsTheNameNotTheFolders) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("x.y"));
    save_as(dir.filePath("x.y/b"));
    EXPECT_EQ(w.Fname, dir.filePath("x.y/b.txt"));
    EXPECT_TRUE(QFileInfo::exists(w.Fname));
}

} // namespace
