// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_page.h"
#include "fixed_text.h"

#include <gtest/gtest.h>

namespace {

// Checks the conversion between QString and code page 1251, and FixedText, which keeps a text at a
// fixed number of characters with one byte for each. stored() converts, cuts or pads its input,
// while from_bytes() takes the bytes as they are; raw(), shown() and bytes() read the result back.
// The fixed length holds only if a character gives exactly one byte, hence the cases with
// characters that have none.
TEST(CodePage, CyrillicRoundTrip) {
    const QByteArray bytes = to_cp1251(QStringLiteral("Стол"));
    EXPECT_EQ(bytes, QByteArray("\xD1\xF2\xEE\xEB"));
    EXPECT_EQ(from_cp1251(bytes), QStringLiteral("Стол"));
    // These three lie outside the unbroken run from А to я, so a conversion by one fixed offset
    // would miss them.
    EXPECT_EQ(to_cp1251(QStringLiteral("Ёё№")), QByteArray("\xA8\xB8\xB9"));
}

TEST(CodePage, CharactersWithoutAByteBecomeQuestionMarks) {
    EXPECT_EQ(to_cp1251(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
    // The emoji is two UTF-16 units in the QString but gives a single question mark.
    EXPECT_EQ(to_cp1251(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y"));
}

TEST(CodePage, EveryByteDecodesToOneCharacter) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        all.append(static_cast<char>(b));
    }
    EXPECT_EQ(from_cp1251(all).size(), 256);
}

TEST(FixedText, StoreCutsOrPads) {
    EXPECT_EQ(FixedText<20>::stored("A1").raw(), QStringLiteral("A1") + QString(18, ' '));
    EXPECT_EQ(FixedText<4>::stored("12345").raw(), QStringLiteral("1234"));
    EXPECT_EQ(FixedText<4>::stored("").raw(), QStringLiteral("    "));
    EXPECT_EQ(FixedText<4>::stored("7").bytes(), QByteArray("7   "));
}

TEST(FixedText, ACharacterBeyondTheBasicPlaneIsOneCharacterAndOneByte) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // This is 21 UTF-16 units but 20 characters; cutting by units would lose the last 'a'.
    const auto t = FixedText<20>::stored(emoji + QString(19, 'a'));
    EXPECT_EQ(t.raw(), QStringLiteral("?") + QString(19, 'a'));
    EXPECT_EQ(t.bytes(), QByteArray("?") + QByteArray(19, 'a'));
    EXPECT_EQ(FixedText<4>::stored(emoji).bytes(), QByteArray("?   "));
    // Half of a surrogate pair also counts as one character without a byte.
    EXPECT_EQ(FixedText<4>::stored(QString(QChar(0xD800))).raw(), QStringLiteral("?   "));
}

TEST(FixedText, NeverStoredIsCodeZeroAndShowsEmpty) {
    // Zeros, not spaces, so a field never stored differs from stored(""), which is four spaces.
    const FixedText<4> never;
    EXPECT_EQ(never.raw(), QString(4, QChar(0)));
    EXPECT_EQ(never.shown(), QString());
    EXPECT_EQ(never.bytes(), QByteArray(4, '\0'));
}

TEST(FixedText, BytesTakenUnchanged) {
    // The length is given because the constructor would otherwise stop at the zero byte.
    const auto t = FixedText<4>::from_bytes(QByteArray("\xD1\xF2\0x", 4));
    EXPECT_EQ(t.raw(), QStringLiteral("Ст") + QChar(0) + QStringLiteral("x"));
    // shown() ends at the first zero, although an x follows it; raw() and bytes() keep both.
    EXPECT_EQ(t.shown(), QStringLiteral("Ст"));
    EXPECT_EQ(t.bytes(), QByteArray("\xD1\xF2\0x", 4));
}

} // namespace
