// SPDX-License-Identifier: GPL-3.0-or-later
// «Печать…» and «Сохранить как PDF…» of the moments summary: both tabs and both columns' working
// on A4 pages.
#include "summary_fixture.h"
#include "summary_lines.h"
#include "ui/dialogs.h"
#include "ui/testing/print_check.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QTimer>

namespace {

using Kind = FakeDialogs::Kind;

// Prints the summary to a PDF, reads the pages back as lines of text with pdftotext, and looks for
// the expected lines in order. Expected working lines come from the same formula functions, joined
// by row, while titles and sums are spelled out. Without pdftotext, SetUp skips before the window
// is built, so w stays null and the test body doesn't run.
class SummaryPrint : public SummaryWindowFixture {
protected:
    void SetUp() override {
        if (!have_pdftotext()) {
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; ./dev installs it";
        }
        SummaryWindowFixture::SetUp();
    }
    // Joins the pages into one list, so an expected sequence may run across a page break.
    static QStringList all_lines(const QList<QStringList>& pages) {
        QStringList out;
        for (const QStringList& page : pages) {
            out << page;
        }
        return out;
    }
    static QString row(const FormulaLine& l) {
        return l.formula + QLatin1Char(' ') + l.numbers + QLatin1Char(' ') + l.result;
    }
};

// One save is followed from the button to the file's text, covering the dialog request, the page
// headings, both columns' working and the page numbers.
TEST_F(SummaryPrint, ThePdfHoldsTheMomentsTheFiguresAndTheWorkingOfBothColumns) {
    // The worked rows (count, X) = (4, 1), (5, 2), (7, 4), with Y = 2X.
    add("4", "1", "2");
    add("5", "2", "4");
    add("7", "4", "8");
    open_summary();
    Summary* s = w->open_summary();
    EXPECT_EQ(in_summary<QPushButton>("btn_print")->text(), QStringLiteral("&Печать…"));
    EXPECT_EQ(in_summary<QPushButton>("btn_save_pdf")->text(),
              QStringLiteral("Сохранить как P&DF…"));
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // The chosen path has no extension; the file is expected below under the same name with .pdf
    // added.
    dialogs.paths.push_back(dir.filePath(QStringLiteral("моменты")));
    in_summary<QPushButton>("btn_save_pdf")->click();
    const auto saves = dialogs.of(Kind::Save);
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].request.title, QStringLiteral("Сохранить как PDF"));
    EXPECT_EQ(saves[0].request.name, QStringLiteral("Сводка моментов.pdf"));
    EXPECT_EQ(saves[0].request.filter, QStringLiteral("Файлы PDF (*.pdf)"));
    EXPECT_EQ(saves[0].request.folder, dialog_folder(QString()));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    const QString pdf = dir.filePath(QStringLiteral("моменты.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    // KV_KEEP_PDF=FILE keeps a copy of the printout to look at.
    if (qEnvironmentVariableIsSet("KV_KEEP_PDF")) {
        QFile::copy(pdf, qEnvironmentVariable("KV_KEEP_PDF"));
    }

    const QList<QStringList> pages = pdf_page_lines(pdf);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_EQ(pages[0].front(), QStringLiteral("Сводка моментов ") + today);
    const QLocale locale = QLocale::English;
    // The static keeps the summary alive after the lambda returns, since m is a reference to it.
    // The 4 is the next free row, one past the three filled ones, as next_row counts in the main
    // window.
    const MomentsSummary& m = [&]() -> const MomentsSummary& {
        static MomentsSummary kept;
        meas_table_t table{};
        table[0] = {4, 1, 2};
        table[1] = {5, 2, 4};
        table[2] = {7, 4, 8};
        kept = summarize_moments(table, 4, {}, {});
        return kept;
    }();
    // Worked by hand: the counts average 16/3, shown as 5, and the mean of X is 7/3. The powers of
    // 1, 2, 4 sum to 7, 21, 73 and 273. Deviations −4/3, −1/3 and 5/3 sum to 0, and their squares
    // to 42/9 = 4.66667.
    QStringList wanted = {
        QStringLiteral("Строк: 3. Среднее значение замеров: 5"),
        QStringLiteral("Частоты: Кол-во замеров — нет. Ширина интервала h — не задана (ряд не "
                       "интервальный)."),
        QStringLiteral("Начальные и центральные моменты (как в сообщениях программы)"),
        QStringLiteral("Порядок Начальный, X Начальный, Y Центральный, X Центральный, Y"),
        QStringLiteral("Показатели (точный расчёт по значениям)"),
        QStringLiteral("Показатель X Y Формула Где так считают"),
        QStringLiteral("Ход расчёта: X"),
        QStringLiteral("x̄ = 2.33333"),
        QStringLiteral("Сумма 7 21 73 273 0 4.66667 2.22222 10.8889"),
    };
    for (const FormulaLine& l : raw_to_central_lines(m.x, true, false, locale)) {
        wanted << row(l);
    }
    wanted << QStringLiteral("Ход расчёта: Y") << QStringLiteral("ȳ = 4.66667");
    for (const FormulaLine& l : raw_to_central_lines(m.y, false, false, locale)) {
        wanted << row(l);
    }
    // The last line of the way back is long enough to wrap in its cell.
    for (const FormulaLine& l : origin_lines(m.y, m.options, false, locale).first(3)) {
        wanted << row(l);
    }
    QString missing;
    EXPECT_FALSE(lines_in_order(all_lines(pages), wanted, &missing).isEmpty())
        << missing.toStdString();
    // The last line of a page is its number, counted from 1.
    for (qsizetype p = 0; p < pages.size(); ++p) {
        EXPECT_EQ(pages[p].constLast(), QString::number(p + 1));
    }
    EXPECT_EQ(w->open_summary(), s);
}

// Covers the two ways out without a printout: a PDF cancelled after its path was chosen, and a
// printer dialog that is rejected.
TEST_F(SummaryPrint, ACancelledPdfLeavesNoFileAndPrintAsksForThePrinter) {
    add("4", "1", "2");
    open_summary();
    Summary* s = w->open_summary();
    const QString pdf = dir.filePath(QStringLiteral("моменты.pdf"));
    cancel_next_print(s);
    dialogs.paths.push_back(pdf);
    in_summary<QPushButton>("btn_save_pdf")->click();
    EXPECT_FALSE(QFile::exists(pdf));
    // Hidden files are listed too, so a leftover dot-named temporary file would also fail the
    // test.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(dialogs.messages().isEmpty());

    QString title;
    // Queued before the click, because the modal print dialog holds click() until it is closed.
    // The timer fires inside the dialog's own event loop, reads the title and rejects it, which
    // lets click() return. If no print dialog is up, title stays empty and the comparison below
    // fails as well.
    QTimer::singleShot(0, [&title] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        dialog->reject();
    });
    in_summary<QPushButton>("btn_print")->click();
    EXPECT_EQ(title, QStringLiteral("Печать"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

} // namespace
