// SPDX-License-Identifier: GPL-3.0-or-later
// The whole road of a statement: unsold's real window writes it, the viewer shows it, and its
// PDF and its printout hold the same Russian title line.
#include "main_window.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/file_faults.h"
#include "ui/testing/qt_print.h"
#include "ui/testing/type_text.h"
#include "viewer_window.h"

#include <QAction>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Kind = FakeDialogs::Kind;

// The blanks are part of the expectation: the viewer's text must match them exactly, while the PDF
// checks use a collapsed copy. The date is the one the test's fixed clock returns.
const QString title_line =
    QStringLiteral("Справка о нереализованной продукции.           Дата создания: 21.12.2024");

// The PDF's text with every run of blanks made one blank, one string per page.
QStringList pdf_pages(const QString& pdf) {
    QProcess p;
    // The final «-» sends the text to standard output, so no second file is needed.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                          QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // waitForFinished also returns false when the program could not start or ran past 30 seconds.
    // The empty list returned then makes the caller's page count check fail too.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
    // page, which is dropped below.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QChar('\f'));
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty()) {
        pages.removeLast();
    }
    // -layout pads with blanks to imitate positions on the page, so their number says little. Only
    // spaces and tabs are collapsed; line breaks stay, and a match still has to lie within one
    // line.
    for (QString& page : pages) {
        page.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    }
    return pages;
}

TEST(StatementInViewer, UnsoldWritesItTheViewerShowsItAndItsPdfAndPrintoutHoldTheTitle) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; ./dev installs it";
    }
    QTemporaryDir dir;
    FakeDialogs dialogs;
    // The injected clock pins the creation date, without which the title would change from day to
    // day.
    MW unsold(dialogs, [] { return QDate(2024, 12, 21); });
    unsold.show();
    type_text(unsold.findChild<QLineEdit*>(QStringLiteral("txt_name")),
              QStringLiteral("Стол письменный"));
    type_text(unsold.findChild<QLineEdit*>(QStringLiteral("txt_col")), QStringLiteral("10"));
    type_text(unsold.findChild<QLineEdit*>(QStringLiteral("txt_price")), QStringLiteral("1500"));
    type_text(unsold.findChild<QLineEdit*>(QStringLiteral("txt_pdate")), QStringLiteral("032004"));
    QTest::mouseClick(unsold.findChild<QPushButton*>(QStringLiteral("btn_add")), Qt::LeftButton);
    // The path is queued before the click, because the save asks for it while the click is being
    // handled. It has no extension; the check below expects «.txt» to have been added.
    dialogs.paths.push_back(dir.filePath(QStringLiteral("Справка")));
    QTest::mouseClick(unsold.findChild<QPushButton*>(QStringLiteral("btn_save")), Qt::LeftButton);
    // This has to be an ASSERT: the next line indexes the first viewer request, which must exist.
    ASSERT_EQ(dialogs.of(Kind::Viewer).size(), 1);
    const QString statement = dialogs.of(Kind::Viewer)[0].path;
    EXPECT_EQ(statement, dir.filePath(QStringLiteral("Справка.txt")));

    Viewer viewer(dialogs, statement);
    viewer.show();
    const QStringList lines = viewer.shown_text().split(QChar('\n'));
    // Stops the test before lines[0] and lines[8] are read from a text that is too short.
    ASSERT_GT(lines.size(), 9);
    EXPECT_EQ(lines[0], title_line);
    EXPECT_TRUE(lines[8].startsWith(QStringLiteral("Стол письменный                         10")));
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Справка.txt — Просмотр справки"));

    // «Сохранить как PDF…» with the name the dialog offers.
    const QString pdf = dir.filePath(QStringLiteral("Справка.pdf"));
    dialogs.paths.push_back(pdf);
    viewer.findChild<QAction*>(QStringLiteral("m_pdf"))->trigger();
    // The newest save request is the one the trigger above has just made. Its name and folder are
    // expected to follow the open statement: «Справка.txt» becomes «Справка.pdf» in the same
    // directory.
    const FileRequest request = dialogs.of(Kind::Save).constLast().request;
    EXPECT_EQ(request.name, QStringLiteral("Справка.pdf"));
    EXPECT_EQ(request.filter, QStringLiteral("*.pdf"));
    EXPECT_EQ(request.folder, dir.path());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    const QStringList saved = pdf_pages(pdf);
    ASSERT_EQ(saved.size(), 1);
    // replace() changes the string it is called on, so it works on a copy of the constant. The
    // blanks are collapsed as in pdf_pages, or the two could not match.
    const QString collapsed_title =
        QString(title_line).replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
    EXPECT_TRUE(saved[0].contains(collapsed_title)) << saved[0].toStdString();
    // The total shows that the statement's body reached the PDF, not just its title.
    EXPECT_TRUE(saved[0].contains(QStringLiteral("Общая сумма :")));

    // The printout, sent to a PDF printer: the same pages.
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    // Set explicitly so that the paper does not depend on a default; another size could move the
    // line and page breaks and upset the comparison below.
    printer.setPageSize(QPageSize(QPageSize::A4));
    viewer.print_to(printer);
    // Compares the page count and the full text of every page, apart from the width of blank runs.
    EXPECT_EQ(pdf_pages(printed), saved);
}

// Three saves go through one viewer and one FakeDialogs, whose messages add up: none after the
// first save, one after the refused replacement, two after the failed write. Each step queues its
// path and any answer before it triggers the action.
TEST(StatementInViewer, APdfNameWithoutExtensionGetsOneAndAFailedWriteIsReported) {
    QTemporaryDir dir;
    FakeDialogs dialogs;
    const QString statement = dir.filePath(QStringLiteral("a.txt"));
    ASSERT_TRUE(write_file(statement, "abc\r\n"));
    Viewer viewer(dialogs, statement);
    dialogs.paths.push_back(dir.filePath(QStringLiteral("отчёт")));
    viewer.findChild<QAction*>(QStringLiteral("m_pdf"))->trigger();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("отчёт.pdf"))));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // Again: the file with the added extension exists now, so the viewer asks; No keeps it.
    const QByteArray before = read_file(dir.filePath(QStringLiteral("отчёт.pdf")));
    // The path names «отчёт», which does not exist; only «отчёт.pdf» does. The question therefore
    // appears only if the viewer looks for the file after adding the extension.
    dialogs.paths.push_back(dir.filePath(QStringLiteral("отчёт")));
    dialogs.answers.push_back(MsgAnswer::No);
    viewer.findChild<QAction*>(QStringLiteral("m_pdf"))->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("Файл отчёт.pdf уже существует. Заменить его?"));
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("Сохранить как PDF"));
    EXPECT_EQ(dialogs.messages()[0].buttons, MsgButtons::YesNoDefaultNo);
    // Comparing the bytes shows that No left the content alone, which a check that the file exists
    // would miss.
    EXPECT_EQ(read_file(dir.filePath(QStringLiteral("отчёт.pdf"))), before);

    // The folder «нет папки» is never created, so the write must fail. The name already ends in
    // «.pdf» and no such file exists, so the next message is the error, not a question about
    // replacing.
    const QString bad = dir.filePath(QStringLiteral("нет папки/a.pdf"));
    dialogs.paths.push_back(bad);
    dialogs.answers.push_back(MsgAnswer::Ok);
    viewer.findChild<QAction*>(QStringLiteral("m_pdf"))->trigger();
    ASSERT_EQ(dialogs.messages().size(), 2);
    // Only the beginning is compared, up to the line break after the path; what follows is left
    // open.
    EXPECT_TRUE(dialogs.messages()[1].text.startsWith(
        QStringLiteral("Не удалось записать файл\r\n") + bad + QStringLiteral("\r\n")));
    EXPECT_EQ(dialogs.messages()[1].title, QStringLiteral("Ошибка"));
    EXPECT_FALSE(QFile::exists(bad));
}

} // namespace
