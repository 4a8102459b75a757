// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testing/print_check.h"

#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// Runs pdftotext on a PDF and turns its output into lists of lines per page, looks for expected
// texts among such lines, and arranges for the progress dialog of a print to be cancelled. A test
// can first ask whether the tool is on the PATH, because reading a PDF without it records a test
// failure.
bool have_pdftotext() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QList<QStringList> pdf_page_lines(const QString& pdf, InnerBlanks inner) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                          QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A program that cannot start also makes waitForFinished return false, so that case, a run of
    // over 60 seconds and a non-zero exit code all give an empty list.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QChar('\f'));
    // Each page ends with a form feed, so two pages split into three pieces, the last one empty.
    // Only one piece is dropped, which keeps a blank last page in the count.
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty()) {
        pages.removeLast();
    }
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QList<QStringList> out;
    for (const QString& page : pages) {
        QStringList lines;
        for (const QString& line : page.split(QChar('\n'))) {
            QString simple = line.trimmed();
            if (inner == InnerBlanks::Joined) {
                simple.replace(blanks, QStringLiteral(" "));
            }
            if (!simple.isEmpty()) {
                lines << simple;
            }
        }
        out << lines;
    }
    return out;
}

QList<qsizetype> lines_in_order(const QStringList& lines, const QStringList& wanted,
                                QString* missing) {
    // pdftotext guesses the blanks between words from the glyphs' places: the texts are
    // compared without them.
    auto bare = [](QString text) { return text.remove(QLatin1Char(' ')); };
    QStringList bare_lines;
    for (const QString& line : lines) {
        bare_lines << bare(line);
    }
    QList<qsizetype> at;
    qsizetype from = 0;
    for (const QString& w : wanted) {
        // A whole line has to match, not a part of it. The search resumes after the previous hit,
        // so wanting "a" twice in the lines "a", "b", "a" gives 0 and 2.
        const qsizetype i = bare_lines.indexOf(bare(w), from);
        if (i < 0) {
            if (missing != nullptr) {
                *missing = w;
            }
            return {};
        }
        at << i;
        from = i + 1;
    }
    return at;
}

// Call this before starting the job, as the timer waits for the next round of event handling. It
// is tied to the window and never fires if the window is destroyed first.
void cancel_next_print(QWidget* window) {
    // The job processes the events between its pages: the first time it does, the dialog is
    // there to answer.
    QTimer::singleShot(0, window, [window] {
        auto* dialog = window->findChild<QProgressDialog*>();
        ASSERT_NE(dialog, nullptr);
        dialog->show();
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("Отмена")) {
                QTest::mouseClick(b, Qt::LeftButton);
            }
        }
        EXPECT_TRUE(dialog->wasCanceled());
    });
}
