// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_page.h"
#include "csv_records.h"
#include "product_list.h"
#include "ui/testing/qt_print.h"

#include <gtest/gtest.h>

// Readable refused lines in failure messages.
void PrintTo(const RefusedLine& r, std::ostream* out) {
    *out << r.line << ": " << r.reason.toStdString();
}

namespace {

// Russian settings write a decimal comma and US settings a decimal point. The expected lists below
// keep the semicolon between fields under both, so only the price text depends on the locale.
const QLocale russian(QLocale::Russian, QLocale::Russia);
const QLocale english(QLocale::English, QLocale::UnitedStates);

// A product as the entry makes it from the four texts typed into its boxes.
product typed(const char* name, const char* col, const char* price, const char* date) {
    // The texts pass through the entry's filter before a product is made, so expected values come
    // from the filtered reading: a count typed as "1a5" becomes 1.
    const EntryValues in = filter_entry_texts(QString::fromUtf8(name), QString::fromUtf8(col),
                                              QString::fromUtf8(price), QString::fromUtf8(date));
    // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void. After
    // a refused entry the failure is recorded and a product is still made and returned.
    EXPECT_TRUE(refuse_add(in).isEmpty()) << name;
    return entry_product(in);
}

// Literals are taken byte for byte up to the first zero byte, with no conversion, so the Cyrillic
// text stays in the encoding of the compiled literal.
QByteArray utf8(const char* text) {
    return QByteArray(text);
}

// Covers the three things that change a field on its way out: a short date is padded with blanks
// to six characters, a name holding the separator or a quote is quoted with its inner quotes
// doubled, and the price takes the decimal sign of the locale.
TEST(ProductList, WritesTheHeadingAndOneProductALineAsASpreadsheetReadsIt) {
    ProductTable t;
    t[1] = typed("Стол письменный", "10", "1500", "032004");
    t[2] = typed("Полка", "12", "12.5", "0105");
    t[3] = typed("Шкаф; \"Дуб\"", "-3", "0.5", "122004");
    const QByteArray expected = "\xEF\xBB\xBF"
                                "Название;Количество;Цена;Плановая дата\r\n"
                                "Стол письменный;10;1500;032004\r\n"
                                "Полка;12;12,5;0105  \r\n"
                                "\"Шкаф; \"\"Дуб\"\"\";-3;0,5;122004\r\n";
    // The second argument is one past the last used slot: 4 writes slots 1 to 3, and 3 in the next
    // check leaves out the quoted name in slot 3.
    EXPECT_EQ(product_list_bytes(t, 4, russian), expected);
    EXPECT_EQ(product_list_bytes(t, 3, english), utf8("\xEF\xBB\xBF"
                                                      "Название;Количество;Цена;Плановая дата\r\n"
                                                      "Стол письменный;10;1500;032004\r\n"
                                                      "Полка;12;12.5;0105  \r\n"));
    // With 1 no slot is in use, yet the byte-order mark and the heading are still written, so an
    // empty list also has the heading that the reader demands.
    EXPECT_EQ(product_list_bytes(t, 1, russian),
              utf8("\xEF\xBB\xBFНазвание;Количество;Цена;Плановая дата\r\n"));
}

// Every product the entry can make opens again as the same product, and the file saved again
// is the same file.
TEST(ProductList, ASavedListOpensToTheSameProductsAndSavesToTheSameBytes) {
    struct Typed {
        const char* name;
        const char* col;
        const char* price;
        const char* date;
    };
    const Typed rows[] = {
        {"Стол письменный", "10", "1500", "032004"},
        {"   ", "1", "1", "012005"}, // a name of blanks only
        {"  Стул с отступом", "25", "350", "112005"},
        {"Ровно сорок знаков в названии товара 40", "32767", "999999", "122010"},
        {"Минус", "-9999", "-3", "062005"},
        {"Доли", "1a5", ".00001", "0105"}, // reads 1; 1E-05
        {"Экспонента", "3", "12e7", "1"},  // 1.2E+08: the plain form is too long for the box
        {"Мелочь", "2", "-12e-9", "022005"},
        {"Шестнадцатеричная", "1", "&HFFFF", "032005"},
        {"Предел", "1", "3e38", "042005"},
        {"Кавычка \" и ; внутри", "7", "0.1", "052005"},
        {"Латиница and ёЁ", "1 2", "1.2345", "12 345"},
    };
    // The reader is given no locale, so both a decimal comma and a decimal point have to be
    // understood from the bytes alone.
    for (const QLocale& locale : {russian, english}) {
        ProductTable t;
        // Slots are filled from 1 and xmax ends one past the last, so the twelve rows leave it at
        // 13 and xmax - 1 is the number of products.
        std::int16_t xmax = 1;
        for (const Typed& r : rows) {
            t[xmax++] = typed(r.name, r.col, r.price, r.date);
        }
        const QByteArray bytes = product_list_bytes(t, xmax, locale);
        const ProductListRead read = read_product_list(bytes, ProductTable::capacity);
        EXPECT_FALSE(read.not_a_list);
        EXPECT_EQ(read.refused, QList<RefusedLine>{});
        // Fatal on purpose: the loop below uses the index of a read product for both t and rows,
        // and a surplus product would run past the end of rows.
        ASSERT_EQ(read.products.size(), xmax - 1);
        ProductTable again;
        for (qsizetype i = 0; i < read.products.size(); ++i) {
            // Read products count from 0 and table slots from 1, hence the shift by one. An
            // unequal pair is reported under the name as it was typed.
            EXPECT_EQ(read.products[i], t[int(i) + 1]) << rows[i].name;
            again[int(i) + 1] = read.products[i];
        }
        EXPECT_EQ(product_list_bytes(again, xmax, locale), bytes);
    }
}

// Each expected field fits the six characters that the reader accepts for a price. For example,
// 0.0001 fits as "0,0001", but with a minus sign that form has seven characters, so "-1e-4" is
// expected. Likewise "1,5E-05" would be too long, and 15e-6 avoids the decimal sign altogether.
TEST(ProductList, APriceIsWrittenInTheFewestCharactersThePriceBoxTakes) {
    struct Case {
        const char* typed;
        const char* field; // under Russian settings
    };
    const Case cases[] = {
        {"1500", "1500"},     {"12.5", "12,5"},    {"0.5", "0,5"},      {".5", "0,5"},
        {"-3", "-3"},         {"0.1", "0,1"},      {"12e7", "12e7"},    {"1.5e-5", "15e-6"},
        {"-12e-9", "-12e-9"}, {"3e38", "3E+38"},   {"1e7", "1E+07"},    {"123456", "123456"},
        {".0001", "0,0001"},  {"-.0001", "-1e-4"}, {"&HFFFF", "65535"},
    };
    for (const Case& c : cases) {
        // The typed text becomes a float first, so the field is built from the number and not from
        // the typing: ".5" gains its leading zero and "&HFFFF" comes out as 65535.
        const float price = filter_price(QString::fromLatin1(c.typed)).value;
        EXPECT_EQ(price_field(price, russian), QString::fromLatin1(c.field)) << c.typed;
    }
}

// A list damaged by hand: each line that gives no product is named with its reason; the others
// are taken.
TEST(ProductList, NamesEveryRefusedLineWithItsReason) {
    // Numbers at the right are physical lines of the file. The quoted name with a line break takes
    // up 19 and 20, so the next record is 21. The unclosed quote has to stay last, since a quoted
    // field runs on over line ends and would take in whatever followed it.
    const QByteArray file = utf8("Название;Количество;Цена;Плановая дата\r\n" // 1
                                 "Стол;10;1500;032004\r\n"                    // 2
                                 "\r\n"                                       // 3 skipped
                                 ";1;2;012005\r\n"                            // 4
                                 "Стул;15a;350;112005\r\n"                    // 5
                                 "Стул;123456;350;112005\r\n"                 // 6
                                 "Стул;99999;350;112005\r\n"                  // 7
                                 "Стул;0;350;112005\r\n"                      // 8
                                 "Стул;;350;112005\r\n"                       // 9
                                 "Стул;1;1234567;112005\r\n"                  // 10
                                 "Стул;1;9e99;112005\r\n"                     // 11
                                 "Стул;1;abc;112005\r\n"                      // 12
                                 "Стул;1;;112005\r\n"                         // 13
                                 "Стул;1;2;0320041\r\n"                       // 14
                                 "Стул;1;2;   \r\n"                           // 15
                                 "Стул;1;2\r\n"                               // 16
                                 "Стул;1;2;012005;лишнее\r\n"                 // 17
                                 "Стул;1;2;012005;;\r\n"                      // 18 taken
                                 "\"Стол\r\nдвухстрочный\";1;2;012005\r\n"    // 19-20
                                 ";;;\r\n"                                    // 21 skipped
                                 "Ровно сорок один знак в названии товара 41;1;2;012005\r\n" // 22
                                 ";;;032004\r\n"                                             // 23
                                 "\"Незакрытая;1;2;012005\r\n");                             // 24
    const ProductListRead read = read_product_list(file, ProductTable::capacity);
    EXPECT_FALSE(read.not_a_list);
    const QList<RefusedLine> expected{
        {4, "нет названия"},
        {5, "количество не оканчивается цифрой"},
        {6, "количество длиннее 5 знаков"},
        {7, "количество вне допустимых пределов"},
        {8, "количество равно 0"},
        {9, "нет количества"},
        {10, "цена длиннее 6 знаков"},
        {11, "цена вне допустимых пределов"},
        {12, "цена равна 0 или не число"},
        {13, "нет цены"},
        {14, "плановая дата длиннее 6 знаков"},
        {15, "нет плановой даты"},
        {16, "меньше четырёх полей"},
        {17, "больше четырёх полей"},
        {19, "в поле «Название» перенос строки или управляющий знак"},
        {22, "название длиннее 40 знаков"},
        {23, "нет названия; нет количества; нет цены"},
        {24, "не закрыта кавычка"},
    };
    EXPECT_EQ(read.refused, expected);
    ASSERT_EQ(read.products.size(), 2);
    EXPECT_EQ(read.products[0], typed("Стол", "10", "1500", "032004"));
    EXPECT_EQ(read.products[1], typed("Стул", "1", "2", "012005"));
}

TEST(ProductList, ReadsWhatASpreadsheetSaves) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const QByteArray russian_excel =
        to_cp1251(QStringLiteral("Название;Количество;Цена;Плановая дата\r\n"
                                 "Стол письменный;10;12,5;032004\r\n"));
    // Each case changes the encoding, separator, line end, quoting or decimal sign, and all must
    // give the same single product. Where commas separate the fields, the price "12,5" has to be
    // quoted, or it would split into two fields.
    const Case cases[] = {
        {"a byte-order mark, quotes, LF", utf8("\xEF\xBB\xBF\"Название\";\"Количество\";\"Цена\";"
                                               "\"Плановая дата\"\n\"Стол письменный\";\"10\";"
                                               "\"12,5\";\"032004\"\n")},
        {"a decimal point, CR LF, no mark", utf8("Название;Количество;Цена;Плановая дата\r\n"
                                                 "Стол письменный;10;12.5;032004\r\n")},
        {"commas between fields", utf8("Название,Количество,Цена,Плановая дата\r\n"
                                       "Стол письменный,10,\"12,5\",032004\r\n")},
        {"tabs, old Mac line ends", utf8("Название\tКоличество\tЦена\tПлановая дата\r"
                                         "Стол письменный\t10\t12,5\t032004\r")},
        {"Windows-1251", russian_excel},
    };
    for (const Case& c : cases) {
        const ProductListRead read = read_product_list(c.bytes, ProductTable::capacity);
        EXPECT_FALSE(read.not_a_list) << c.name;
        EXPECT_TRUE(read.refused.isEmpty()) << c.name;
        ASSERT_EQ(read.products.size(), 1) << c.name;
        EXPECT_EQ(read.products[0], typed("Стол письменный", "10", "12.5", "032004")) << c.name;
    }
}

TEST(ProductList, AFileWithoutTheHeadingIsNoListAndGivesNothing) {
    // The inputs are an empty file, a product line with no heading, ordinary text in Windows-1251,
    // and a heading one column short. The last shows that a complete product line below does not
    // make up for an incomplete heading.
    for (const QByteArray& bytes :
         {QByteArray(), utf8("Стол;10;1500;032004\r\n"),
          to_cp1251(QStringLiteral("Справка о нереализованной продукции.\r\n")),
          utf8("Название;Количество;Цена\r\nСтол;10;1500;032004\r\n")}) {
        const ProductListRead read = read_product_list(bytes, ProductTable::capacity);
        // not_a_list serves as a flag in the other tests and here is compared with the message it
        // holds.
        EXPECT_EQ(read.not_a_list,
                  QStringLiteral("первая строка не «Название;Количество;Цена;Плановая дата»: "
                                 "это не список товаров"))
            << bytes.toStdString();
        EXPECT_TRUE(read.products.isEmpty());
        EXPECT_TRUE(read.refused.isEmpty());
    }
}

TEST(ProductList, ProductsBeyondTheFreeSlotsAreRefusedAsTheFullListRefusesThem) {
    const QByteArray file = utf8("Название;Количество;Цена;Плановая дата\r\n"
                                 "А;1;1;012005\r\nБ;1;1;012005\r\nВ;0;1;012005\r\n"
                                 "Г;1;1;012005\r\nД;1;1;012005\r\n");
    const ProductListRead read = read_product_list(file, 2);
    ASSERT_EQ(read.products.size(), 2);
    // Trimmed before comparing, so blanks that pad the stored name do not matter.
    EXPECT_EQ(read.products[1].name.raw().trimmed(), QStringLiteral("Б"));
    const QList<RefusedLine> expected{{4, "количество равно 0"},
                                      {5, "список уже полон: 50 товаров"},
                                      {6, "список уже полон: 50 товаров"}};
    EXPECT_EQ(read.refused, expected);
}

TEST(ProductList, TheMessageNamesRangesOfLinesAndCountsWhatItLeavesOut) {
    const QList<RefusedLine> refused{{4, "нет цены"}, {5, "нет цены"}, {6, "нет даты"},
                                     {8, "нет цены"}, {52, "полон"},   {53, "полон"},
                                     {54, "полон"}};
    // Lines are merged only when they follow one another and share a reason: 4 and 5 form a range,
    // while 8 stands alone despite the same reason, because 6 differs and 7 was not refused.
    EXPECT_EQ(refused_lines_message(QStringLiteral("товары.csv"), 3, refused),
              QStringLiteral("Из файла товары.csv в список добавлено товаров: 3.\r\n"
                             "Не добавлены:\r\n"
                             "строки 4–5: нет цены\r\n"
                             "строка 6: нет даты\r\n"
                             "строка 8: нет цены\r\n"
                             "строки 52–54: полон"));
    // The limit of 2 counts the printed ranges, but the closing remark counts lines: 8, 52, 53 and
    // 54 are left out, which makes 4.
    EXPECT_EQ(refused_lines_message(QStringLiteral("т.csv"), 0, refused, 2),
              QStringLiteral("Из файла т.csv в список добавлено товаров: 0.\r\n"
                             "Не добавлены:\r\n"
                             "строки 4–5: нет цены\r\n"
                             "строка 6: нет даты\r\n"
                             "… и ещё строк: 4"));
}

TEST(ProductList, CsvIsAddedToANameWithoutAnExtension) {
    struct Case {
        const char* chosen;
        const char* written;
    };
    // An extension already present is kept, even .txt. A dot in a folder name does not count as
    // one, nor does a dot that begins the file name, so ".csv" becomes ".csv.csv".
    const Case cases[] = {
        {"/home/u/товары", "/home/u/товары.csv"},     {"/home/u/товары.csv", "/home/u/товары.csv"},
        {"/home/u/товары.txt", "/home/u/товары.txt"}, {"/home/u.d/список", "/home/u.d/список.csv"},
        {"/home/u/.csv", "/home/u/.csv.csv"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(with_csv_suffix(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.written));
    }
}

TEST(CsvRecords, QuotedFieldsKeepSeparatorsQuotesAndLineBreaks) {
    const QList<CsvRecord> records =
        csv_records(QStringLiteral("a;\"b;\"\"c\"\"\"\r\n\"d\ne\";f\n\ng;\r\n"), QChar(';'));
    const QList<CsvRecord> expected{{1, {"a", "b;\"c\""}, false},
                                    {2, {"d\ne", "f"}, false},
                                    {4, {""}, false},
                                    {5, {"g", ""}, false}};
    EXPECT_EQ(records, expected);
}

} // namespace
