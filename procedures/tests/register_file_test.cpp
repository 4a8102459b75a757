// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpers.h"
#include "register_file.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks how a register record turns into 26 bytes and back, and how a whole register is read from
// and saved to disk. The record tests compare bytes with fields in both directions. The read tests
// write a file into a fresh temporary folder, hand read_register a read buffer and a result table,
// and then look at the row numbers given to the callback, at both tables and at the returned
// error, which is empty on success.
TEST(RegisterRecord, BytesFollowTheLayout) {
    wd_rec rec;
    rec.shif.store(QStringLiteral("Стол"));
    rec.code.store(QStringLiteral("7"));
    rec.col = -5;
    // 20 bytes of text padded with blanks, 4 bytes of code and a 16-bit count, low byte first: -5
    // is 0xFFFB, so it is stored as fb ff. The letters take one byte each, as in Windows-1251.
    const QByteArray expected = QByteArray::fromHex("d1f2eeeb") + QByteArray(16, ' ') +
                                QByteArray("7   ") + QByteArray::fromHex("fbff");
    EXPECT_EQ(record_bytes(rec), expected);
    EXPECT_EQ(record_from_bytes(expected), rec);

    // A field never stored goes to the file as zero bytes, a field stored empty as blanks.
    wd_rec blank;
    EXPECT_EQ(record_bytes(blank), QByteArray(26, '\0'));
    blank.shif.store(QString());
    EXPECT_EQ(record_bytes(blank).left(20), QByteArray(20, ' '));
}

TEST(RegisterRecord, FieldsReadBackWithTheirPadding) {
    const wd_rec rec = record_from_bytes(raw_record("A1", "7", 3));
    EXPECT_EQ(rec.shif.raw(), QStringLiteral("A1") + QString(18, ' '));
    EXPECT_EQ(rec.code.raw(), QStringLiteral("7   "));
    EXPECT_EQ(rec.col, 3);
}

TEST(RegisterRecord, TextBytesAreTakenUnchanged) {
    QByteArray bytes = raw_record("x", "1", 2);
    bytes[0] = '\x01';
    bytes[5] = '\0';
    // Byte 21 is the second byte of the code field, which covers bytes 20 to 23. The comparison
    // uses bytes() because a control character, a zero or a high byte must survive without passing
    // through text.
    bytes[21] = '\xff';
    const wd_rec rec = record_from_bytes(bytes);
    EXPECT_EQ(rec.shif.bytes(), bytes.left(20));
    EXPECT_EQ(rec.code.bytes(), bytes.mid(20, 4));
}

// Each record's count equals its row number from 1 up, so no record ends the register early and
// the last count taken tells which row it came from.
QByteArray records(int count) {
    QByteArray out;
    for (int i = 1; i <= count; ++i) {
        out += raw_record(QStringLiteral("П%1").arg(i), QString::number(i), std::int16_t(i));
    }
    return out;
}

struct ReadCase {
    const char* name;
    QByteArray contents;
    QList<int> taken;
    std::int16_t last_col;
};

TEST(RegisterRead, RulesOfTheEnd) {
    // A zero count ends the register, so only row 1 of the first case is taken. 25 records stop at
    // 20 rows, and 30 bytes hold one whole record plus 4 bytes of a second, which is dropped.
    const ReadCase cases[] = {
        {"second record empty",
         raw_record("A", "1", 4) + raw_record("B", "2", 0) + raw_record("C", "3", 6),
         {1},
         4},
        {"25 records",
         records(25),
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         20},
        {"30 bytes", records(2).left(30), {1}, 1},
        {"empty file", QByteArray(), {}, 0},
        {"negative count", raw_record("A", "1", -5) + raw_record("B", "1", 2), {1, 2}, 2},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("r.dat");
        ASSERT_TRUE(write_file(path, c.contents));
        wd_table_t buf{}, table{};
        QList<int> taken;
        EXPECT_FALSE(read_register(path, buf, table, [&](int n) { taken.append(n); }));
        EXPECT_EQ(taken, c.taken);
        // With nothing taken the index would be -1.
        if (!taken.isEmpty()) {
            EXPECT_EQ(table[taken.size() - 1].col, c.last_col);
        }
        // A full register has no row after its last one to look at.
        if (taken.size() < register_rows) {
            EXPECT_EQ(table[taken.size()].col, 0) << "a row beyond the register was filled";
        }
    }
}

TEST(RegisterRead, NegativeCountIsAnOrdinaryValue) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.dat");
    ASSERT_TRUE(write_file(path, raw_record("A", "1", -5)));
    wd_table_t buf{}, table{};
    EXPECT_FALSE(read_register(path, buf, table, {}));
    EXPECT_EQ(table[0].col, -5);
}

TEST(RegisterRead, EndingRecordStaysInTheReadBufferOnly) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.dat");
    ASSERT_TRUE(write_file(path, raw_record("A", "1", 4) + raw_record("B", "2", 0)));
    wd_table_t buf{}, table{};
    // Row 2 is filled beforehand so that copying the ending record, or clearing the row, would
    // show.
    table[1].shif.store("old");
    table[1].col = 9;
    EXPECT_FALSE(read_register(path, buf, table, {}));
    EXPECT_EQ(buf[1].shif.raw().trimmed(), "B");
    EXPECT_EQ(table[1].shif.raw().trimmed(), "old");
    EXPECT_EQ(table[1].col, 9);
}

TEST(RegisterRead, MissingFileIsCreatedEmpty) {
    QTemporaryDir dir;
    const QString path = dir.filePath("new.dat");
    wd_table_t buf{}, table{};
    int taken = 0;
    EXPECT_FALSE(read_register(path, buf, table, [&](int) { ++taken; }));
    EXPECT_EQ(taken, 0);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST(RegisterRead, UnopenablePathReportsTheFailure) {
    QTemporaryDir dir;
    // The parent folders do not exist either, so the file cannot be created as it is in the test
    // above.
    const QString path = dir.filePath("no/such/folder/r.dat");
    wd_table_t buf{}, table{};
    const auto error = read_register(path, buf, table, {});
    ASSERT_TRUE(error);
    EXPECT_EQ(error->op, FileOp::Open);
    EXPECT_TRUE(error->text().startsWith(QStringLiteral("Не удалось открыть файл\r\n")));
}

TEST(RegisterSave, ReplacesALongerFileWithExactlyTheRecords) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.dat");
    // Ten records are 260 bytes and the three saved are 78, so any tail left from the old file
    // would break the comparison.
    ASSERT_TRUE(write_file(path, records(10)));
    wd_table_t rows{};
    rows[0] = record_from_bytes(raw_record("A", "1", 1));
    rows[1] = record_from_bytes(raw_record("B", "2", 2));
    rows[2] = record_from_bytes(raw_record("C", "3", 3));
    EXPECT_FALSE(save_register(path, rows, 3));
    EXPECT_EQ(read_file(path),
              raw_record("A", "1", 1) + raw_record("B", "2", 2) + raw_record("C", "3", 3));
}

} // namespace
