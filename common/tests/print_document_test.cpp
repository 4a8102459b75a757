// SPDX-License-Identifier: GPL-3.0-or-later
// A printed document on real pages: a long table's header on every page, each row once, the
// pictures whole, and a cancelled PDF that leaves nothing.
#include "ui/print_document.h"
#include "ui/testing/print_check.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Every row carries its own number and ten times that number, so a line read back from the PDF
// tells which row it is: row 7 reads "Строка 7 70".
PrintTable numbered_table(int rows) {
    PrintTable t;
    t.header = {QStringLiteral("Строка"), QStringLiteral("Значение")};
    for (int r = 1; r <= rows; ++r) {
        t.rows.append({QStringLiteral("Строка %1").arg(r), QString::number(r * 10)});
    }
    return t;
}

TEST(PrintDocument, ALongTableRunsOverPagesUnderItsHeaderAndPicturesStayWhole) {
    if (!have_pdftotext()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; ./dev installs it";
    }
    QTemporaryDir dir;
    QList<QRectF> drawn;
    QRectF page;
    PrintDocument doc(QStringLiteral("Сводка"), QStringLiteral("21.12.2024"));
    doc.add_heading(QStringLiteral("Таблица"));
    doc.add_table(numbered_table(150));
    for (int i = 0; i < 3; ++i) {
        // The picture's height is 0.6 of its width. The callback runs while the document is
        // printed, so the list and the page it writes to have to outlive that call. The page is
        // kept in the units of the painter's device, the same as the target.
        doc.add_picture({0.6, [&](QPainter& painter, const QRectF& target) {
                             drawn << target;
                             page = QRectF(QPointF(0, 0), QSizeF(painter.device()->width(),
                                                                 painter.device()->height()));
                             painter.drawRect(target);
                         }});
    }
    const QString pdf = dir.filePath(QStringLiteral("документ.pdf"));
    const auto error = save_pdf_file(pdf, doc.title(), {}, [&](QPagedPaintDevice& device) {
        return print_document(device, doc, nullptr, {});
    });
    ASSERT_FALSE(error.has_value());

    const QList<QStringList> pages = pdf_page_lines(pdf);
    ASSERT_GE(pages.size(), 4);
    EXPECT_EQ(pages[0][0], QStringLiteral("Сводка 21.12.2024"));
    EXPECT_EQ(pages[0][1], QStringLiteral("Таблица"));
    QStringList rows;
    int table_pages = 0;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_EQ(pages[p].constLast(), QString::number(p + 1));
        const qsizetype header = pages[p].indexOf(QStringLiteral("Строка Значение"));
        // A page without the header holds no part of the table, only pictures, so it gives no
        // rows.
        if (header < 0) {
            continue;
        }
        ++table_pages;
        // The header opens the page's share of the table (under the title on the first).
        EXPECT_EQ(header, p == 0 ? 2 : 0);
        // Starts after the header, which begins with the same word as the rows, and stops before
        // the last line, the page number. A header repeated further down the page would be taken
        // for a row and fail the comparison below.
        for (qsizetype i = header + 1; i < pages[p].size() - 1; ++i) {
            if (pages[p][i].startsWith(QStringLiteral("Строка "))) {
                rows << pages[p][i];
            }
        }
    }
    EXPECT_GE(table_pages, 3);
    QStringList wanted;
    for (int r = 1; r <= 150; ++r) {
        wanted << QStringLiteral("Строка %1 %2").arg(r).arg(r * 10);
    }
    // Comparing the whole list in order catches a row that is lost, printed twice at a page break
    // or out of place.
    EXPECT_EQ(rows, wanted);
    // Each picture drawn once, as wide as the text and inside the page.
    ASSERT_EQ(drawn.size(), 3);
    for (const QRectF& r : drawn) {
        EXPECT_TRUE(page.contains(r));
        EXPECT_NEAR(r.height() / r.width(), 0.6, 1e-9);
    }
}

TEST(PrintDocument, ACancelledPdfLeavesNoFile) {
    QTemporaryDir dir;
    QWidget window;
    PrintDocument doc(QStringLiteral("Сводка"), QStringLiteral("21.12.2024"));
    doc.add_table(numbered_table(400));
    const QString pdf = dir.filePath(QStringLiteral("документ.pdf"));
    // Has to be set up before printing starts, because print_document returns only when it is done
    // or cancelled. The same window is passed to it below.
    cancel_next_print(&window);
    // Starts as Done so that Cancelled can only come from the call inside the lambda.
    PrintEnd end = PrintEnd::Done;
    const auto error = save_pdf_file(pdf, doc.title(), {}, [&](QPagedPaintDevice& device) {
        end = print_document(device, doc, &window, {QStringLiteral("Сохранить как PDF"), {}});
        return end;
    });
    EXPECT_EQ(end, PrintEnd::Cancelled);
    // Cancelling is the user's choice and not a failure, so no error is reported although there is
    // no file.
    EXPECT_FALSE(error.has_value());
    EXPECT_FALSE(QFile::exists(pdf));
    // Hidden files are listed as well, so a half-written file under a temporary name would be
    // found too.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
