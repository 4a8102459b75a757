// SPDX-License-Identifier: GPL-3.0-or-later
// «Печать…» and «Сохранить как PDF…» of the code summary: every tab's tables on A4 pages.
#include "code_summary_window.h"
#include "helpers.h"
#include "main_window.h"
#include "ui/dialogs.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/print_check.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Kind = FakeDialogs::Kind;

// Prints the code summary to PDF through the real main window and reads the file back as lines of
// text, which is why the tests need pdftotext. Answers to the file dialogs are queued in
// dialogs.paths before the command that asks for them: one for opening the register, then one for
// each comparison or save. The tests cover the order of the contents, the shift section left out
// without a second register, cancelled and failed saves, and the print dialog. A summary has to be
// open before button() can find anything in it.
class CodeSummaryPrint : public ::testing::Test {
protected:
    void SetUp() override {
        // Checked before the window is made. A skip in SetUp also keeps the test body from
        // running, so no test meets a null window.
        if (!have_pdftotext()) {
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; ./dev installs it";
        }
        window = std::make_unique<MW>(dialogs);
        window->show();
    }

    // Writes one record per pair. The names count up within a test, r1.dat, then r2.dat, and the
    // name of the second file appears in the printed shift section, so the order of the calls
    // matters.
    QString register_file(const QList<std::pair<QString, std::int16_t>>& rows) {
        QByteArray bytes;
        for (const auto& [code, col] : rows) {
            bytes += raw_record(QStringLiteral("Завод"), code, col);
        }
        const QString path = dir.filePath(QStringLiteral("r%1.dat").arg(++files));
        EXPECT_TRUE(write_file(path, bytes));
        return path;
    }
    // The path is queued first, because the open command takes it from the fake dialogs while it
    // is being triggered. The summary command comes after it, as it needs an open register.
    CodeSummaryWindow* open_summary(const QList<std::pair<QString, std::int16_t>>& rows) {
        dialogs.paths.push_back(register_file(rows));
        window->findChild<QAction*>(QStringLiteral("fl002"))->trigger();
        window->findChild<QAction*>(QStringLiteral("an001"))->trigger();
        return window->open_code_summary();
    }
    QPushButton* button(const char* name) const {
        auto* b = window->open_code_summary()->findChild<QPushButton*>(QString::fromLatin1(name));
        // An ASSERT returns without a value and does not compile in a function that returns a
        // pointer, hence EXPECT.
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    // Replaces each point in the text, so it suits strings whose points are all decimal points.
    // Several numbers may stand in one string.
    static QString dec(const char* english) {
        return QString::fromUtf8(english).replace('.', QLocale::system().decimalPoint());
    }
    // Joins the pages, so that a run of expected lines may go across a page break.
    static QStringList all_lines(const QList<QStringList>& pages) {
        QStringList out;
        for (const QStringList& page : pages) {
            out << page;
        }
        return out;
    }

    // Declared before window, so it is built earlier and destroyed later than the window that is
    // constructed with it.
    FakeDialogs dialogs;
    std::unique_ptr<MW> window;
    QTemporaryDir dir;
    int files = 0;
};

TEST_F(CodeSummaryPrint, ThePdfHoldsEveryTabsTablesInOrder) {
    // d₀ 60, 30, 10, 0 and d₁ 50, 30, 0, 20 %, as the window's own test has them.
    open_summary({{"1", 4}, {"2", 3}, {"01", 2}, {"3", 1}});
    // The second file spells its codes differently: 1.0 is code 1 and 02 is code 2. Code 4 occurs
    // here alone and code 3 in the first file alone, so the shift table has a zero share on each
    // side.
    dialogs.paths.push_back(register_file({{"1.0", 5}, {"02", 3}, {"4", 2}}));
    button("btn_compare")->click();
    EXPECT_EQ(button("btn_print")->text(), QStringLiteral("&Печать…"));
    EXPECT_EQ(button("btn_save_pdf")->text(), QStringLiteral("Сохранить как P&DF…"));

    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    dialogs.paths.push_back(dir.filePath(QStringLiteral("сводка")));
    button("btn_save_pdf")->click();
    const auto saves = dialogs.of(Kind::Save);
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].request.title, QStringLiteral("Сохранить как PDF"));
    EXPECT_EQ(saves[0].request.name, QStringLiteral("Сводка по кодам.pdf"));
    EXPECT_EQ(saves[0].request.filter, QStringLiteral("Файлы PDF (*.pdf)"));
    EXPECT_EQ(saves[0].request.folder, dialog_folder(QString()));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // A name without an extension gets ".pdf".
    const QString pdf = dir.filePath(QStringLiteral("сводка.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("сводка"))));

    const QList<QStringList> pages = pdf_page_lines(pdf);
    // KV_KEEP_PDF=FILE keeps a copy of the printout to look at.
    if (qEnvironmentVariableIsSet("KV_KEEP_PDF")) {
        // The temporary folder is deleted with the fixture, so this copy is the one that lasts.
        // QFile::copy does not overwrite: an older file of that name stays as it is.
        QFile::copy(pdf, qEnvironmentVariable("KV_KEEP_PDF"));
    }
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_EQ(pages[0].front(), QStringLiteral("Сводка по кодам выбытия ") + today);
    QString missing;
    // A table row comes back as one line with its cells parted by spaces. An empty result counts
    // as failure, and missing is printed to tell which line was not found. The last index has
    // squared differences of 100 + 0 + 100 + 400 = 600 over squared sums of 110² + 60² + 10² + 20²
    // = 16200, and the root of that ratio is 0.1925.
    EXPECT_FALSE(
        lines_in_order(
            all_lines(pages),
            {QStringLiteral("По кодам"),
             QStringLiteral("Код выбытия Записей Выбыло, человек Доля, %"),
             QStringLiteral("1 2 6 ") + dec("60.00"), QStringLiteral("2 1 3 ") + dec("30.00"),
             QStringLiteral("3 1 1 ") + dec("10.00"), QStringLiteral("Итого 4 10 ") + dec("100.00"),
             QStringLiteral("Структура (ABC)"),
             QStringLiteral("Код выбытия Выбыло, человек Доля, % Накопленная доля, % Группа"),
             QStringLiteral("1 6 ") + dec("60.00 60.00") + QStringLiteral(" A"),
             QStringLiteral("Сдвиг структуры"),
             QStringLiteral("d₀ — доли открытой базы, d₁ — доли базы «r2.dat»"),
             dec("4 0.00 20.00 20.00 20.00 400.00"), dec("Итого 100.00 100.00 0.00 40.00 600.00"),
             QStringLiteral("Показатель Формула Расчёт Значение"),
             QStringLiteral("Индекс Рябцева √(Σ(d₁ − d₀)² / Σ(d₁ + d₀)²) √(") +
                 dec("600.00 / 16200.00) 0.1925"),
             QStringLiteral("Оценка по шкале Рябцева: существенный уровень различия "
                            "структур.")},
            &missing)
            .isEmpty())
        << missing.toStdString();
    // Every page carries its number at its foot.
    for (qsizetype p = 0; p < pages.size(); ++p) {
        EXPECT_EQ(pages[p].constLast(), QString::number(p + 1));
    }
}

TEST_F(CodeSummaryPrint, WithoutASecondRegisterTheShiftIsLeftOut) {
    open_summary({{"1", 4}, {"2", 3}});
    const QString pdf = dir.filePath(QStringLiteral("коды.pdf"));
    dialogs.paths.push_back(pdf);
    button("btn_save_pdf")->click();
    const QStringList lines = all_lines(pdf_page_lines(pdf));
    // Without this check the missing shift heading would prove nothing, since an empty printout
    // lacks it too.
    EXPECT_FALSE(
        lines_in_order(lines, {QStringLiteral("По кодам"), QStringLiteral("Структура (ABC)")})
            .isEmpty());
    EXPECT_FALSE(lines.contains(QStringLiteral("Сдвиг структуры")));
}

TEST_F(CodeSummaryPrint, ACancelledPdfLeavesNoFileAndAFailedOneSaysWhy) {
    CodeSummaryWindow* s = open_summary({{"1", 4}, {"2", 3}});
    const QString pdf = dir.filePath(QStringLiteral("коды.pdf"));
    // A null array means that no file exists yet. The cancel is thus tried with nothing at the
    // path and with an older file, which has to keep its bytes.
    for (const QByteArray& before : {QByteArray(), QByteArray("%PDF-1.4 the old one\n")}) {
        SCOPED_TRACE(before.isNull() ? "a new file" : "a file that exists");
        QFile::remove(pdf);
        if (!before.isNull()) {
            ASSERT_TRUE(write_file(pdf, before));
        }
        // Hidden files are listed as well, so a temporary file left beside the target would show
        // up as a difference.
        const QStringList files_before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        // Set up before the click, because the whole save runs inside click().
        cancel_next_print(s);
        dialogs.paths.push_back(pdf);
        button("btn_save_pdf")->click();
        EXPECT_EQ(QFile::exists(pdf), !before.isNull());
        if (!before.isNull()) {
            EXPECT_EQ(read_file(pdf), before);
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), files_before);
        EXPECT_TRUE(dialogs.messages().isEmpty());
    }

    const QString nowhere = dir.filePath(QStringLiteral("нет такой папки/коды.pdf"));
    dialogs.paths.push_back(nowhere);
    button("btn_save_pdf")->click();
    const auto messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 1);
    // The comparison stops after the path and its line break; the wording of the reason that
    // follows is left open.
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Не удалось записать файл\r\n") +
                                            nowhere + QStringLiteral("\r\n")))
        << messages[0].text.toStdString();
    EXPECT_EQ(messages[0].title, QStringLiteral("Ошибка"));
    EXPECT_EQ(messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(messages[0].buttons, MsgButtons::Ok);
}

TEST_F(CodeSummaryPrint, PrintAsksForThePrinterInThePrintDialog) {
    open_summary({{"1", 4}});
    QString title;
    // The print dialog is modal, so click() does not return until it is closed. The timer is
    // therefore set beforehand and fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&title] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves the lambda and not the test; title then stays empty, and the
        // check after the click fails too.
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        dialog->reject();
    });
    button("btn_print")->click();
    EXPECT_EQ(title, QStringLiteral("Печать"));
    EXPECT_TRUE(dialogs.calls.size() == 1 && dialogs.messages().isEmpty()); // the open only
}

} // namespace
