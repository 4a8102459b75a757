// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting a text into printed lines and pages, measured in columns: every character one
// column wide, tab stops every 8 columns.
#include "print_lines.h"
#include "ui/testing/qt_print.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Every code point the callback sees is one column wide, so a surrogate pair counts once. Tabs and
// combining marks don't reach it: advance_at handles them first, a tab by the stop of 8 and a mark
// as 0.
LineMeasure columns(int width) {
    return {qreal(width), 8, [](char32_t) { return qreal(1); }};
}

// Copies the views into strings that own their text, so a result compares directly with the
// expected list.
QStringList texts(const QList<QStringView>& views) {
    QStringList out;
    for (const QStringView v : views) {
        out << v.toString();
    }
    return out;
}

// In «один два три» the second blank ends at column 9, «т» fills column 10 and «р» would reach 11,
// so wrap_line goes back to the break at 9 and «три» starts the next line. In «a\tb\tc» the tabs
// reach columns 8 and 16: a blank may pass the width of 10, but «c» may not and moves down.
TEST(WrapLine, BreaksAsQtsLayoutWrapsAtWordBoundaryOrAnywhere) {
    const struct {
        const char* name;
        QString line;
        int width;
        QStringList printed;
    } cases[] = {
        {"an empty line stays one", "", 10, {""}},
        {"a line that fits", "один два", 10, {"один два"}},
        {"exactly the width", "0123456789", 10, {"0123456789"}},
        {"at the blank before the word that runs over", "один два три", 10, {"один два ", "три"}},
        {"blanks at the end reach beyond the width", "один      два", 6, {"один      ", "два"}},
        {"a word wider than the line, cut where it is full",
         QString(25, QChar(u'Ж')),
         10,
         {QString(10, QChar(u'Ж')), QString(10, QChar(u'Ж')), QString(5, QChar(u'Ж'))}},
        {"such a word starts its own line first",
         "да ЖЖЖЖЖЖЖЖЖЖЖЖ",
         10,
         {"да ", "ЖЖЖЖЖЖЖЖЖЖ", "ЖЖ"}},
        {"after a hyphen", "северо-западный", 10, {"северо-", "западный"}},
        {"after blanks even before a colon",
         "слово :продолжение",
         10,
         {"слово ", ":продолжен", "ие"}},
        {"not at a no-break space", "аа\u00a0бб вв", 6, {"аа\u00a0бб ", "вв"}},
        {"a tab reaches the next stop", "a\tb\tc", 10, {"a\tb\t", "c"}},
        {"a character beyond the BMP is never split",
         "abcdefghi\U0001D11Ex",
         10,
         {"abcdefghi\U0001D11E", "x"}},
        {"a combining mark stays with its letter",
         "аааааааааа\u0301б",
         10,
         {"аааааааааа\u0301", "б"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(texts(wrap_line(c.line, columns(c.width))), c.printed);
    }
}

// Pages of `per_page` lines each one unit tall, lines wrapped at 10 columns.
QList<QStringList> pages_of(const QString& text, int per_page) {
    // The cutter keeps only a view of `text`, so the caller's string must live until this function
    // returns. Each printed line is 1 tall, so a room of `per_page` holds exactly that many.
    PageCutter cutter(
        text,
        [](QStringView line) {
            QList<PrintedLine> out;
            for (const QStringView piece : wrap_line(line, columns(10))) {
                out.append({piece, 1, 1});
            }
            return out;
        },
        per_page);
    QList<QStringList> pages;
    // done() is false until a first page has been given, so an empty text still enters the loop
    // once and yields its empty page.
    while (!cutter.done()) {
        QStringList page;
        for (const PrintedLine& line : cutter.next_page()) {
            page << line.text.toString();
        }
        pages << page;
        EXPECT_LE(page.size(), per_page);
    }
    // Without a final LF, next_line_ ends one past the text: «а\nб» has size 3 and leaves it at 4,
    // which consumed() clamps to 3.
    EXPECT_EQ(cutter.consumed(), text.size());
    return pages;
}

TEST(PageCutter, DealsOutEveryPrintedLineOnceInPagesThatFit) {
    const struct {
        const char* name;
        QString text;
        int per_page;
        QList<QStringList> pages;
    } cases[] = {
        {"an empty text is one empty page", "", 3, {{}}},
        {"the final line break starts no line", "а\nб\n", 3, {{"а", "б"}}},
        {"empty lines are lines", "а\n\nб", 3, {{"а", "", "б"}}},
        {"full pages, then the rest",
         "1\n2\n3\n4\n5\n6\n7",
         3,
         {{"1", "2", "3"}, {"4", "5", "6"}, {"7"}}},
        {"a wrapped line goes on over the page break",
         "1\n2\n0123456789ЖЖЖЖЖ\n3",
         3,
         {{"1", "2", "0123456789"}, {"ЖЖЖЖЖ", "3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pages_of(c.text, c.per_page), c.pages);
    }
}

// The room is 3. «а» (1) and «ВЫСОКАЯ» (2) fill the first page exactly, and «б» would make 4.
// After «б», 1 + 9 is too tall again, so the last line waits for an empty page, which takes its
// first line whatever the height.
TEST(PageCutter, ATallLineMovesToTheNextPageButAPageTakesAtLeastOne) {
    const QString text = QStringLiteral("а\nВЫСОКАЯ\nб\nОЧЕНЬВЫСОКАЯ");
    PageCutter cutter(
        text,
        [](QStringView line) {
            const qreal height = line.startsWith(u"ОЧЕНЬ") ? 9 : line.size() > 1 ? 2 : 1;
            return QList<PrintedLine>{{line, height, 1}};
        },
        3);
    EXPECT_EQ(cutter.next_page().size(), 2); // а, ВЫСОКАЯ
    EXPECT_EQ(cutter.next_page().size(), 1); // б
    const QList<PrintedLine> last = cutter.next_page();
    ASSERT_EQ(last.size(), 1);
    EXPECT_EQ(last[0].text, u"ОЧЕНЬВЫСОКАЯ");
    EXPECT_TRUE(cutter.done());
}

} // namespace
