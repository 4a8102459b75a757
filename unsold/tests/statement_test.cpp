// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_page.h"
#include "statement.h"
#include "ui/testing/qt_print.h"
#include "worked_statement.h"

#include <gtest/gtest.h>

namespace {

product make(const QString& name, std::int16_t col, float price, const QString& date) {
    product p;
    p.name.store(name);
    p.col = col;
    p.price = price;
    p.pdate.store(date);
    return p;
}

// Named outright, so the decimal comma does not depend on the locale of the machine running the
// tests.
const QLocale russian(QLocale::Russian, QLocale::Russia);

TEST(Statement, WorkedExampleByteForByte) {
    ProductTable all;
    all[1] = make(QStringLiteral("Стол письменный"), 10, 1500, QStringLiteral("032004"));
    all[2] = make(QStringLiteral("Стул"), 25, 350, QStringLiteral("112005"));
    ProductTable unrez;
    unrez[1] = all[1];
    // Products start at index 1, and each table is followed by the index one past its last
    // product: two give 3, one gives 2. The sum is that of the unsold product, 10 × 1500 = 15000.
    const StatementInput in{all,
                            3,
                            unrez,
                            2,
                            FixedText<6>::stored(QStringLiteral("062005")),
                            QStringLiteral("Общая сумма =  15000"),
                            QDate(2024, 12, 21)};
    const char* expected = worked_statement;
    const QByteArray bytes = statement_bytes(in, russian);
    // The expected text is kept in UTF-8 and converted here, so the comparison covers the encoding
    // as well as the layout.
    EXPECT_EQ(bytes, to_cp1251(QString::fromUtf8(expected)));
    // Windows-1251 without a byte-order mark: "С" is the byte D1.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xD1);
}

TEST(Statement, EmptyTablesBeforeAnyChoice) {
    const ProductTable none;
    // A count of 1 with products starting at index 1 means an empty table.
    const StatementInput in{none,
                            1,
                            none,
                            1,
                            FixedText<6>::stored(QStringLiteral("000000")),
                            QStringLiteral(" Общая сумма :"),
                            QDate(2025, 1, 2)};
    const QStringList lines = statement_lines(in, russian);
    ASSERT_EQ(lines.size(), 15);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("Дата создания: 02.01.2025")));
    EXPECT_EQ(lines[2], QStringLiteral("   Контрольная дата: 000000"));
    EXPECT_EQ(lines[7], QString(80, '-'));
    EXPECT_EQ(lines[8], QString(80, '='));
    // The heading is padded like a name, to 40 characters: 8 letters and 32 blanks.
    EXPECT_EQ(lines[11], QStringLiteral("Название") + QString(32, ' ') +
                             QStringLiteral("Количество     Цена     Пл.Дата"));
    EXPECT_EQ(lines[12], QString(80, '-'));
    // The second rule follows the first directly, as there are no products to stand between them.
    EXPECT_EQ(lines[13], QString(80, '-'));
    EXPECT_EQ(lines[14], QStringLiteral(" Общая сумма :"));
}

TEST(Statement, ProductLineForms) {
    struct Case {
        product p;
        QLocale locale;
        QString line;
    };
    const QString forty(40, QChar(u'Я'));
    // The name is padded to 40, so «Мел» takes 37 blanks. Fifteen blanks follow the quantity
    // whether it is 3 or 32767, so the price shifts with the quantity's length. The price 12345678
    // is exact in a float and is shown with seven significant digits.
    const Case cases[] = {
        // The regional separator in the file, while the lists show a point.
        {make(QStringLiteral("Мел"), 3, 12.5f, QStringLiteral("012005")), russian,
         QStringLiteral("Мел") + QString(37, ' ') + QStringLiteral("3") + QString(15, ' ') +
             QStringLiteral("12,5     012005")},
        {make(QStringLiteral("Мел"), 3, 12.5f, QStringLiteral("012005")), QLocale::c(),
         QStringLiteral("Мел") + QString(37, ' ') + QStringLiteral("3") + QString(15, ' ') +
             QStringLiteral("12.5     012005")},
        // A full name runs straight into the quantity; a short date keeps its blanks.
        {make(forty, -7, 0.5f, QStringLiteral("0105")), russian,
         forty + QStringLiteral("-7") + QString(15, ' ') + QStringLiteral("0,5     0105  ")},
        {make(QStringLiteral("Лес"), 32767, 12345678, QStringLiteral("122004")), russian,
         QStringLiteral("Лес") + QString(37, ' ') + QStringLiteral("32767") + QString(15, ' ') +
             QStringLiteral("1,234568E+07     122004")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(product_line(c.p, c.locale), c.line);
    }
}

TEST(Statement, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    ProductTable all;
    // «№» has a place in Windows-1251 and must survive; the cup has none.
    all[1] = make(QStringLiteral("Чай №1 ☕"), 1, 1, QStringLiteral("012005"));
    const ProductTable none;
    const StatementInput in{all,
                            2,
                            none,
                            1,
                            FixedText<6>::stored(QStringLiteral("062005")),
                            QString(),
                            QDate(2024, 12, 21)};
    const QByteArray bytes = statement_bytes(in, russian);
    EXPECT_TRUE(bytes.contains(to_cp1251(QStringLiteral("Чай №1 ?"))));
}

TEST(Statement, TxtSuffixRule) {
    // A name counts as having a suffix when the fourth character from its end is a point.
    // «report.doc» therefore keeps its own, while «a.md» has «a» there and becomes «a.md.txt».
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp/report", "/tmp/report.txt"},
        {"/tmp/report.txt", "/tmp/report.txt"},
        {"/tmp/report.doc", "/tmp/report.doc"},
        {"a.md", "a.md.txt"},
        {"/tmp/x.", "/tmp/x..txt"},
        {".txt", ".txt"},
        {"ab", "ab.txt"},
        {"/tmp/x.y/b", "/tmp/x.y/b.txt"}, // the name is judged, never its folders
        {"/tmp/a.b/.c", "/tmp/a.b/.c"},   // shorter than four: its first character
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(with_txt_suffix(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    }
}

} // namespace
