// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding for the display: Windows-1251 unless the file is UTF-8 with its mark, line breaks
// made LF, bytes that are not text made visible and counted, giant lines broken.
#include "code_page.h"
#include "ui/testing/qt_print.h"
#include "view_text.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using Encoding = ViewText::Encoding;

// One row of the table: bytes and cut go into decode_for_view, the fields after them are what must
// come out, and what names the row in a failure. The cut flag matters only for a character left
// unfinished at the end of the bytes.
struct Case {
    const char* what;
    QByteArray bytes;
    bool cut;
    QString text;
    Encoding encoding;
    qsizetype unprintable;
};

TEST(DecodeForView, TableOfFiles) {
    const QByteArray bom("\xEF\xBB\xBF");
    const QString title = QStringLiteral("Справка о нереализованной продукции.");
    // The pair of rows with D0 A1 D1 shows what cut changes. D0 A1 is «С» and D1 begins a
    // character that never ends. In a cut file that tail is dropped and the rest stays UTF-8. In a
    // whole file it makes the bytes invalid, so everything, the mark included, is read as
    // Windows-1251: «п»ї» and then «РЎС». The row with NUL passes its length, 6, because a plain C
    // string would end at the NUL. U+0085 takes two bytes but counts once.
    const Case cases[] = {
        {"a Windows-1251 statement with CR LF", to_cp1251(title) + "\r\n1\r\n", false,
         title + "\n1\n", Encoding::Cp1251, 0},
        {"UTF-8 with its mark", bom + title.toUtf8() + "\r\n", false, title + "\n", Encoding::Utf8,
         0},
        {"UTF-8 without a mark reads as Windows-1251", QByteArray("\xD0\xA1"), false,
         QStringLiteral("РЎ"), Encoding::Cp1251, 0},
        {"a mark before bytes that are not UTF-8", bom + to_cp1251(QStringLiteral("Стол")), false,
         QStringLiteral("п»їСтол"), Encoding::Cp1251, 0},
        {"a UTF-8 character cut by the read limit", bom + QByteArray("\xD0\xA1\xD1"), true,
         QStringLiteral("С"), Encoding::Utf8, 0},
        {"the same bytes as a whole file", bom + QByteArray("\xD0\xA1\xD1"), false,
         QStringLiteral("п»їРЎС"), Encoding::Cp1251, 0},
        {"a lone CR and a tab", QByteArray("a\rb\tc"), false, QStringLiteral("a\nb\tc"),
         Encoding::Cp1251, 0},
        {"NUL, escape, DEL and the byte 0x98 that Windows-1251 lacks",
         QByteArray("a\0b\x1B\x7F\x98", 6), false, QStringLiteral("a\uFFFDb\uFFFD\uFFFD\uFFFD"),
         Encoding::Cp1251, 4},
        {"a C1 control in UTF-8", bom + QByteArray("x\xC2\x85y"), false, QStringLiteral("x\uFFFDy"),
         Encoding::Utf8, 1},
        {"a right-to-left override before «мир» in UTF-8",
         bom + QString::fromUtf16(u"\u202Eмир").toUtf8(), false, QStringLiteral("\uFFFDмир"),
         Encoding::Utf8, 1},
        {"an isolate and its end round a word in UTF-8",
         bom + QString::fromUtf16(u"a\u2067мир\u2069b").toUtf8(), false,
         QStringLiteral("a\uFFFDмир\uFFFDb"), Encoding::Utf8, 2},
        {"the bytes that are the direction marks of Windows-1256", QByteArray("\xFD\xFE"), false,
         QStringLiteral("эю"), Encoding::Cp1251, 0},
        {"an empty file", QByteArray(), false, QString(), Encoding::Cp1251, 0},
    };
    for (const Case& c : cases) {
        const ViewText v = decode_for_view(c.bytes, c.cut);
        EXPECT_EQ(v.text, c.text) << c.what << ": " << v.text.toStdString();
        EXPECT_EQ(v.encoding, c.encoding) << c.what;
        EXPECT_EQ(v.unprintable, c.unprintable) << c.what;
        // No row has a line long enough to be broken, so the count stays 0 for them.
        EXPECT_EQ(v.broken_lines, 0) << c.what;
    }
}

TEST(DecodeForView, EveryMarkThatTurnsTheDirectionOfWritingIsShownAndCounted) {
    const char16_t marks[] = {0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066,
                              0x2067, 0x2068, 0x2069, 0x200E, 0x200F, 0x061C};
    for (const char16_t mark : marks) {
        // The UTF-8 mark in front is needed: without it the bytes would be read as Windows-1251
        // and the direction mark would fall apart into other characters.
        const QByteArray bytes =
            QByteArray("\xEF\xBB\xBF") + (QStringLiteral("мир") + QChar(mark)).toUtf8() + "\n";
        const ViewText v = decode_for_view(bytes);
        // The mark is replaced in its place, not removed, so the reader sees where it stood.
        EXPECT_EQ(v.text, QStringLiteral("мир\uFFFD\n")) << static_cast<int>(mark);
        EXPECT_EQ(v.unprintable, 1) << static_cast<int>(mark);
    }
    // Windows-1251 has none of them: every byte that is text is shown as it decodes.
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        // The length is given so that byte 0 is passed as a byte and not taken for the end of a
        // string.
        const ViewText v = decode_for_view(QByteArray(&byte, 1));
        // One byte gives one character, even a NUL (shown as a mark) and a CR (turned into LF).
        // The check also guards the index below.
        ASSERT_EQ(v.text.size(), 1);
        for (const char16_t mark : marks) {
            EXPECT_NE(v.text[0].unicode(), mark) << b;
        }
    }
}

TEST(DecodeForView, AGiantLineIsShownInPieces) {
    // The first line holds two full pieces and five characters more, so it takes two added breaks.
    // The file's own CR LF before "end" makes the fourth line but is not counted in broken_lines.
    const QByteArray bytes = QByteArray(view_max_line * 2 + 5, 'x') + "\r\nend";
    const ViewText v = decode_for_view(bytes);
    const QStringList lines = v.text.split(QChar('\n'));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].size(), view_max_line);
    EXPECT_EQ(lines[1].size(), view_max_line);
    EXPECT_EQ(lines[2], QStringLiteral("xxxxx"));
    EXPECT_EQ(lines[3], QStringLiteral("end"));
    EXPECT_EQ(v.broken_lines, 2);
}

TEST(DecodeForView, ALineBreakNeverSplitsACharacterBeyondTheBasicPlane) {
    // U+1F600 in UTF-8, placed so that it straddles the break.
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + QByteArray(view_max_line - 1, 'x') +
                             QByteArray("\xF0\x9F\x98\x80z");
    // The filler leaves room for one UTF-16 unit in the first piece, but the emoji needs two. The
    // break therefore moves behind it, and that piece is view_max_line + 1 units long.
    const ViewText v = decode_for_view(bytes);
    const QStringList lines = v.text.split(QChar('\n'));
    ASSERT_EQ(lines.size(), 2);
    // A high surrogate at the end would mean that the pair was split and neither half could be
    // shown.
    EXPECT_TRUE(lines[0].back().isHighSurrogate() == false);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("\U0001F600")));
    EXPECT_EQ(lines[1], QStringLiteral("z"));
}

} // namespace
