// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/summary_export.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/file_faults.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Kind = FakeDialogs::Kind;

// Puts one small table through copy_table and save_table_as_csv and checks the clipboard, the
// bytes on disk and what the user was asked or told. FakeDialogs plays the user: a test queues the
// paths and answers before the call and afterwards reads the recorded requests. The save returns
// true when the file was written, and false after a cancelled dialog, a No or a failed write. The
// cell "12,5" shows that a decimal comma needs no quotes, as the CSV separator is a semicolon.
const TextTable table = {{"Код", "Доля, %"}, {"7", "12,5"}};

} // namespace

TEST(SummaryExport, CopyPutsTheTabSeparatedTextOnTheClipboard) {
    // Emptied first, so that text left from before cannot make the check pass.
    QApplication::clipboard()->clear();
    copy_table(table);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Код\tДоля, %\n7\t12,5\n"));
}

TEST(SummaryExport, SaveAsCsvAsksForTheFileAndWritesTheBytes) {
    QTemporaryDir dir;
    FakeDialogs dialogs;
    // The name chosen differs from the suggested one in its first letter, so the file must be
    // written where the dialog answered, not under the suggestion.
    const QString path = dir.filePath(QStringLiteral("сводка.csv"));
    dialogs.paths.push_back(path);
    EXPECT_TRUE(save_table_as_csv(dialogs, nullptr, table, QStringLiteral("Сводка.csv")));
    const auto saves = dialogs.of(Kind::Save);
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].request.title, QStringLiteral("Сохранить как CSV"));
    EXPECT_EQ(saves[0].request.name, QStringLiteral("Сводка.csv"));
    EXPECT_EQ(saves[0].request.filter, QStringLiteral("Файлы CSV (*.csv)"));
    EXPECT_EQ(saves[0].request.folder, dialog_folder(QString()));
    // The bytes are spelled out here: a byte order mark, semicolons and CR LF line ends. The next
    // test can then compare with csv_bytes.
    EXPECT_EQ(read_file(path),
              QByteArray("\xEF\xBB\xBF") + QStringLiteral("Код;Доля, %\r\n7;12,5\r\n").toUtf8());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST(SummaryExport, ANameWithoutCsvGetsItAndAnotherFileIsReplacedOnlyAfterYes) {
    QTemporaryDir dir;
    FakeDialogs dialogs;
    dialogs.paths.push_back(dir.filePath(QStringLiteral("итоги")));
    EXPECT_TRUE(save_table_as_csv(dialogs, nullptr, table, QStringLiteral("Сводка.csv")));
    EXPECT_EQ(read_file(dir.filePath(QStringLiteral("итоги.csv"))), csv_bytes(table));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("итоги"))));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // "итоги.csv" exists now and the dialog asked about "итоги" only.
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        // The file holds the exported table from the save above; other content is put in so that a
        // write after No would be noticed, and so would a missing write after Yes.
        ASSERT_TRUE(write_file(dir.filePath(QStringLiteral("итоги.csv")), "old"));
        dialogs.paths.push_back(dir.filePath(QStringLiteral("итоги")));
        dialogs.answers.push_back(answer);
        EXPECT_EQ(save_table_as_csv(dialogs, nullptr, table, QStringLiteral("Сводка.csv")),
                  answer == MsgAnswer::Yes);
        // The latest message is the question of this turn, as the second turn follows one already
        // asked.
        const auto question = dialogs.messages().back();
        EXPECT_EQ(question.text, QStringLiteral("Файл итоги.csv уже существует. Заменить его?"));
        EXPECT_EQ(question.buttons, MsgButtons::YesNoDefaultNo);
        EXPECT_EQ(read_file(dir.filePath(QStringLiteral("итоги.csv"))),
                  answer == MsgAnswer::Yes ? csv_bytes(table) : QByteArray("old"));
    }
    // A name that has the extension in capitals keeps it.
    dialogs.paths.push_back(dir.filePath(QStringLiteral("A.CSV")));
    // The extension is compared without regard to case; otherwise the result would be "A.CSV.csv".
    EXPECT_TRUE(save_table_as_csv(dialogs, nullptr, table, QStringLiteral("Сводка.csv")));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("A.CSV"))));
}

TEST(SummaryExport, ACancelledOrFailedCsvSaveWritesNothing) {
    QTemporaryDir dir;
    FakeDialogs dialogs;
    // An empty optional is the cancelled dialog: the save ends quietly, without an error message.
    dialogs.paths.push_back(std::nullopt);
    EXPECT_FALSE(save_table_as_csv(dialogs, nullptr, table, QStringLiteral("Сводка.csv")));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // The folder "нет" does not exist, so the dialog gives a path and only the writing fails.
    // Unlike a cancel, this has to be reported, and just once.
    const QString bad = dir.filePath(QStringLiteral("нет/сводка.csv"));
    dialogs.paths.push_back(bad);
    EXPECT_FALSE(save_table_as_csv(dialogs, nullptr, table, QStringLiteral("Сводка.csv")));
    const auto messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, QStringLiteral("Ошибка"));
    EXPECT_EQ(messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(messages[0].buttons, MsgButtons::Ok);
    EXPECT_TRUE(
        messages[0].text.startsWith(QStringLiteral("Не удалось записать файл\r\n") + bad + "\r\n"));
    EXPECT_FALSE(QFile::exists(bad));
}
