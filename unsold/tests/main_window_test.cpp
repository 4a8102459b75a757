// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_page.h"
#include "main_window.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/list_texts.h"
#include "ui/testing/placement_check.h"
#include "ui/testing/qt_print.h"
#include "ui/testing/rows_in_line.h"
#include "ui/testing/test_files.h"
#include "ui/testing/type_text.h"
#include "ui/twips.h"
#include "worked_statement.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Kind = FakeDialogs::Kind;

// Must stay above add_headings, which reads it during static initialisation: within one source
// file such objects are built in the order of their definitions.
const QString date_heading = QStringLiteral("Плановая Дата");

// Gives each test a new window, driven by keys and clicks as a user would drive it and then judged
// by its controls and public fields. Dialogs go to the fake, which records each call and returns
// the paths and answers a test queued beforehand, so a queue must be filled before the click that
// needs it.
class Window : public ::testing::Test {
protected:
    // Stands before w because members are built in order of declaration and w is handed this
    // object; at the end w is destroyed first, while its dialogs still exist.
    FakeDialogs dialogs;
    // The fixed day keeps the year list the same whenever the suite runs: its last year is counted
    // from 2024.
    MW w{dialogs, [] { return QDate(2024, 12, 21); }};

    void SetUp() override {
        w.show();
        w.activateWindow();
        // The focus checks in the tests need an active window. A fatal failure here keeps the test
        // body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    // Records the missing name before it returns null, so the report says which control was looked
    // for.
    template <typename T> T* child(const char* name) {
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        if (c == nullptr) {
            ADD_FAILURE() << "no control " << name;
        }
        return c;
    }
    QLineEdit* box(const char* name) { return child<QLineEdit>(name); }
    QPushButton* button(const char* name) { return child<QPushButton>(name); }
    QComboBox* combo(const char* name) { return child<QComboBox>(name); }
    QString label(const char* name) { return child<QLabel>(name)->text(); }

    QStringList rows(const char* list) { return texts(child<QListWidget>(list)); }
    // The four lists of one set, row by row: {name, quantity, price, date}.
    QList<QStringList> table(const char* set) {
        // A QByteArray lets + join the prefix and the set, which two char pointers cannot do, and
        // converts back to the const char* that rows() takes. For "add" the first list is
        // lst_name_add.
        const QByteArray s(set);
        const QStringList names = rows("lst_name_" + s);
        const QStringList cols = rows("lst_col_" + s);
        const QStringList prices = rows("lst_price_" + s);
        const QStringList dates = rows("lst_date_" + s);
        // These checks do not stop the test, so a list of another length is reported and the rows
        // are still put together for the comparison.
        EXPECT_EQ(names.size(), cols.size());
        EXPECT_EQ(names.size(), prices.size());
        EXPECT_EQ(names.size(), dates.size());
        QList<QStringList> out;
        for (int i = 0; i < names.size(); ++i) {
            // value() gives an empty text past a list's end, where an index would be out of range.
            // Row 0 holds the headings, so the products start at row 1.
            out.append({names.value(i), cols.value(i), prices.value(i), dates.value(i)});
        }
        return out;
    }
    QStringList entry_texts() {
        return {box("txt_name")->text(), box("txt_col")->text(), box("txt_price")->text(),
                box("txt_pdate")->text()};
    }
    // Types onto what the boxes already hold. An empty text leaves its box as it was, which the
    // tests use to keep a name that was pasted before.
    void type_entry(const QString& name, const QString& col, const QString& price,
                    const QString& date) {
        type_text(box("txt_name"), name);
        type_text(box("txt_col"), col);
        type_text(box("txt_price"), price);
        type_text(box("txt_pdate"), date);
    }
    // Does not check that the product was taken: a refused one leaves its texts in the boxes, and
    // the next add would then type after them.
    void add(const QString& name, const QString& col, const QString& price, const QString& date) {
        type_entry(name, col, price, date);
        QTest::mouseClick(button("btn_add"), Qt::LeftButton);
    }
    // Chooses an item with the arrow keys, as a user does in a closed drop-down list.
    void choose(const char* name, const QString& item) {
        QComboBox* c = combo(name);
        const int target = c->findText(item);
        // Without this stop an unknown item would give the target -1, and the second loop would
        // press Up at row 0 for ever. It leaves this helper, not the calling test.
        ASSERT_GE(target, 0) << item.toStdString();
        // With nothing chosen the index is -1, so the first Down reaches row 0. Choosing 2005 in a
        // fresh year list takes 16 presses, as that year is row 15.
        while (c->currentIndex() < target) {
            QTest::keyClick(c, Qt::Key_Down);
        }
        while (c->currentIndex() > target) {
            QTest::keyClick(c, Qt::Key_Up);
        }
    }
    // Sets the control date to 062005, month before year.
    void choose_june_2005() {
        choose("com_month", QStringLiteral("06 - Июнь"));
        choose("com_year", QStringLiteral(" 2005 г."));
    }
    // With June 2005 as the control date the desk of March 2004 is listed as unrealized and the
    // chair of November 2005 is not, so the total is 10 x 1500 = 15000.
    void add_worked_example() {
        add(QStringLiteral("Стол письменный"), "10", "1500", "032004");
        add(QStringLiteral("Стул"), "25", "350", "112005");
    }
};

// What either set of lists shows when it has no products: a table of one row. The outer braces
// make the table, the inner ones its row.
const QList<QStringList> add_headings{{QStringLiteral("Название"), QStringLiteral("Количество"),
                                       QStringLiteral("Цена"), date_heading}};

TEST_F(Window, StartsWithHeadingsAndNoControlDate) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Справка о нереализованной продукции"));
    EXPECT_EQ(w.objectName(), QStringLiteral("MW"));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    // 8220 x 9375 twips at 15 twips to the pixel, so the numbers hold at 96 dpi.
    EXPECT_EQ(w.centralWidget()->size(), QSize(548, 625));
    EXPECT_EQ(table("add"), add_headings);
    EXPECT_EQ(table("unrez"), add_headings);
    for (const char* list :
         {"lst_name_add", "lst_col_add", "lst_price_add", "lst_date_add", "lst_name_unrez",
          "lst_col_unrez", "lst_price_unrez", "lst_date_unrez"}) {
        // The current row is the heading, not a product.
        EXPECT_EQ(child<QListWidget>(list)->currentRow(), 0) << list;
        EXPECT_FALSE(child<QListWidget>(list)->accessibleName().isEmpty()) << list;
    }
    EXPECT_EQ(label("lb_contr"), QStringLiteral("Контрольная Дата:\r\n000000"));
    EXPECT_EQ(label("lb_rez"), QStringLiteral(" Общая сумма :"));
    EXPECT_EQ(label("Label1"), QString(51, ' ') + QStringLiteral("Очистить"));
    EXPECT_EQ(combo("com_month")->count(), 12);
    // The years from 1990 to five years after today (21.12.2024): the first 21 as ever.
    ASSERT_EQ(combo("com_year")->count(), 40);
    // Item i is the year 1990 + i: item 34 is 2024, and item 39 is 2029, the last of the 40.
    EXPECT_EQ(combo("com_year")->itemText(0), QStringLiteral(" 1990 г."));
    EXPECT_EQ(combo("com_year")->itemText(20), QStringLiteral(" 2010 г."));
    EXPECT_EQ(combo("com_year")->itemText(34), QStringLiteral(" 2024 г."));
    EXPECT_EQ(combo("com_year")->itemText(39), QStringLiteral(" 2029 г."));
    // No item is chosen at the start. The words in the entry line are a caption, not one of the 12
    // or 40 items, so the index and the text have to be checked separately.
    EXPECT_EQ(combo("com_month")->currentIndex(), -1);
    EXPECT_EQ(combo("com_month")->currentText(), QStringLiteral("            Месяц        "));
    EXPECT_EQ(combo("com_year")->currentText(), QStringLiteral("              Год         "));
    EXPECT_EQ(button("btn_calc")->text(),
              QStringLiteral("Сформировать список нереализованной продукции"));
    EXPECT_EQ(button("btn_save")->text(), QStringLiteral("Сохранить в файл (*txt)"));
    EXPECT_EQ(button("btn_clear")->text(), QStringLiteral("Очистить все полученные данные"));
    EXPECT_EQ(button("btn_unrez_clr")->text(), QStringLiteral("Очистить"));
    for (const char* name : {"txt_name", "txt_col", "txt_price", "txt_pdate", "btn_add", "btn_clr",
                             "com_month", "com_year"}) {
        EXPECT_FALSE(child<QWidget>(name)->accessibleName().isEmpty()) << name;
    }
    EXPECT_FALSE(button("btn_add")->icon().isNull());
    EXPECT_FALSE(button("btn_clr")->icon().isNull());
    EXPECT_FALSE(w.windowIcon().isNull());
}

// At 15 twips to the pixel 3570 gives 238 and 1440 gives 96.
TEST_F(Window, OpensAtItsPlaceWithAFixedSize) {
    // 3570, 1440 twips from the screen's corner; 8220 x 9375 twips of client area below the menu.
    EXPECT_EQ(w.pos(), QPoint(238, 96));
    // The menu bar's height depends on style and font, so it is read from the window and added to
    // the 625 pixels of the form.
    EXPECT_EQ(w.size(), QSize(548, 625 + w.menuBar()->height()));
    EXPECT_EQ(w.minimumSize(), w.size());
    EXPECT_EQ(w.maximumSize(), w.size());
}

// 3570, 1440 twips, or inside the screen where that does not fit; the form of 8220 x 9375 twips
// scrolls where the screen cannot hold it, with every button within reach and Tab bringing each
// control into view.
TEST_F(Window, WindowsOnTheScreen) {
    expect_on_screen(&w, QPoint(238, 96));
    // Goes through twips() rather than fixed pixels, so the expected size comes from the same
    // conversion the program has for its forms.
    expect_form_reachable(&w, QSize(twips(8220), twips(9375)));
    expect_tab_keeps_focus_in_view(&w);
}

// Follows two products from the boxes to the lists and the table. A number is listed with a blank
// before it and no zero before its point, so 0.5 shows as " .5". A name of three blanks is
// accepted, unlike an empty one, and shows as an empty text. The short date 0105 is filled up to
// six characters.
TEST_F(Window, AddAppendsRowsAndEmptiesTheEntry) {
    add(QStringLiteral("Стол письменный"), "10", "0.5", "0105");
    add(QStringLiteral("   "), "3", "350.5", "122004");
    const QList<QStringList> expected{
        add_headings[0],
        {QStringLiteral("Стол письменный"), " 10", " .5", "0105  "},
        {"", " 3", " 350.5", "122004"},
    };
    EXPECT_EQ(table("add"), expected);
    EXPECT_EQ(entry_texts(), QStringList({"", "", "", ""}));
    // xmax is the index of the next free row. Products start at index 1, so an empty table has 1
    // and two products make it 3.
    EXPECT_EQ(w.xmax, 3);
    // The table keeps a name at its full width of 40 characters, blanks included, though the list
    // shows it without them.
    EXPECT_EQ(w.tbl_add[1].name.raw(), QStringLiteral("Стол письменный").leftJustified(40));
    EXPECT_EQ(w.tbl_add[1].col, 10);
    EXPECT_EQ(w.tbl_add[1].price, 0.5f);
    EXPECT_EQ(w.tbl_add[1].pdate.raw(), QStringLiteral("0105  "));
    // The values read from the boxes are reset together with the texts; otherwise a later add
    // could take up the last product's numbers.
    EXPECT_EQ(w.in_col, 0);
    EXPECT_EQ(w.in_price, 0);
    EXPECT_TRUE(w.in_name.isEmpty());
    // The heading rows stay selected while rows are added.
    EXPECT_EQ(child<QListWidget>("lst_name_add")->currentRow(), 0);
}

TEST_F(Window, RefusedAddsKeepTheFourTexts) {
    struct Case {
        const char* name;
        const char* col;
        const char* price;
        const char* date;
    };
    // Each case spoils one field and leaves the other three acceptable, so a refusal can come from
    // that field alone.
    const Case cases[] = {
        {"", "5", "10", "012005"},     // no name
        {"Mel", "", "10", "012005"},   // no quantity
        {"Mel", "0", "10", "012005"},  // quantity 0
        {"Mel", "5", "", "012005"},    // no price
        {"Mel", "5", "abc", "012005"}, // a price that reads as 0
        {"Mel", "5", "10", ""},        // no date
    };
    for (const Case& c : cases) {
        // Empties the boxes first, as a refused entry stays in them and the next case would be
        // typed after it.
        QTest::mouseClick(button("btn_clr"), Qt::LeftButton);
        type_entry(c.name, c.col, c.price, c.date);
        // Read after the typing, not taken from the case, because a box may change what is typed
        // into it.
        const QStringList before = entry_texts();
        QTest::mouseClick(button("btn_add"), Qt::LeftButton);
        EXPECT_EQ(entry_texts(), before) << c.name << "|" << c.col << "|" << c.price;
        EXPECT_EQ(w.xmax, 1);
        EXPECT_EQ(table("add"), add_headings);
    }
    // A refused product brings up no message; the texts left in the boxes are the only sign.
    EXPECT_TRUE(dialogs.calls.isEmpty());
}

// A character that is not accepted empties the whole box instead of being dropped. Typing goes on
// afterwards, so a box that ends up empty was emptied by the last character: 9999 is still
// accepted, and the fifth 9 passes the 16-bit limit of 32767. In the same way 12345 stands until
// the 6 is typed.
TEST_F(Window, QuantityBoxFilter) {
    QLineEdit* col = box("txt_col");
    struct Case {
        const char* typed;
        const char* shown;
        std::int16_t value;
    };
    const Case cases[] = {
        {"12", "12", 12},
        {"12a", "", 0},
        {"3.", "", 0},
        {"-", "", 0},
        {"123456", "", 0},
        {"99999", "", 0},
        {"32767", "32767", 32767},
    };
    for (const Case& c : cases) {
        col->clear();
        type_text(col, QString::fromLatin1(c.typed));
        EXPECT_EQ(col->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(w.in_col, c.value) << c.typed;
    }
    // A pasted text is tested by its last character only, and read up to its first letter.
    col->setText("1a5");
    EXPECT_EQ(col->text(), QStringLiteral("1a5"));
    EXPECT_EQ(w.in_col, 1);
    // A box emptied by its filter puts the cursor at the start.
    col->setText("15");
    type_text(col, "x");
    EXPECT_EQ(col->text(), QString());
    EXPECT_EQ(col->cursorPosition(), 0);
}

// These boxes take any character, unlike the quantity box: a minus sign passes in the price. One
// character too many empties the box and resets its value. The limits are 6 characters for the
// price, 40 for the name and 6 for the date.
TEST_F(Window, PriceNameAndDateBoxesAreCutByLengthOnly) {
    type_text(box("txt_price"), "-3");
    EXPECT_EQ(w.in_price, -3);
    box("txt_price")->setText("12.5");
    EXPECT_EQ(w.in_price, 12.5f);
    box("txt_price")->setText("123456");
    EXPECT_EQ(w.in_price, 123456);
    // The seventh character: 123456 fills the box, so the 7 empties it.
    type_text(box("txt_price"), "7");
    EXPECT_EQ(box("txt_price")->text(), QString());
    EXPECT_EQ(w.in_price, 0);
    // Four characters are within the length, yet the box is emptied: the number is beyond the
    // range of a float, which ends near 3.4E+38.
    box("txt_price")->setText("9e99");
    EXPECT_EQ(box("txt_price")->text(), QString());
    EXPECT_EQ(w.in_price, 0);

    box("txt_name")->setText(QString(40, QChar(u'Ж')));
    EXPECT_EQ(w.in_name.size(), 40);
    type_text(box("txt_name"), "x");
    EXPECT_EQ(box("txt_name")->text(), QString());
    EXPECT_EQ(w.in_name, QString());

    type_text(box("txt_pdate"), "032004");
    EXPECT_EQ(w.in_pdate.raw(), QStringLiteral("032004"));
    type_text(box("txt_pdate"), "1");
    EXPECT_EQ(box("txt_pdate")->text(), QString());
    // An emptied date reads as six blanks, not as an empty text, because the field has a fixed
    // width.
    EXPECT_EQ(w.in_pdate.raw(), QString(6, ' '));
}

TEST_F(Window, PastedTextKeepsOneLineInEveryBox) {
    struct Case {
        const char* box;
        QString pasted;
        QString kept;
    };
    // A line break ends the kept text, so what follows it is lost, while a tab or a NUL is taken
    // out and its neighbours close up: 0320, tab, 04 becomes 032004. Texts with a NUL are given
    // their length, 7 and 3, because fromUtf16 would otherwise stop at it.
    const Case cases[] = {
        {"txt_name", QStringLiteral("Стол письменный\r\n"), QStringLiteral("Стол письменный")},
        {"txt_name", QStringLiteral("A\nКонтрольная дата: 122099"), QStringLiteral("A")},
        {"txt_name", QString::fromUtf16(u"Ст\u0000ол\tб", 7), QStringLiteral("Столб")},
        {"txt_col", QStringLiteral("12\r\n"), QStringLiteral("12")},
        {"txt_col", QString::fromUtf16(u"1\u00002", 3), QStringLiteral("12")},
        {"txt_price", QStringLiteral("15\n"), QStringLiteral("15")},
        {"txt_pdate", QStringLiteral("0320\t04"), QStringLiteral("032004")},
    };
    for (const Case& c : cases) {
        box(c.box)->clear();
        paste_text(box(c.box), c.pasted);
        EXPECT_EQ(box(c.box)->text(), c.kept) << c.box << " " << c.pasted.toStdString();
    }
    // Each box still holds its last case, so the values read from them must match: the cleaned
    // texts reached the fields, not just the display.
    EXPECT_EQ(w.in_name, QStringLiteral("Столб"));
    EXPECT_EQ(w.in_col, 12);
    EXPECT_EQ(w.in_price, 15);

    // Replaces the name alone. The quantity 12, the price 15 and the date 032004 are left from the
    // loop and complete the product.
    box("txt_name")->clear();
    paste_text(box("txt_name"), QStringLiteral("Стол письменный\r\n"));
    QTest::mouseClick(button("btn_add"), Qt::LeftButton);
    EXPECT_EQ(table("add").value(1),
              QStringList({QStringLiteral("Стол письменный"), " 12", " 15", "032004"}));
}

TEST_F(Window, ANameReadsInTheListsAsItWasTypedWhateverMarksCameWithIt) {
    // Pasted with a right-to-left override, the name would show reversed: «эман-LTR».
    paste_text(box("txt_name"), QString::fromUtf16(u"\u202ERTL-name"));
    EXPECT_EQ(w.in_name, QStringLiteral("RTL-name"));
    // The empty name leaves the pasted one in its box, so the product is added under it.
    type_entry(QString(), "2", "10", "012004");
    QTest::mouseClick(button("btn_add"), Qt::LeftButton);
    // A screen reader's insert goes round the paste.
    QAccessible::queryAccessibleInterface(box("txt_name"))
        ->editableTextInterface()
        ->insertText(0, QString::fromUtf16(u"\u2067мир\u2069"));
    // The marks are taken out on this way in as well, so the cleaning does not depend on a paste.
    EXPECT_EQ(w.in_name, QStringLiteral("мир"));
    type_entry(QString(), "3", "10", "012004");
    QTest::mouseClick(button("btn_add"), Qt::LeftButton);
    EXPECT_EQ(rows("lst_name_add"),
              QStringList(
                  {QStringLiteral("Название"), QStringLiteral("RTL-name"), QStringLiteral("мир")}));
}

TEST_F(Window, RowsStayInLineWhateverTheirTexts) {
    const auto lists = [this](const char* set) {
        const QByteArray s(set);
        return QList<QListWidget*>{
            child<QListWidget>("lst_name_" + s), child<QListWidget>("lst_col_" + s),
            child<QListWidget>("lst_price_" + s), child<QListWidget>("lst_date_" + s)};
    };
    // A name of 40 wide letters is wider than its list; enough rows to scroll.
    const QString wide(40, QChar(u'Ш'));
    add(wide, "1", "10", "012004");
    add(QStringLiteral("   "), "2", "10", "012004"); // an empty name
    // The quantities run from 2 to 21, so neighbouring rows differ. With the two products above,
    // 22 are added.
    for (int i = 0; i < 20; ++i) {
        add(QStringLiteral("Стул"), QString::number(i + 2), "5", "022004");
    }
    // The products are dated January and February 2004, so forming puts them all in the unrealized
    // lists too and both sets are long enough to check.
    choose_june_2005();
    QTest::mouseClick(button("btn_calc"), Qt::LeftButton);
    for (const char* set : {"add", "unrez"}) {
        // Row 1 is the first product. Its name must come through with all 40 letters although the
        // list is too narrow to show them.
        EXPECT_EQ(rows(("lst_name_" + QByteArray(set)).constData()).value(1), wide) << set;
        EXPECT_TRUE(rows_in_line(lists(set))) << set;
        // A scroll of any one list moves its neighbours with it.
        for (QListWidget* list : lists(set)) {
            list->scrollToBottom();
            EXPECT_TRUE(rows_in_line(lists(set))) << set;
            list->scrollToTop();
            EXPECT_TRUE(rows_in_line(lists(set))) << set;
        }
    }
}

TEST_F(Window, EnterInAnyEntryBoxAdds) {
    for (const char* name : {"txt_name", "txt_col", "txt_price", "txt_pdate"}) {
        type_entry(QStringLiteral("Стул"), "2", "7", "012005");
        box(name)->setFocus();
        // Return is the key of the main keyboard; the keypad's Enter is a different key code and
        // is tried separately below.
        QTest::keyClick(box(name), Qt::Key_Return);
        EXPECT_EQ(entry_texts(), QStringList({"", "", "", ""})) << name;
    }
    type_entry(QStringLiteral("Стул"), "2", "7", "012005");
    QTest::keyClick(box("txt_col"), Qt::Key_Enter, Qt::KeypadModifier);
    // Four products from the loop and one from the keypad make five, so the next free row is 6,
    // and the lists have six rows with the heading.
    EXPECT_EQ(w.xmax, 6);
    EXPECT_EQ(table("add").size(), 6);
}

// The message tells which button was pressed: btn_calc asks for the missing control date, while an
// add with empty boxes would be refused without a word.
TEST_F(Window, EnterOnAFocusedButtonPressesThatButton) {
    dialogs.answers.push_back(MsgAnswer::Ok);
    button("btn_calc")->setFocus();
    QTest::keyClick(button("btn_calc"), Qt::Key_Return);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("Выберите контрольную дату !"));
}

// After Add, by Enter in any box or by the button, the next product is typed from its name.
TEST_F(Window, AddGivesTheFocusBackToTheNameBox) {
    for (const char* from : {"txt_pdate", "txt_price", "btn_add"}) {
        type_entry(QStringLiteral("Стул"), "2", "7", "012005");
        QWidget* start = child<QWidget>(from);
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Return);
        // Stops here if the product was not added, since the focus after a refused add would say
        // nothing about this rule.
        ASSERT_EQ(entry_texts(), QStringList({"", "", "", ""})) << from;
        EXPECT_EQ(QApplication::focusWidget(), box("txt_name")) << from;
    }
}

TEST_F(Window, TheFiftyFirstProductIsRefusedAndClearAllBlanksAll) {
    // One more than the table holds: indexes 1 to 50 are for products, so the 51st finds no free
    // row.
    for (int i = 1; i <= 51; ++i) {
        add(QStringLiteral("Товар %1").arg(i), "1", "2", "012004");
    }
    EXPECT_EQ(w.xmax, 51);
    EXPECT_EQ(table("add").size(), 51);
    EXPECT_EQ(table("add").back()[0], QStringLiteral("Товар 50"));
    // The refused 51st product stays in the boxes, like every refused add.
    EXPECT_EQ(box("txt_name")->text(), QStringLiteral("Товар 51"));
    EXPECT_TRUE(dialogs.calls.isEmpty());

    // The year alone is enough for forming. The control date is then 002005, and products of
    // January 2004 still come before it.
    choose("com_year", QStringLiteral(" 2005 г."));
    QTest::mouseClick(button("btn_calc"), Qt::LeftButton);
    EXPECT_EQ(w.ymax, 51);
    // 50 products of quantity 1 at price 2.
    EXPECT_EQ(label("lb_rez"), QStringLiteral("Общая сумма =  100"));

    QTest::mouseClick(button("btn_clear"), Qt::LeftButton);
    // A cleared table equals a newly made one in every row, not just in the rows up to xmax.
    EXPECT_EQ(w.tbl_add, ProductTable{});
    EXPECT_EQ(w.tbl_unrez, ProductTable{});
    EXPECT_EQ(w.tbl_add[50].pdate.raw(), QString(6, ' '));
    EXPECT_EQ(w.xmax, 1);
    EXPECT_EQ(w.ymax, 1);
    EXPECT_EQ(w.unrez_pos, 1);
    EXPECT_EQ(table("add"), add_headings);
    EXPECT_EQ(table("unrez"), add_headings);
    // The entry boxes and the total keep their texts.
    EXPECT_EQ(box("txt_name")->text(), QStringLiteral("Товар 51"));
    EXPECT_EQ(label("lb_rez"), QStringLiteral("Общая сумма =  100"));
    EXPECT_TRUE(box("txt_name")->hasFocus());
}

TEST_F(Window, ControlDateChoices) {
    choose("com_month", QStringLiteral("03 - Март"));
    // The part not chosen yet stays as zeros, so a month alone gives 030000, and the year then
    // fills the last four digits without touching the month.
    EXPECT_EQ(w.ctrl.ctrl_date.raw(), QStringLiteral("030000"));
    EXPECT_EQ(label("lb_contr"), QStringLiteral("Контрольная Дата:\r\n030000"));
    choose("com_year", QStringLiteral(" 2005 г."));
    EXPECT_EQ(w.ctrl.ctrl_date.raw(), QStringLiteral("032005"));
    choose("com_month", QStringLiteral("06 - Июнь"));
    EXPECT_EQ(label("lb_contr"), QStringLiteral("Контрольная Дата:\r\n062005"));

    // Text typed into an entry line changes nothing.
    QLineEdit* line = combo("com_month")->lineEdit();
    // The typed text replaces what the line shows instead of being added to it.
    line->selectAll();
    type_text(line, "12");
    EXPECT_EQ(w.ctrl.ctrl_date.raw(), QStringLiteral("062005"));
    EXPECT_EQ(combo("com_month")->count(), 12);

    QTest::mouseClick(button("btn_clear"), Qt::LeftButton);
    EXPECT_EQ(w.ctrl.ctrl_date.raw(), QStringLiteral("000000"));
    EXPECT_EQ(label("lb_contr"), QStringLiteral("Контрольная Дата:\r\n000000"));
    // Clearing takes back the choice as well as the text, so the caption returns to the line and
    // no item counts as chosen.
    EXPECT_EQ(combo("com_month")->currentIndex(), -1);
    EXPECT_EQ(combo("com_year")->currentIndex(), -1);
    EXPECT_EQ(combo("com_month")->currentText(), QStringLiteral("            Месяц        "));
    EXPECT_EQ(combo("com_year")->currentText(), QStringLiteral("              Год         "));

    // The month part is 00 again: the June chosen before the clearing is not brought back by a new
    // year.
    choose("com_year", QStringLiteral(" 2005 г."));
    EXPECT_EQ(w.ctrl.ctrl_date.raw(), QStringLiteral("002005"));
}

TEST_F(Window, TextTypedIntoTheDateListsChoosesNothing) {
    // Neither completing the typed text nor leaving the line with it chooses an item, even
    // when the text is an item's own.
    struct Case {
        const char* list;
        const char* typed;
    };
    // "1" and " 19" are beginnings that a completer could finish to an item; the other two are
    // whole items. None may become a choice.
    const Case cases[] = {
        {"com_month", "1"},
        {"com_month", "06 - Июнь"},
        {"com_year", " 2005 г."},
        {"com_year", " 19"},
    };
    for (const Case& c : cases) {
        QComboBox* list = combo(c.list);
        list->setFocus();
        list->lineEdit()->selectAll();
        type_text(list->lineEdit(), QString::fromUtf8(c.typed));
        // Tab takes the focus out of the line, which is when an editable list could turn its text
        // into a choice.
        QTest::keyClick(list, Qt::Key_Tab);
        EXPECT_EQ(list->currentText(), QString::fromUtf8(c.typed)) << c.typed;
        EXPECT_EQ(list->currentIndex(), -1) << c.typed;
        EXPECT_EQ(w.ctrl.ctrl_date.raw(), QStringLiteral("000000")) << c.typed;
        EXPECT_EQ(label("lb_contr"), QStringLiteral("Контрольная Дата:\r\n000000")) << c.typed;
    }
    // An item clicked in the opened list is a choice.
    QComboBox* month = combo("com_month");
    month->showPopup();
    QAbstractItemView* view = month->view();
    // Rows count from 0, so row 5 is June. The click goes to the viewport, the part of a view that
    // receives the mouse, and needs the popup open so that the row has a place.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(5, 0)).center());
    EXPECT_EQ(month->currentText(), QStringLiteral("06 - Июнь"));
    // The year part is still zeros although " 19" was typed into that list.
    EXPECT_EQ(w.ctrl.ctrl_date.raw(), QStringLiteral("060000"));
}

TEST_F(Window, FormingWithoutAControlDateAsksForIt) {
    add(QStringLiteral("Стул"), "2", "7", "012005");
    dialogs.answers.push_back(MsgAnswer::Ok);
    QTest::mouseClick(button("btn_calc"), Qt::LeftButton);
    // Counts calls of every kind, so no other dialog may have come up beside the message.
    ASSERT_EQ(dialogs.calls.size(), 1);
    const FakeDialogs::Call& call = dialogs.calls[0];
    EXPECT_EQ(call.kind, Kind::Message);
    EXPECT_EQ(call.text, QStringLiteral("Выберите контрольную дату !"));
    EXPECT_EQ(call.title, QStringLiteral("Ошибка"));
    EXPECT_EQ(call.icon, MsgIcon::Exclamation);
    EXPECT_EQ(call.buttons, MsgButtons::Ok);
    EXPECT_EQ(table("unrez"), add_headings);
    EXPECT_EQ(label("lb_rez"), QStringLiteral(" Общая сумма :"));
    EXPECT_EQ(w.ymax, 1);
}

// Listed are products dated strictly before the control date, with the year compared ahead of the
// month. Against 062005 the chair of the same month stays out, and so does the shelf of 012006,
// although its month is the smaller one.
TEST_F(Window, FormingListsTheProductsBeforeTheControlDate) {
    add(QStringLiteral("Стол"), "10", "1500", "0104");
    add(QStringLiteral("Шкаф"), "3", "2.5", "052005");
    add(QStringLiteral("Стул"), "25", "350", "062005");
    add(QStringLiteral("Полка"), "1", "9", "012006");
    choose_june_2005();
    // The second run must give the same rows and total as the first: forming starts anew and does
    // not add to the earlier result.
    for (int run = 0; run < 2; ++run) {
        QTest::mouseClick(button("btn_calc"), Qt::LeftButton);
        // The short date is listed here without the blanks that fill it up in the table.
        const QList<QStringList> expected{
            add_headings[0],
            {QStringLiteral("Стол"), " 10", " 1500", "0104"},
            {QStringLiteral("Шкаф"), " 3", " 2.5", "052005"},
        };
        EXPECT_EQ(table("unrez"), expected);
        EXPECT_EQ(w.ymax, 3);
        EXPECT_EQ(w.tbl_unrez[2], w.tbl_add[2]);
        // The row after the last listed product is blank.
        EXPECT_EQ(w.tbl_unrez[3], product{});
        // 10 x 1500 + 3 x 2.5 = 15007.5, shown without its fraction as 15008.
        EXPECT_EQ(label("lb_rez"), QStringLiteral("Общая сумма =  15008"));
    }
    // An earlier control date gives a shorter list and its own total; the short date "0104"
    // reads as the year 4.
    choose("com_year", QStringLiteral(" 2004 г."));
    QTest::mouseClick(button("btn_calc"), Qt::LeftButton);
    EXPECT_EQ(table("unrez").size(), 2);
    EXPECT_EQ(w.ymax, 2);
    // This row held the cupboard in the run before; the shorter list must not leave it behind.
    EXPECT_EQ(w.tbl_unrez[2], product{});
    EXPECT_EQ(label("lb_rez"), QStringLiteral("Общая сумма =  15000"));
    // None before the control date: headings only and the total 0.
    QTest::mouseClick(button("btn_clear"), Qt::LeftButton);
    // The same month as the control date, so nothing comes before it.
    add(QStringLiteral("Стул"), "25", "350", "062005");
    choose_june_2005();
    QTest::mouseClick(button("btn_calc"), Qt::LeftButton);
    EXPECT_EQ(table("unrez"), add_headings);
    EXPECT_EQ(label("lb_rez"), QStringLiteral("Общая сумма =  0"));
}

// 2 x 617283 is 1234566 and 32767 x 999999 is 32766967233, together 32768201799. Six significant
// digits of that are 3.27682E+10. The sum is far beyond a 32-bit integer, and the first product is
// large enough to change the digits shown.
TEST_F(Window, LargeTotalsInExponentForm) {
    add(QStringLiteral("Лес"), "2", "617283", "012005");
    add(QStringLiteral("Уголь"), "32767", "999999", "012005");
    choose_june_2005();
    QTest::mouseClick(button("btn_calc"), Qt::LeftButton);
    EXPECT_EQ(label("lb_rez"), QStringLiteral("Общая сумма =  3.27682E+10"));
}

// Writes the statement to `name` in a fresh folder and returns the file's bytes.
class SaveStatement : public Window {
protected:
    // Each test has a folder of its own, which is deleted with its files when the test ends.
    QTemporaryDir dir;
    QByteArray save_as(const QString& name) {
        dialogs.paths.push_back(dir.filePath(name));
        QTest::mouseClick(button("btn_save"), Qt::LeftButton);
        // Reads the name the window settled on, since ".txt" may have been added to the one given.
        // A save that was not carried out leaves Fname as it was, so the bytes could then be those
        // of an earlier file.
        return read_file(w.Fname);
    }
};

TEST_F(SaveStatement, WorkedExampleThroughTheWindow) {
    add_worked_example();
    choose_june_2005();
    QTest::mouseClick(button("btn_calc"), Qt::LeftButton);
    const QByteArray bytes = save_as(QStringLiteral("Справка"));
    const char* expected = worked_statement;
    // Compares the whole file byte for byte, so line ends, blanks and the code page all count.
    EXPECT_EQ(bytes, to_cp1251(QString::fromUtf8(expected)));

    ASSERT_EQ(dialogs.of(Kind::Save).size(), 1);
    const FileRequest request = dialogs.of(Kind::Save)[0].request;
    // The first letter looks the same as the Cyrillic one in the name saved above, so the next
    // check tells the two apart by character.
    EXPECT_EQ(request.name, QStringLiteral("Cправка"));
    EXPECT_EQ(request.name[0], QChar('C')); // the Latin letter
    EXPECT_EQ(request.filter, QStringLiteral("*.txt"));
    EXPECT_EQ(request.folder, QCoreApplication::applicationDirPath());
    EXPECT_FALSE(request.list_every_file); // the statement dialog filters by *.txt
    EXPECT_EQ(w.Fname, dir.filePath(QStringLiteral("Справка.txt")));
    ASSERT_EQ(dialogs.of(Kind::Viewer).size(), 1);
    EXPECT_EQ(dialogs.of(Kind::Viewer)[0].path, w.Fname);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(SaveStatement, ClearedUnrealizedListsStillGoToTheFile) {
    add_worked_example();
    choose_june_2005();
    QTest::mouseClick(button("btn_calc"), Qt::LeftButton);
    // This button empties the lists on the screen. The table behind them, ymax and the total stay,
    // and the statement is written from those.
    QTest::mouseClick(button("btn_unrez_clr"), Qt::LeftButton);
    EXPECT_EQ(table("unrez"), add_headings);
    EXPECT_EQ(w.ymax, 2);
    EXPECT_EQ(label("lb_rez"), QStringLiteral("Общая сумма =  15000"));
    const QStringList lines = from_cp1251(save_as("after.txt")).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 19);
    EXPECT_TRUE(lines[15].startsWith(QStringLiteral("Стол письменный")));
    EXPECT_EQ(lines[17], QStringLiteral("Общая сумма =  15000"));
}

TEST_F(SaveStatement, AfterClearAllBothSectionsAreEmptyAndTheTotalStays) {
    add_worked_example();
    choose_june_2005();
    QTest::mouseClick(button("btn_calc"), Qt::LeftButton);
    QTest::mouseClick(button("btn_clear"), Qt::LeftButton);
    const QStringList lines = from_cp1251(save_as("cleared.txt")).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 16); // 15 lines and the empty text after the last CR LF
    // The control date went back to zeros with the clearing, while the total below is the one
    // formed before it.
    EXPECT_EQ(lines[2], QStringLiteral("   Контрольная дата: 000000"));
    EXPECT_EQ(lines[14], QStringLiteral("Общая сумма =  15000"));
    EXPECT_EQ(lines[15], QString());
}

TEST_F(SaveStatement, CancelWritesNothingAndStartsNoViewer) {
    const QString earlier = dir.filePath(QStringLiteral("Справка.txt"));
    ASSERT_TRUE(write_file(earlier, "old"));
    add_worked_example();
    // An empty optional stands for a dialog closed without a name.
    dialogs.paths.push_back(std::nullopt);
    QTest::mouseClick(button("btn_save"), Qt::LeftButton);
    EXPECT_EQ(dialogs.of(Kind::Save).size(), 1);
    EXPECT_TRUE(dialogs.of(Kind::Viewer).isEmpty());
    EXPECT_TRUE(w.Fname.isEmpty());
    EXPECT_EQ(read_file(earlier), QByteArray("old"));
    // Hidden files are listed too, so a temporary file left by the save would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Справка.txt"});
}

TEST_F(SaveStatement, TxtAppendedUnlessTheNameEndsInAnExtension) {
    // A dot is not enough to count as an extension: отчёт.doc keeps its name, while a.md gets .txt
    // after it.
    const std::pair<const char*, const char*> cases[] = {
        {"my report", "my report.txt"},
        {"отчёт.doc", "отчёт.doc"},
        {"a.md", "a.md.txt"},
    };
    for (const auto& [chosen, written] : cases) {
        const QString name = QString::fromUtf8(chosen);
        // No product is entered in this test; a statement without any still has its fixed lines,
        // so the file is not empty.
        EXPECT_FALSE(save_as(name).isEmpty()) << chosen;
        EXPECT_EQ(w.Fname, dir.filePath(QString::fromUtf8(written)));
        // The viewer gets the whole path as one argument, blanks included.
        EXPECT_EQ(dialogs.of(Kind::Viewer).back().path, w.Fname);
    }
}

TEST_F(SaveStatement, AFileThatCannotBeWrittenIsReported) {
    add_worked_example();
    dialogs.answers.push_back(MsgAnswer::Ok);
    const QString path = dir.filePath(QStringLiteral("нет такой папки/отчёт.txt"));
    dialogs.paths.push_back(path);
    QTest::mouseClick(button("btn_save"), Qt::LeftButton);
    ASSERT_EQ(dialogs.messages().size(), 1);
    const FakeDialogs::Call call = dialogs.messages()[0];
    // Compares the beginning only, up to the line break after the path; the wording of what
    // follows is left open.
    EXPECT_TRUE(call.text.startsWith(QStringLiteral("Не удалось записать файл\r\n") + path +
                                     QStringLiteral("\r\n")))
        << call.text.toStdString();
    EXPECT_EQ(call.title, QStringLiteral("Ошибка"));
    EXPECT_EQ(call.icon, MsgIcon::Exclamation);
    EXPECT_EQ(call.buttons, MsgButtons::Ok);
    EXPECT_TRUE(dialogs.of(Kind::Viewer).isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(SaveStatement, AViewerThatCannotStartIsReportedAndTheFileStays) {
    add_worked_example();
    // The save itself succeeds here and only the start of the viewer fails, so the file must be
    // there with its content when the message comes.
    dialogs.viewer_starts = false;
    dialogs.answers.push_back(MsgAnswer::Ok);
    EXPECT_FALSE(save_as(QStringLiteral("с пробелом")).isEmpty());
    ASSERT_EQ(dialogs.messages().size(), 1);
    const FakeDialogs::Call call = dialogs.messages()[0];
    EXPECT_EQ(call.text, QStringLiteral("Не удалось открыть файл в программе просмотра\r\n") +
                             dir.filePath(QStringLiteral("с пробелом.txt")));
    EXPECT_EQ(call.title, QStringLiteral("Ошибка"));
    EXPECT_EQ(call.icon, MsgIcon::Exclamation);
    EXPECT_EQ(call.buttons, MsgButtons::Ok);
}

TEST_F(Window, F1ShowsTheAboutMessage) {
    dialogs.answers.push_back(MsgAnswer::Ok);
    // The key is sent to an entry box, so F1 has to work from inside a control and not just from
    // the menu.
    QTest::keyClick(box("txt_name"), Qt::Key_F1);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("Об авторах"));
    EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::Information);
    const auto* about = w.findChild<QAction*>(QStringLiteral("ab001"));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->text(), QStringLiteral("Про авторов"));
}

} // namespace
