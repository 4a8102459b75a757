// SPDX-License-Identifier: GPL-3.0-or-later
// «Печать…» and «Сохранить как PDF…» of «Просрочка реализации»: the groups and every line.
#include "delays_window.h"
#include "entry_steps.h"
#include "main_window.h"
#include "ui/dialogs.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/print_check.h"
#include "ui/testing/type_text.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Kind = FakeDialogs::Kind;

// Prints the delays window to a PDF through its own button, then reads the text of that PDF back
// and compares it with the expected lines. The fixture supplies a main window with fake dialogs
// and a temporary folder. A test enters products, forms the statement and opens the delays window,
// in that order, and queues the target path before pressing the save button. Reading the PDF needs
// pdftotext, so the tests are skipped where it is not installed.
class DelaysPrint : public ::testing::Test {
protected:
    // GTEST_SKIP returns from SetUp and also keeps the test body from running, so the main window
    // is not shown in that case.
    void SetUp() override {
        if (!have_pdftotext()) {
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; ./dev installs it";
        }
        w.show();
    }
    // EXPECT_NE records a failure but does not stop the test, so a misspelt name still returns
    // null to the caller.
    template <typename T> T* in_main(const char* name) {
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void add(const QString& name, const char* col, const char* price, const char* date) {
        type_product(w, name, col, price, date);
    }
    void choose(const char* list, const QString& item) { choose_item(w, list, item); }

    // Declared before w, which is built with it; members are destroyed in reverse order, so the
    // dialogs outlive the window.
    FakeDialogs dialogs;
    MW w{dialogs, [] { return QDate(2024, 12, 21); }};
    QTemporaryDir dir;
};

TEST_F(DelaysPrint, ThePdfHoldsTheGroupsAndEveryLine) {
    // Against June 2005: 1, 9, 15 and 27 months late.
    add(QStringLiteral("Полка"), "2", "100", "052005");
    add(QStringLiteral("Шкаф"), "1", "3000", "092004");
    add(QStringLiteral("Стол письменный"), "10", "1500", "032004");
    add(QStringLiteral("Диван"), "1", "6000", "032003");
    choose("com_month", QStringLiteral("06 - Июнь"));
    choose("com_year", QStringLiteral(" 2005 г."));
    QTest::mouseClick(in_main<QPushButton>("btn_calc"), Qt::LeftButton);
    in_main<QAction>("m_delays")->trigger();
    DelaysWindow* d = w.open_delays();
    ASSERT_NE(d, nullptr);
    auto* save_pdf = d->findChild<QPushButton*>(QStringLiteral("btn_save_pdf"));
    ASSERT_NE(save_pdf, nullptr);
    EXPECT_EQ(save_pdf->text(), QStringLiteral("Сохранить как P&DF…"));
    EXPECT_EQ(d->findChild<QPushButton*>(QStringLiteral("btn_print"))->text(),
              QStringLiteral("&Печать…"));

    // The capital ending checks that ".PDF" is accepted as it is, with no second ".pdf" added.
    const QString pdf = dir.filePath(QStringLiteral("просрочка.PDF"));
    dialogs.paths.push_back(pdf);
    save_pdf->click();
    const auto saves = dialogs.of(Kind::Save);
    // ASSERT rather than EXPECT, because saves[0] is read right below.
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].request.title, QStringLiteral("Сохранить как PDF"));
    EXPECT_EQ(saves[0].request.name, QStringLiteral("Просрочка реализации.pdf"));
    EXPECT_EQ(saves[0].request.filter, QStringLiteral("Файлы PDF (*.pdf)"));
    EXPECT_EQ(saves[0].request.folder, dialog_folder(QString()));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    ASSERT_TRUE(QFile::exists(pdf)); // a name that ends in ".pdf" keeps it

    const QString point = QLocale::system().decimalPoint();
    // The expected texts are written with a comma; the printout uses the system's decimal sign, so
    // each comma is exchanged for it.
    auto pc = [&](const char* text) { return QString::fromUtf8(text).replace(',', point); };
    const QList<QStringList> pages = pdf_page_lines(pdf);
    ASSERT_EQ(pages.size(), 1);
    // The heading carries the clock's date, not the 2024 date handed to the main window.
    EXPECT_EQ(pages[0].front(), QStringLiteral("Просрочка реализации ") +
                                    QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    QString missing;
    // Each row's cells are joined by single blanks: "1 200 0,82" is one product worth 200, which
    // is 0,82 % of 24200.
    EXPECT_FALSE(
        lines_in_order(
            pages[0],
            {QStringLiteral("Контрольная дата: 062005. Строк: 4."),
             QStringLiteral("Группы по сроку просрочки"), pc("до 3 мес. не более 3 1 200 0,82"),
             QStringLiteral("3–6 мес. более 3, не более 6 0 0 ") + pc("0,00"),
             pc("свыше 12 мес. более 12 2 21000 86,78"), pc("Общая сумма 4 24200 100,00"),
             QStringLiteral("Нереализованная продукция по строкам"),
             QStringLiteral("1 Полка 2 100 052005 200 1 до 3 мес."),
             QStringLiteral("4 Диван 1 6000 032003 6000 27 свыше 12 мес."), QStringLiteral("1")},
            &missing)
            .isEmpty())
        << missing.toStdString();
    // KV_KEEP_PDF=FILE keeps a copy of the printout to look at.
    if (qEnvironmentVariableIsSet("KV_KEEP_PDF")) {
        // QFile::copy does not overwrite, so a file already at that path stays as it was. The
        // original goes away with the temporary folder.
        QFile::copy(pdf, qEnvironmentVariable("KV_KEEP_PDF"));
    }
}

} // namespace
