// SPDX-License-Identifier: GPL-3.0-or-later
#include "measurement_file.h"
#include "ui/testing/file_faults.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the spaces in these strings
// only mark where the fields of a record begin.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text));
}

// Ten bytes: a 16-bit number and two 32-bit floats, low byte first. 0500 is 5, 00004041 is
// 0x41400000 or 12, and 0000E040 is 0x40E00000 or 7.
const QByteArray row_5_12_7 = hex("0500 00004041 0000E040");
const QByteArray three_rows_bytes = hex("0500 00004041 0000E040"
                                        "0300 0000803F 0000803F"
                                        "0A00 00C07944 00C07944");
const QList<meas_row> three_rows = {{5, 12, 7}, {3, 1, 1}, {10, 999, 999}};

// Numbers count up from first_num, and a record numbered 0 ends parsing, so the default of 1 keeps
// every record readable. Starting at -3 with two records gives -3 and -2, which stays short of 0.
QByteArray records(int count, qint16 first_num = 1) {
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        out += encode_row({static_cast<qint16>(first_num + i), static_cast<float>(i) + 0.5f,
                           -static_cast<float>(i)});
    }
    return out;
}

TEST(MeasurementRecord, LayoutIsLittleEndianWithoutGaps) {
    EXPECT_EQ(encode_row({5, 12, 7}), row_5_12_7);
    // Negative numbers are two's complement: -2 is 0xFFFE, stored as FE FF. The sign of a float
    // sits in its last byte, so -0.5 ends in BF.
    EXPECT_EQ(encode_row({-2, -0.5f, 1.5f}), hex("FEFF 000000BF 0000C03F"));
    EXPECT_EQ(decode_row(row_5_12_7), (meas_row{5, 12, 7}));
    // Values near the ends of the ranges must come back equal, which rules out any scaling or
    // rounding on the way.
    const meas_row odd{32767, 3.0e38f, -1.0e-30f};
    EXPECT_EQ(decode_row(encode_row(odd)), odd);
}

TEST(MeasurementParse, StopsAtTheEndAtNumberZeroOrAfterFiftyRecords) {
    struct Case {
        const char* what;
        QByteArray bytes;
        qsizetype rows;
    };
    QByteArray third_zero = records(5);
    // Records are 10 bytes long, so offset 20 is the number of the third. Its values stay 2.5 and
    // -2, which shows that the number alone ends the table, even with good records after it.
    third_zero.replace(20, 2, QByteArray(2, '\0'));
    const Case cases[] = {
        {"empty", {}, 0},
        {"three", three_rows_bytes, 3},
        {"incomplete last record ignored", three_rows_bytes + hex("0700 0000"), 3},
        {"fewer than one record", hex("0500 0000"), 0},
        {"third number 0", third_zero, 2},
        {"first number 0", records(3, 0), 0},
        {"negative numbers are rows", records(2, -3), 2},
        {"fifty", records(50), 50},
        {"sixty", records(60), 50},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_measurements(c.bytes).size(), c.rows) << c.what;
    }
    // The cases above compare only row counts; this one checks the contents and their order.
    const QList<meas_row> rows = parse_measurements(three_rows_bytes);
    EXPECT_EQ(rows, three_rows);
}

TEST(MeasurementFile, SaveWritesExactlyTheRowsAndReadGivesThemBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("m.dat");
    // The result holds an error when the write fails, so false means success.
    ASSERT_FALSE(write_measurements(path, three_rows));
    EXPECT_EQ(read_file(path), three_rows_bytes);
    const MeasurementRead read = read_measurements(path);
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.rows, three_rows);

    // Fewer rows over a longer file: the file holds exactly the new rows.
    ASSERT_TRUE(write_file(path, records(60)));
    // The old file has 600 bytes and the new one 10; a write that did not shorten the file would
    // leave 590 stale bytes behind.
    ASSERT_FALSE(write_measurements(path, {{5, 12, 7}}));
    EXPECT_EQ(read_file(path), row_5_12_7);
}

TEST(MeasurementFile, ReadingFollowsTheParseRules) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.dat");
    // Three inputs where file and rows differ or are empty: more records than the limit of 50, a
    // 3-byte tail after three records, and no bytes at all.
    for (const QByteArray& bytes : {records(60), three_rows_bytes + hex("0700 00"), records(0)}) {
        ASSERT_TRUE(write_file(path, bytes));
        const MeasurementRead read = read_measurements(path);
        EXPECT_FALSE(read.error);
        EXPECT_EQ(read.rows, parse_measurements(bytes));
        EXPECT_EQ(read_file(path), bytes); // reading changed nothing
    }
}

TEST(MeasurementFile, AnEmptyTableWritesNothingAndAMissingFileIsCreatedEmpty) {
    QTemporaryDir dir;
    const QString absent = dir.filePath("none.dat");
    ASSERT_FALSE(write_measurements(absent, {}));
    EXPECT_FALSE(QFileInfo::exists(absent));

    const QString kept = dir.filePath("kept.dat");
    ASSERT_TRUE(write_file(kept, three_rows_bytes));
    // Saving an empty table succeeds but leaves an existing file alone, so it cannot be used to
    // clear one.
    ASSERT_FALSE(write_measurements(kept, {}));
    EXPECT_EQ(read_file(kept), three_rows_bytes);

    // This read has to come after the check that saving created no file, because reading a missing
    // file creates it.
    const MeasurementRead read = read_measurements(absent);
    EXPECT_FALSE(read.error);
    EXPECT_TRUE(read.rows.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(absent));
    EXPECT_EQ(QFileInfo(absent).size(), 0);
}

TEST(MeasurementFile, FailuresAreReportedAndLeaveTheOldFile) {
    QTemporaryDir dir;
    // The parent folders do not exist either, so creating the missing file fails and the read
    // reports an error at the open step instead of returning an empty table.
    const QString missing_folder = dir.filePath("no/such/folder/m.dat");
    const auto write_error = write_measurements(missing_folder, three_rows);
    ASSERT_TRUE(write_error);
    EXPECT_EQ(write_error->op, FileOp::Write);
    EXPECT_TRUE(write_error->text().startsWith(QStringLiteral("Не удалось записать файл\r\n")));

    const MeasurementRead read = read_measurements(missing_folder);
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->op, FileOp::Open);
    EXPECT_TRUE(read.rows.isEmpty());

    // A folder in place of the file: nothing is read and nothing replaces it.
    const MeasurementRead folder = read_measurements(dir.path());
    EXPECT_TRUE(folder.error);
    EXPECT_TRUE(write_measurements(dir.path(), three_rows));
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

// A dot in fourth place from the end of the name counts as an extension, whatever follows it. In
// "notes.jpeg" that character is "j", so .dat is added; in "/home/u.x/m" the dot found there
// belongs to the folder and must not count.
TEST(DatExtension, FourthCharacterFromTheEndDecides) {
    const std::pair<const char*, const char*> cases[] = {
        {"data", "data.dat"},
        {"data.txt", "data.txt"},
        {"data.dat", "data.dat"},
        {"notes.jpeg", "notes.jpeg.dat"},
        {"x.c", "x.c.dat"},
        {"/home/u/m", "/home/u/m.dat"},
        {"/home/u.x/m", "/home/u.x/m.dat"}, // the name is judged, never its folders
        {"/home/u.x/abc.d", "/home/u.x/abc.d.dat"},
        {"/home/u/m.abc", "/home/u/m.abc"},
        {"a", "a.dat"},
        {".ab", ".ab"}, // shorter than four: its first character is tested
    };
    for (const auto& [name, saved] : cases) {
        EXPECT_EQ(with_dat_extension(QString::fromUtf8(name)), QString::fromUtf8(saved)) << name;
    }
}

} // namespace
