// SPDX-License-Identifier: GPL-3.0-or-later
// Printing and PDF of the viewer: the pages of a long text, every line once, and long jobs
// that show their progress and stop at «Отмена» leaving no file.
#include "code_page.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/file_faults.h"
#include "ui/testing/print_check.h"
#include "ui/testing/qt_print.h"
#include "viewer_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Kind = FakeDialogs::Kind;

// Watches every progress dialog that shows while it lives: what it says, and (when told) what
// the user does as soon as it is up.
class ProgressWatch : public QObject {
public:
    // The filter sits on the application, so it sees dialogs that the viewer creates inside a job,
    // which the test has no pointer to.
    explicit ProgressWatch(std::function<void(QProgressDialog&)> then = {})
        : then_(std::move(then)) {
        qApp->installEventFilter(this);
    }
    // Taken off before the members are destroyed, so that no event reaches a half-destroyed watch.
    ~ProgressWatch() override { qApp->removeEventFilter(this); }

    // Counts Show events, so a dialog hidden and shown again would count twice. The title, label
    // and buttons below describe the latest one.
    int shown = 0;
    QString title;
    QString label;
    QStringList buttons;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QProgressDialog*>(watched);
        if (dialog != nullptr && event->type() == QEvent::Show) {
            ++shown;
            title = dialog->windowTitle();
            label = dialog->labelText();
            // Without this the buttons of an earlier dialog would stay in the list.
            buttons.clear();
            for (const QPushButton* b : dialog->findChildren<QPushButton*>()) {
                buttons << b->text();
            }
            if (then_) {
                // The action waits for the next turn of the event loop, when the dialog has
                // finished handling its Show event. With the dialog as context, the call is
                // dropped if the dialog is destroyed first.
                QTimer::singleShot(0, dialog, [this, dialog] { then_(*dialog); });
            }
        }
        // The base class returns false, so the event goes on to its target and the watch only
        // looks.
        return QObject::eventFilter(watched, event);
    }

private:
    // Empty when the test only wants to observe; eventFilter then schedules nothing.
    std::function<void(QProgressDialog&)> then_;
};

// Presses the button with the mouse, as the user would, rather than calling cancel(). If no button
// has this text nothing is pressed, and the job runs on to its end.
void click_otmena(QProgressDialog& dialog) {
    for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
        if (b->text() == QStringLiteral("Отмена")) {
            QTest::mouseClick(b, Qt::LeftButton);
        }
    }
}

// GoogleTest builds a new fixture for each test, so files and recorded messages do not pass from
// one test to another. Cases looped inside one test do share them.
class ViewerPrint : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeDialogs dialogs;

    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        // EXPECT and not ASSERT: the ASSERT macros return without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(write_file(path, bytes));
        return path;
    }
    // A statement of about `mib` MiB: its product line over and over.
    QString big_statement(int mib) {
        const QByteArray line = to_cp1251(
            QStringLiteral("Стол письменный                         10               1500     "
                           "032004\r\n"));
        QByteArray bytes;
        // The loop adds whole lines and may pass the target by part of one, hence the room for one
        // more. The cast comes before the multiplication, so the product is not computed in int.
        bytes.reserve(qsizetype(mib) * 1024 * 1024 + line.size());
        while (bytes.size() < qsizetype(mib) * 1024 * 1024) {
            bytes += line;
        }
        return file(QStringLiteral("большая.txt"), bytes);
    }
    std::unique_ptr<Viewer> open(const QString& path) {
        auto v = std::make_unique<Viewer>(dialogs, path);
        v->show();
        // Delivers the pending show and layout events before the test touches the window.
        QCoreApplication::processEvents();
        return v;
    }
    void save_pdf_through_menu(Viewer& v, const QString& pdf) {
        // The answer is queued before the action fires, because the save asks for its path while
        // trigger() is still running.
        dialogs.paths.push_back(pdf);
        v.findChild<QAction*>(QStringLiteral("m_pdf"))->trigger();
    }
};

// The tests of long jobs need a job that lasts until the progress dialog appears. If the text is
// done sooner, shown stays 0 and they fail, so lower this with care.
constexpr int big_mib = 6;

TEST_F(ViewerPrint, ALongPdfShowsItsProgressAndOtmenaLeavesNoFile) {
    // One window serves the three cases, so each later case also proves that a stopped job left
    // the viewer able to save again.
    auto v = open(big_statement(big_mib));
    const struct {
        const char* name;
        QByteArray before; // the file at the PDF's path before the save; null: none
        bool close_window; // the window closed instead of «Отмена»
    } cases[] = {{"a new file", {}, false},
                 {"a file that exists", "%PDF-1.4 the old one\n", false},
                 {"the window closed", {}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = dir.filePath(QStringLiteral("отчёт.pdf"));
        // The path is the same in each case. The old file kept by the second case must go before
        // the third, which expects none.
        QFile::remove(pdf);
        // isNull and not isEmpty: {} means no file at all, while an empty file would be a
        // different starting point.
        if (!c.before.isNull()) {
            ASSERT_TRUE(write_file(pdf, c.before));
        }
        // Hidden files are listed too, so that a temporary file left beside the target would be
        // noticed. The list is taken after the old file is written, since that one must remain.
        const QStringList files_before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        // A case that closes the window leaves it hidden; the next one needs it shown again.
        v->show();
        Viewer* window = v.get();
        // Set up before the save, because the dialog appears and is answered while the menu action
        // is still running. The lambda's references stay valid, as c and the window outlive the
        // watch.
        ProgressWatch watch([&c, window](QProgressDialog& d) {
            if (c.close_window) {
                window->close();
            } else {
                click_otmena(d);
            }
        });
        save_pdf_through_menu(*v, pdf);
        EXPECT_EQ(watch.shown, 1);
        EXPECT_EQ(watch.title, QStringLiteral("Сохранить как PDF"));
        EXPECT_EQ(watch.label, QStringLiteral("Сохранение в PDF…"));
        EXPECT_EQ(watch.buttons, QStringList{QStringLiteral("Отмена")});
        if (c.before.isNull()) {
            EXPECT_FALSE(QFile::exists(pdf));
        } else {
            // Stopping must leave the old file byte for byte, not merely leave some file at the
            // path.
            EXPECT_EQ(read_file(pdf), c.before);
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), files_before);
        // Stopping is the user's choice and not a failure, so no message may follow it.
        EXPECT_TRUE(dialogs.messages().isEmpty());
        // The window is usable again.
        EXPECT_TRUE(v->findChild<QAction*>(QStringLiteral("m_pdf"))->isEnabled());
    }
}

TEST_F(ViewerPrint, ALongPrintoutShowsItsProgressAndOtmenaStopsIt) {
    auto v = open(big_statement(big_mib));
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    // With PDF output the printout is a file the test can look for, and no real printer is needed.
    // print_to takes the printer directly, without the print dialog.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    printer.setPageSize(QPageSize(QPageSize::A4));
    ProgressWatch watch(click_otmena);
    v->print_to(printer);
    EXPECT_EQ(watch.shown, 1);
    EXPECT_EQ(watch.title, QStringLiteral("Печать"));
    EXPECT_EQ(watch.label, QStringLiteral("Печать…"));
    EXPECT_EQ(watch.buttons, QStringList{QStringLiteral("Отмена")});
    // A printout to a file that was stopped leaves none behind.
    EXPECT_FALSE(QFile::exists(printed));
}

TEST_F(ViewerPrint, AShortJobShowsNoProgress) {
    // The text of the pages is read back with pdftotext; without it there is nothing to compare.
    if (!have_pdftotext()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; ./dev installs it";
    }
    auto v = open(file(QStringLiteral("a.txt"), to_cp1251(QStringLiteral("Стол\r\n"))));
    // No action is given: the watch only counts, over both the PDF and the printout below.
    ProgressWatch watch;
    const QString pdf = dir.filePath(QStringLiteral("a.pdf"));
    save_pdf_through_menu(*v, pdf);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    v->print_to(printer);
    EXPECT_EQ(watch.shown, 0);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // One page with two lines: the text, and the page's number under it.
    EXPECT_EQ(pdf_page_lines(pdf, InnerBlanks::Kept),
              (QList<QStringList>{{QStringLiteral("Стол"), "1"}}));
    // Both ways out must give the same lines, so the PDF serves as the expected result for the
    // printout.
    EXPECT_EQ(pdf_page_lines(printer.outputFileName(), InnerBlanks::Kept),
              pdf_page_lines(pdf, InnerBlanks::Kept));
}

TEST_F(ViewerPrint, AMultiPageTextGivesItsPagesAndEveryLineOnce) {
    if (!have_pdftotext()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; ./dev installs it";
    }
    // 150 numbered lines; the 40th is 200 characters long and comes out as three printed
    // lines of 84, 84 and 32 characters: the width between the margins.
    const QString long_line(200, QChar(u'Ж'));
    QStringList text;
    QStringList printed;
    for (int i = 1; i <= 150; ++i) {
        if (i == 40) {
            text << long_line;
            printed << long_line.first(84) << long_line.sliced(84, 84) << long_line.sliced(168);
        } else {
            text << QStringLiteral("Строка %1").arg(i);
            printed << text.constLast();
        }
    }
    // The CR LF after the last line must not print as one more empty line, or the count of 152
    // below would not hold.
    auto v = open(file(QStringLiteral("a.txt"),
                       to_cp1251(text.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))));
    const QString pdf = dir.filePath(QStringLiteral("a.pdf"));
    save_pdf_through_menu(*v, pdf);
    ASSERT_TRUE(dialogs.messages().isEmpty());

    // 67 lines a page, as Qt's document printing has always placed them, the page's number
    // under them.
    const QList<QStringList> pages = pdf_page_lines(pdf, InnerBlanks::Kept);
    ASSERT_EQ(pages.size(), 3);
    QStringList all;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        // The page's number is taken from the end of the list, so the list must have an end.
        ASSERT_FALSE(pages[p].isEmpty());
        EXPECT_EQ(pages[p].constLast(), QString::number(p + 1));
        // The number's own line is left out of the count. Two pages of 67 lines take 134, and the
        // third gets the remaining 152 - 134 = 18.
        EXPECT_EQ(pages[p].size() - 1, p < 2 ? 67 : 152 - 2 * 67);
        all << pages[p].first(pages[p].size() - 1);
    }
    // Joined again without their numbers, the pages must equal the expected lines in order. This
    // finds a line lost or repeated where one page passes into the next, even if the counts happen
    // to agree.
    EXPECT_EQ(all, printed);
}

} // namespace
