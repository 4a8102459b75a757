// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"
#include "measurement_file.h"
#include "record_file.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/file_faults.h"
#include "ui/testing/list_texts.h"
#include "ui/testing/placement_check.h"
#include "ui/testing/rows_in_line.h"
#include "ui/testing/screen_pixels.h"
#include "ui/testing/type_text.h"
#include "ui/twips.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <cerrno>
#include <sys/stat.h>

namespace {

using Kind = FakeDialogs::Kind;

// The bare caption stands for a window with no file. After a save or an open the tests expect this
// text plus the file's name in brackets, as in " (m.dat)", so a comparison with the bare caption
// also proves that no file was taken up.
const QString caption = QStringLiteral("Точечные оценки : начальные и центральные моменты.");
// The same words are asked by the commands that throw the table away and by Open, but with
// different buttons: Yes, No and Cancel for the first, Yes and No for Open.
const QString question = QStringLiteral("Ваш файл изменён.\r\nХотите его сохранить ?");

// Row i gets the number first_num + i, x = i + 0.5 and y = 7, so records(2) holds {1, 0.5, 7} and
// {2, 1.5, 7}. A row takes 10 bytes, which lets a test reach row n at byte 10 * n. The numbers
// must stay clear of 0, since reading stops at a row numbered 0.
QByteArray records(int count, qint16 first_num = 1) {
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        out += encode_row({static_cast<qint16>(first_num + i), static_cast<float>(i) + 0.5f, 7});
    }
    return out;
}

// Each test drives a real window through mouse, keys and menu actions, while FakeDialogs stands in
// for message boxes and file dialogs. A test queues the replies in dialogs.answers and
// dialogs.paths before the command that needs them, then reads what was asked from dialogs.calls.
class Window : public ::testing::Test {
protected:
    // The locale is fixed because result texts depend on it: the same mean reads 2.33333 here and
    // 2,33333 under Russian settings. A test that needs another locale calls open_window again.
    void SetUp() override { open_window(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // May be called again within a test to start from a fresh window; the dialogs and their queues
    // carry over unless the test resets them. The wait for activation matters because shortcuts
    // and focus checks need an active window. A failed ASSERT here leaves this function only, not
    // the test that called it.
    void open_window(const QLocale& locale) {
        // The new window is built before the assignment destroys the old one, so for a moment both
        // exist and share the same dialogs. Pointers to widgets or members of the old window are
        // invalid after this line.
        w = std::make_unique<MW>(dialogs, locale);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    // Uses EXPECT because an ASSERT cannot be used in a function that returns a value. A wrong
    // name is reported and null is still returned, so a caller that dereferences the result will
    // crash right after the message.
    template <typename T> T* get(const char* name) const {
        T* widget = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* box(const char* name) const { return get<QLineEdit>(name); }
    QListWidget* list(const char* name) const { return get<QListWidget>(name); }
    QString label() const { return get<QLabel>("lb_ic")->text(); }

    void click(const char* name) const { QTest::mouseClick(get<QWidget>(name), Qt::LeftButton); }

    // Sends one key event per character, so the box's filter sees each intermediate text: "12a"
    // arrives as "1", "12" and "12a". Text already in the box is not removed first; use retype for
    // a box that is not empty.
    void type(const char* name, const QString& text) const {
        QLineEdit* b = box(name);
        b->setFocus();
        QTest::keyClicks(b, text);
    }

    // Replaces the box's text by typing into the emptied box.
    void retype(const char* name, const QString& text) const {
        // Without this the new keys would join the old text. The order box starts with "1", and a
        // text of two characters there is thrown away by the filter.
        box(name)->clear();
        type(name, text);
    }

    // Relies on the three boxes being empty, which a successful add leaves behind it. After a
    // refused add the texts stay, and a further call would type onto them. Leaving out y skips
    // that box, and the row then takes x as its y.
    void add(const QString& num, const QString& x, const QString& y = {}) const {
        type("txt_num", num);
        type("txt_xi", x);
        if (!y.isEmpty()) {
            type("txt_yi", y);
        }
        click("btn_add");
    }

    // The leading :: picks the free helper; without it the name would resolve to this member,
    // which hides the helper and does not take a list.
    QStringList texts(const char* name) const { return ::texts(list(name)); }

    int selected(const char* name) const { return list(name)->selectedItems().size(); }

    // Control is the default modifier since most callers send shortcuts; a plain key such as F1
    // must pass Qt::NoModifier.
    void key(QWidget* target, Qt::Key k, Qt::KeyboardModifiers mods = Qt::ControlModifier) const {
        QTest::keyClick(target, k, mods);
    }

    // The last message shown, checked for its title, icon and buttons.
    QString last_message(const QString& title, MsgIcon icon, MsgButtons buttons) const {
        // Only the newest message is looked at, so a test that cares about how many were shown
        // must check the count as well. The early return below keeps back() from being called on
        // an empty list, as EXPECT does not stop the function.
        const auto messages = dialogs.messages();
        EXPECT_FALSE(messages.isEmpty());
        if (messages.isEmpty()) {
            return {};
        }
        EXPECT_EQ(messages.back().title, title);
        EXPECT_EQ(messages.back().icon, icon);
        EXPECT_EQ(messages.back().buttons, buttons);
        return messages.back().text;
    }
    // For the moment results alone: it insists on the information icon and a single Ok button, so
    // an error message in place of a result fails here too.
    QString result() const {
        return last_message(QStringLiteral("Результат."), MsgIcon::Information, MsgButtons::Ok);
    }

    // The numbers 4, 5, 7 average 16/3, shown as 5. The X values 1, 2, 4 have the mean 7/3 =
    // 2.33333, which is not whole, and the equal Y values make a central moment of 0.
    void add_three_rows() const {
        add("4", "1", "3");
        add("5", "2", "3");
        add("7", "4", "3");
    }

    // Throws the table away one of the five ways: Ctrl+A then Ctrl+C or Ctrl+X in the Xi box,
    // the close box (the close request a window manager sends), or a menu item by its name.
    void discard(const char* how) const {
        // The string is both the way to act and the label in failure output. Only its beginning is
        // compared for the two key combinations, and anything else that is not "close box" is
        // taken as the object name of a menu action, so a misspelt name fails in get.
        const QString name = QString::fromLatin1(how);
        if (name.startsWith("Ctrl+A")) {
            // Selecting the box's text first gives an ordinary copy something to take, so the key
            // that follows has to choose between copying and closing the file.
            key(box("txt_xi"), Qt::Key_A);
            key(box("txt_xi"), Qt::Key_C);
        } else if (name.startsWith("Ctrl+X")) {
            key(box("txt_xi"), Qt::Key_X);
        } else if (name == "close box") {
            // Sent to the native window handle rather than to the widget, so the request passes
            // through Qt's own window handling on its way to the widget, as one from outside does.
            QCloseEvent close;
            QApplication::sendEvent(w->windowHandle(), &close);
        } else {
            get<QAction>(how)->trigger();
        }
    }

    // Declared before w, and members are destroyed in reverse order, so the dialogs outlive the
    // window that was constructed with them.
    FakeDialogs dialogs;
    std::unique_ptr<MW> w;
    // A folder of its own for each test, removed with its contents when the test ends. Within one
    // test it persists, so files written by one loop pass are still there in the next.
    QTemporaryDir dir;
};

TEST_F(Window, StartsWithTheFormsDesignState) {
    EXPECT_EQ(w->windowTitle(), caption);
    // No count follows the colon until a command changes the table. That differs from "0" after
    // clearing, and other tests use the difference to show that nothing was touched.
    EXPECT_EQ(label(), QStringLiteral("Всего записей:"));
    EXPECT_EQ(box("txt_value")->text(), QStringLiteral("1"));
    EXPECT_TRUE(get<QRadioButton>("op_x")->isChecked());
    EXPECT_EQ(w->order_k, 1);
    // use_x is -1 while X is chosen and 0 while Y is, not 1 and 0, so compare it with these
    // values.
    EXPECT_EQ(w->use_x, -1);
    // next_row counts from 1 and is the place of the next row to add: one more than the number of
    // rows, hence 1 for an empty table and 51 for a full one.
    EXPECT_EQ(w->next_row, 1);
    EXPECT_EQ(list("lst_num")->count(), 0);
    EXPECT_EQ(list("lst_num")->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list("lst_xi")->selectionMode(), QAbstractItemView::MultiSelection);
    EXPECT_EQ(list("lst_yi")->selectionMode(), QAbstractItemView::MultiSelection);
    // A twip is 1/1440 inch, so 15 make a pixel at 96 dpi: 8190 / 15 = 546 and 5685 / 15 = 379. At
    // 120 dpi 12 make a pixel, and 682.5 by 473.75 is rounded to 683 by 474.
    EXPECT_EQ(w->centralWidget()->size(),
              pixels_at_screen_dpi({546, 379}, {683, 474})); // 8190 x 5685 twips
    // Equal limits mean that the user cannot resize the window.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_FALSE(w->windowIcon().isNull());
    for (const char* name :
         {"txt_num", "txt_xi", "txt_yi", "txt_value", "lst_num", "lst_xi", "lst_yi", "Shape1"}) {
        EXPECT_FALSE(get<QWidget>(name)->accessibleName().isEmpty()) << name;
    }
    for (const char* name : {"btn_calc_start", "btn_calc_center"}) {
        EXPECT_FALSE(get<QPushButton>(name)->icon().isNull()) << name;
    }

    struct Item {
        const char* name;
        const char* text;
        const char* shortcut;
    };
    // Ctrl+C and Ctrl+X belong to closing the file and to leaving the program here, not to copy
    // and cut; the keyboard tests further down depend on this table.
    const Item items[] = {{"m_open", "Открыть файл", "Ctrl+O"},
                          {"m_save", "Сохранить файл", "Ctrl+S"},
                          {"m_close", "Закрыть файл", "Ctrl+C"},
                          {"m_exit", "Выход", "Ctrl+X"},
                          {"ab001", "Про авторов", "F1"}};
    for (const Item& item : items) {
        const QAction* action = get<QAction>(item.name);
        EXPECT_EQ(action->text(), QString::fromUtf8(item.text)) << item.name;
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut)))
            << item.name;
    }
    const auto menus = w->menuBar()->actions();
    // An ASSERT, because the lines below index the list and would read past its end if a menu were
    // missing.
    ASSERT_EQ(menus.size(), 3);
    // Each caption with one letter underlined.
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("А&нализ")); // the summary's menu, added
    EXPECT_EQ(menus[2]->text(), QStringLiteral("&About"));
}

// A typed text is filtered key by key; a pasted one is judged by its length and its last
// character only. What fails empties the box and its value.
TEST_F(Window, TypedOrPastedTextPassesTheFilterOrEmptiesTheBox) {
    enum How { typed, pasted };
    struct Case {
        How how;
        const char* box;
        const char* text;
        const char* kept;
        // The number the window keeps beside the box's text. It is a 16-bit integer, so a fraction
        // is rounded, with a half going to the even neighbour: "2.5" gives 2 and "3.5" gives 4,
        // while the box keeps the text as pasted.
        qint16 value;
    };
    // The order box takes one character from 1 to 4, the other boxes up to three characters. "1e2"
    // passes by length and last character and counts as 100; "1e9" passes these too, but
    // 1000000000 does not fit the value's 16 bits, so the box is emptied all the same.
    const Case cases[] = {
        {typed, "txt_num", "12a", "", 0},      {typed, "txt_num", "123", "123", 123},
        {typed, "txt_num", "1234", "", 0},     {typed, "txt_xi", "99", "99", 99},
        {typed, "txt_yi", "x", "", 0},         {typed, "txt_value", "5", "", 0},
        {typed, "txt_value", "4", "4", 4},     {typed, "txt_value", "0", "", 0},
        {typed, "txt_value", "34", "", 0},     {pasted, "txt_xi", "2.5", "2.5", 2},
        {pasted, "txt_xi", "3.5", "3.5", 4},   {pasted, "txt_num", "-12", "-12", -12},
        {pasted, "txt_yi", "1e2", "1e2", 100}, {pasted, "txt_xi", "12a", "", 0},
        {pasted, "txt_xi", "1234", "", 0},     {pasted, "txt_value", "1.5", "", 0},
        {pasted, "txt_num", "1e9", "", 0}, // beyond 16 bits
    };
    // Pointers into the window, so each pass reads the current value. They hold only as long as w
    // is not replaced, and this test must not call open_window after this point.
    const std::map<QByteArray, const qint16*> values = {{"txt_num", &w->in_num},
                                                        {"txt_xi", &w->in_xi},
                                                        {"txt_yi", &w->in_yi},
                                                        {"txt_value", &w->order_k}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how == typed ? "typed " : "pasted ") + c.text + " into " +
                     c.box);
        QLineEdit* b = box(c.box);
        // Starts each case from an empty box; text left by the previous case would count towards
        // the length limit.
        b->clear();
        if (c.how == typed) {
            type(c.box, QString::fromLatin1(c.text));
        } else {
            b->setFocus();
            QApplication::clipboard()->setText(QString::fromLatin1(c.text));
            // Goes through the clipboard and the Ctrl+V shortcut, the path a user's paste takes,
            // so the whole text reaches the filter in one change.
            key(b, Qt::Key_V);
        }
        EXPECT_EQ(b->text(), QString::fromLatin1(c.kept));
        EXPECT_EQ(*values.at(c.box), c.value);
    }
}

// Text from the first line break on is dropped, so "7\n8" leaves "7". Control characters within a
// line are taken out and the rest closes up: "2" tab "0" becomes "20". The length of 3 given for
// the text with a zero character is needed, since without it the conversion would end at that
// character.
TEST_F(Window, PastedTextKeepsOneLine) {
    struct Case {
        const char* box;
        QString pasted;
        QString kept;
        qint16 value;
    };
    const Case cases[] = {
        {"txt_xi", QStringLiteral("12\r\n"), QStringLiteral("12"), 12},
        {"txt_yi", QStringLiteral("7\n8"), QStringLiteral("7"), 7},
        {"txt_num", QString::fromUtf16(u"1\u00005", 3), QStringLiteral("15"), 15},
        {"txt_num", QStringLiteral("2\t0"), QStringLiteral("20"), 20},
        {"txt_value", QStringLiteral("3\r\n"), QStringLiteral("3"), 3},
    };
    for (const Case& c : cases) {
        QLineEdit* b = box(c.box);
        b->clear();
        paste_text(b, c.pasted);
        EXPECT_EQ(b->text(), c.kept) << c.box << " " << c.pasted.toStdString();
        // The names are wrapped in QByteArray so that their characters are compared; == between
        // two const char pointers would compare addresses.
        const qint16 value = QByteArray(c.box) == "txt_num"  ? w->in_num
                             : QByteArray(c.box) == "txt_xi" ? w->in_xi
                             : QByteArray(c.box) == "txt_yi" ? w->in_yi
                                                             : w->order_k;
        EXPECT_EQ(value, c.value) << c.box << " " << c.pasted.toStdString();
    }
}

TEST_F(Window, RowsStayInLineWhenTheListsScroll) {
    const QString path = dir.filePath("full.dat");
    // Fifty rows are the most the table holds.
    ASSERT_TRUE(write_file(path, records(50)));
    dialogs.paths.push_back(path);
    get<QAction>("m_open")->trigger();
    const QList<QListWidget*> lists{list("lst_num"), list("lst_xi"), list("lst_yi")};
    EXPECT_TRUE(rows_in_line(lists));
    for (QListWidget* l : lists) {
        // Each list is scrolled in turn to show that any of the three can lead the others, then
        // taken back to the top so that the next one has a distance to move.
        l->scrollToBottom();
        EXPECT_TRUE(rows_in_line(lists)) << l->objectName().toStdString();
        l->scrollToTop();
    }
    // A click on a row low in the Xi column scrolls it; the others follow.
    list("lst_xi")->setCurrentRow(49);
    EXPECT_TRUE(rows_in_line(lists));
}

TEST_F(Window, AddShowsTheRowAndAnEmptyOrZeroYTakesX) {
    // Three forms of y: given, left empty and typed as 0. The last two must both end up as a copy
    // of x, giving 8 and 9 in the Yi column.
    add("5", "12", "7");
    add("3", "8");
    add("2", "9", "0");
    EXPECT_EQ(texts("lst_num"), QStringList({" 5", " 3", " 2"}));
    EXPECT_EQ(texts("lst_xi"), QStringList({" 12", " 8", " 9"}));
    EXPECT_EQ(texts("lst_yi"), QStringList({" 7", " 8", " 9"}));
    EXPECT_EQ(label(), QStringLiteral("Всего записей:  3"));
    EXPECT_EQ(w->next_row, 4);
    // The table is indexed from 0, unlike next_row, so index 1 is the second row added. The stored
    // y is already the copied x; the substitution is not just made for display.
    EXPECT_EQ(w->meas_table[1], (meas_row{3, 8, 8}));
    for (const char* name : {"txt_num", "txt_xi", "txt_yi"}) {
        EXPECT_TRUE(box(name)->text().isEmpty()) << name;
    }
    // The values kept beside the boxes must go back to 0 with the texts, or a following add with
    // an empty box could reuse the previous number.
    EXPECT_EQ(w->in_num, 0);
    EXPECT_EQ(w->in_xi, 0);
    EXPECT_EQ(w->in_yi, 0);
    EXPECT_EQ(selected("lst_xi"), 0); // the new rows are not selected
    EXPECT_EQ(selected("lst_yi"), 0);
}

TEST_F(Window, RefusedAddChangesNothingAndKeepsTheTexts) {
    struct Case {
        const char* num;
        const char* x;
        const char* y;
    };
    // No number, no x, and an x of 0. A y alone does not make a row, and an x of 0 is treated like
    // a missing one.
    const Case cases[] = {{"", "4", "6"}, {"3", "", "6"}, {"3", "0", "6"}};
    for (const Case& c : cases) {
        // A refused add keeps the texts, so they have to be removed before the next case is typed.
        for (const char* name : {"txt_num", "txt_xi", "txt_yi"}) {
            box(name)->clear();
        }
        type("txt_num", QString::fromLatin1(c.num));
        type("txt_xi", QString::fromLatin1(c.x));
        type("txt_yi", QString::fromLatin1(c.y));
        click("btn_add");
        EXPECT_EQ(list("lst_num")->count(), 0) << c.num << "|" << c.x;
        EXPECT_EQ(box("txt_num")->text(), QString::fromLatin1(c.num));
        EXPECT_EQ(box("txt_xi")->text(), QString::fromLatin1(c.x));
        EXPECT_EQ(box("txt_yi")->text(), QString::fromLatin1(c.y));
    }
    // Still the label without a count, so a refused add does not even refresh it.
    EXPECT_EQ(label(), QStringLiteral("Всего записей:"));
    EXPECT_TRUE(dialogs.calls.isEmpty());
}

TEST_F(Window, TheFiftyFirstRowIsRefusedSilently) {
    // The numbers run from 1 to 50, and each row leaves the boxes empty for the next.
    for (int i = 1; i <= 50; ++i) {
        add(QString::number(i), QStringLiteral("1"));
    }
    EXPECT_EQ(label(), QStringLiteral("Всего записей:  50"));
    add("7", "7", "7");
    EXPECT_EQ(list("lst_num")->count(), 50);
    // next_row stays at 51, one past the last place, which is how a full table looks. The typed
    // texts stay in their boxes as after any other refusal.
    EXPECT_EQ(w->next_row, 51);
    EXPECT_EQ(label(), QStringLiteral("Всего записей:  50"));
    EXPECT_EQ(box("txt_num")->text(), QStringLiteral("7"));
    EXPECT_TRUE(dialogs.calls.isEmpty());
}

TEST_F(Window, TheOptionButtonsChooseAndSelectTheirColumn) {
    click("op_x"); // with no rows it only sets the choice
    EXPECT_EQ(w->use_x, -1);
    add("1", "2");
    add("3", "4");
    // Although X is the chosen column, adding rows selects nothing; the selection comes from
    // clicking an option button.
    EXPECT_EQ(selected("lst_xi"), 0);
    click("op_y");
    EXPECT_EQ(w->use_x, 0);
    // The click selects all rows of its own column and removes the selection from the other, so
    // the marked list shows which column the moments will use.
    EXPECT_EQ(selected("lst_yi"), 2);
    EXPECT_EQ(selected("lst_xi"), 0);
    click("op_x");
    EXPECT_EQ(w->use_x, -1);
    EXPECT_EQ(selected("lst_xi"), 2);
    EXPECT_EQ(selected("lst_yi"), 0);
    add("5", "6");
    EXPECT_EQ(selected("lst_xi"), 2); // the new row stays unselected
}

TEST_F(Window, ClearAllEmptiesTheTableButKeepsTheEntry) {
    add("5", "12", "7");
    type("txt_num", "9");
    retype("txt_value", "3");
    click("btn_clr");
    EXPECT_EQ(list("lst_num")->count() + list("lst_xi")->count() + list("lst_yi")->count(), 0);
    EXPECT_EQ(label(), QStringLiteral("Всего записей:  0"));
    EXPECT_EQ(w->next_row, 1);
    // The record itself is back to zeros; resetting next_row alone would leave the old row in the
    // table.
    EXPECT_EQ(w->meas_table[0], meas_row{});
    EXPECT_EQ(box("txt_num")->text(), QStringLiteral("9"));
    // The order and the half-typed entry are not part of the table, so clearing leaves them for
    // the next calculation or add.
    EXPECT_EQ(w->order_k, 3);
    EXPECT_EQ(QApplication::focusWidget(), box("txt_num"));
    // On an empty table too, with the focus elsewhere.
    box("txt_value")->setFocus();
    click("btn_clr");
    EXPECT_EQ(label(), QStringLiteral("Всего записей:  0"));
    EXPECT_EQ(QApplication::focusWidget(), box("txt_num"));
}

TEST_F(Window, ResultMessagesGiveTheWholeTextUnderEnglishSettings) {
    add_three_rows();
    click("btn_calc_start");
    // Order 1 of the raw moment has its own heading, the arithmetic mean, and order 2 of the
    // central moment is headed as the variance; other orders get a general heading with the
    // number. The last line is the average of the row numbers, 16/3, shown as a whole 5.
    EXPECT_EQ(result(), QStringLiteral("Средняя арифметическая.\r\nРабота с X.\r\n"
                                       "Значение выбранного момента: 2.33333\r\n"
                                       "Среднее значение замеров:  5"));
    retype("txt_value", "2");
    click("btn_calc_center");
    // 1.66667 is (1 + 0 + 4) / 3, the squared distances of 1, 2, 4 from 2. Distances from the
    // unrounded mean 2.33333 would give 1.55556, so this text pins the whole-number mean. Note the
    // two spaces before the value, where the raw moment has one.
    EXPECT_EQ(result(), QStringLiteral("Дисперсия.\r\nРабота с X.\r\n"
                                       "Значение выбранного момента:  1.66667\r\n"
                                       "Среднее значение замеров:  5"));
    // msg_text keeps the last message as shown, so the two must be identical down to the line
    // breaks.
    EXPECT_EQ(w->msg_text, dialogs.messages().back().text);
    click("op_y");
    click("btn_calc_center");
    EXPECT_TRUE(
        result().contains(QStringLiteral("Работа с Y.\r\nЗначение выбранного момента:  0\r\n")));
    click("op_x");
    retype("txt_value", "3");
    click("btn_calc_start");
    // (1 + 8 + 64) / 3 = 73 / 3 = 24.33333.
    EXPECT_EQ(result(), QStringLiteral("Начальный момент  3 порядка.\r\nРабота с X.\r\n"
                                       "Значение выбранного момента: 24.33333\r\n"
                                       "Среднее значение замеров:  5"));
    // "5" empties the order box: order 0, every power is 1.
    retype("txt_value", "5");
    EXPECT_TRUE(box("txt_value")->text().isEmpty());
    click("btn_calc_center");
    EXPECT_EQ(result(), QStringLiteral("Центральный момент  0 порядка.\r\nРабота с X.\r\n"
                                       "Значение выбранного момента:  1\r\n"
                                       "Среднее значение замеров:  5"));
    EXPECT_EQ(w->next_row, 4); // the commands change no row
    EXPECT_EQ(dialogs.messages().size(), 5);
}

TEST_F(Window, TheRawMomentTakesTheRussianSeparator) {
    // Replaces the window made by SetUp; no rows have been entered yet, so nothing is lost with
    // it.
    open_window(QLocale(QLocale::Russian, QLocale::Russia));
    add("3", "1", "5");
    add("2", "2", "7");
    click("op_y");
    click("btn_calc_start");
    // Y holds 5 and 7, mean 6. The row numbers 3 and 2 average 2.5, which is shown as 2: the half
    // goes to the even neighbour.
    EXPECT_EQ(result(), QStringLiteral("Средняя арифметическая.\r\nРабота с Y.\r\n"
                                       "Значение выбранного момента: 6\r\n"
                                       "Среднее значение замеров:  2"));
    // The third row turns the X values into 1, 2, 4, whose mean 7/3 has a fraction and so brings
    // the decimal separator into the text.
    add("1", "4", "1");
    click("op_x");
    click("btn_calc_start");
    EXPECT_TRUE(result().contains(QStringLiteral("Значение выбранного момента: 2,33333\r\n")));
}

TEST_F(Window, MomentsOfAnEmptyTableShowNothing) {
    click("btn_calc_start");
    click("btn_calc_center");
    // A row is added and cleared again, because a table that has been emptied must behave like one
    // that never held anything.
    add("1", "2");
    click("btn_clr");
    click("btn_calc_start");
    click("btn_calc_center");
    EXPECT_TRUE(dialogs.calls.isEmpty());
}

TEST_F(Window, TwelveTypedRowsOf3e4AtOrder4AreComputed) {
    // "3e4" cannot be typed key by key past the filter ("3e" is emptied); it is pasted.
    for (int i = 0; i < 12; ++i) {
        type("txt_num", "1");
        paste_text(box("txt_xi"), QStringLiteral("3e4"));
        click("btn_add");
    }
    // value(11) yields an empty string when the row is missing, so a short list fails the
    // comparison instead of stopping the program on a bad index.
    ASSERT_EQ(texts("lst_xi").value(11), QStringLiteral(" 30000"));
    retype("txt_value", "4");
    click("btn_calc_start");
    // 30000 to the 4th is 8.1E+17, and twelve of them add up to 9.72E+18, above the 9.22E+18 a
    // signed 64-bit integer can hold. The mean must come out right all the same.
    EXPECT_EQ(result().toStdString(), "Начальный момент  4 порядка.\r\nРабота с X.\r\n"
                                      "Значение выбранного момента: 8.1E+17\r\n"
                                      "Среднее значение замеров:  1");
    click("btn_calc_center");
    // All twelve values equal the mean, so each distance and each power of it is 0.
    EXPECT_EQ(result().toStdString(), "Центральный момент  4 порядка.\r\nРабота с X.\r\n"
                                      "Значение выбранного момента:  0\r\n"
                                      "Среднее значение замеров:  1");
}

TEST_F(Window, OnlyValuesNoWidthHoldsAreReported) {
    const QString not_computable = QStringLiteral("Момент не удаётся рассчитать:\r\n"
                                                  "значения выходят за допустимые пределы.");
    // Values from a file: 1e30 to the 4th is far beyond 128 bits and still a 64-bit float;
    // the central moment, beyond the 32-bit range, is shown in the 64-bit number display.
    const QString big = dir.filePath("big.dat");
    // The two X values have opposite signs, so their mean is 0 and the 4th central moment equals
    // the raw one. Near 1e30 the closest 32-bit float is about 1.000000015e30; its 4th power is
    // about 1.00000006E+120, which explains the digits expected below.
    ASSERT_TRUE(write_file(big, encode_row({1, 1e30f, 1e30f}) + encode_row({1, -1e30f, 0})));
    dialogs.paths.push_back(big);
    get<QAction>("m_open")->trigger();
    retype("txt_value", "4");
    click("btn_calc_start");
    EXPECT_TRUE(result().contains(QStringLiteral("момента: 1.00000006") + QChar('0')))
        << result().toStdString();
    click("btn_calc_center");
    EXPECT_TRUE(result().contains(QStringLiteral("момента:  1.00000006")))
        << result().toStdString();
    EXPECT_TRUE(result().contains(QStringLiteral("E+120\r\n"))) << result().toStdString();

    const QString damaged = dir.filePath("damaged.dat");
    // The infinity is read from the file like any other value; it is the calculation that has to
    // turn it down, not the opening.
    ASSERT_TRUE(write_file(damaged, encode_row({1, std::numeric_limits<float>::infinity(), 1})));
    dialogs.answers.push_back(MsgAnswer::No);
    dialogs.paths.push_back(damaged);
    get<QAction>("m_open")->trigger();
    // Counted after the open, so a message shown while opening does not enter the sum checked at
    // the end.
    const qsizetype before = dialogs.messages().size();
    click("btn_calc_start");
    // This title ends with a full stop, as does the question about unsaved rows, while failed file
    // commands use the same word without one. The tests compare titles exactly.
    EXPECT_EQ(last_message(QStringLiteral("Ошибка."), MsgIcon::Exclamation, MsgButtons::Ok),
              not_computable);
    click("btn_calc_center");
    EXPECT_EQ(last_message(QStringLiteral("Ошибка."), MsgIcon::Exclamation, MsgButtons::Ok),
              not_computable);
    EXPECT_EQ(dialogs.messages().size(), before + 2);
}

TEST_F(Window, CtrlCAndCtrlXActWhileAnEntryBoxHasTheFocus) {
    add("5", "12", "7");
    const QString path = dir.filePath("m");
    dialogs.paths.push_back(path);
    click("btn_save");
    // Proves that the save went through; otherwise the table would still count as unsaved and the
    // close below would ask its question.
    ASSERT_NE(w->windowTitle(), caption);

    // A known text on the clipboard, so that a copy or a cut made by mistake would show as a
    // change.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    type("txt_num", "42");
    box("txt_num")->selectAll();
    key(box("txt_num"), Qt::Key_C);
    EXPECT_EQ(list("lst_num")->count(), 0); // closed: the table is emptied, nothing asked
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_EQ(label(), QStringLiteral("Всего записей:  0"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before")); // nothing copied
    EXPECT_EQ(dialogs.messages().size(), 0);
    EXPECT_EQ(box("txt_num")->text(), QStringLiteral("42"));
    // One record of 10 bytes, as written by the save; closing empties the table in the window and
    // not the file.
    EXPECT_EQ(read_file(path + ".dat").size(), 10); // the file is not touched

    // A list with the focus and a selection does not take Ctrl+C as copy either (the row was
    // never saved: the question comes first, and No goes on).
    add("3", "4");
    // Clicking the option button selects the X column, which gives the list something it could
    // copy.
    click("op_x");
    list("lst_xi")->setFocus();
    dialogs.answers.push_back(MsgAnswer::No);
    key(list("lst_xi"), Qt::Key_C);
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(list("lst_xi")->count(), 0);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));

    box("txt_value")->setFocus();
    box("txt_value")->selectAll();
    key(box("txt_value"), Qt::Key_X);
    // The table is empty at this point, so leaving asks nothing. The box can still be read
    // afterwards because the window is only hidden; the fixture owns it until the test ends.
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before")); // nothing cut
    EXPECT_EQ(box("txt_value")->text(), QStringLiteral("1"));
}

// The five ways of throwing the table away: Ctrl+C and Ctrl+X while a box has the focus, the
// close box, and the two menu items.
struct Discard {
    // Doubles as the argument of discard(), so its beginning, or the whole of a menu name, must
    // stay in step with the comparisons there.
    const char* what;
    // True where the way leaves the program, which shows as a hidden window; false where the
    // window stays and its table is emptied.
    bool exits;
};
const Discard discards[] = {
    {"Ctrl+A, Ctrl+C in Xi", false},
    {"Ctrl+X in Xi", true},
    {"close box", true},
    {"m_close", false},
    {"m_exit", true},
};

TEST_F(Window, DiscardingUnsavedRowsAsksAndEachAnswerDoesWhatItSays) {
    struct Answer {
        const char* what;
        MsgAnswer answer;
        std::optional<QString> save_path; // the save dialog's answer after Yes
        // Whether the discarding is carried out after this answer. A cancelled or failed save must
        // stop it just as Cancel does, since the rows are then still unsaved.
        bool goes_on;
    };
    const Answer answers[] = {
        {"Yes, saved", MsgAnswer::Yes, QStringLiteral("kept"), true},
        {"Yes, save cancelled", MsgAnswer::Yes, std::nullopt, false},
        {"Yes, save failed", MsgAnswer::Yes, QStringLiteral("no/such/folder/x"), false},
        {"No", MsgAnswer::No, {}, true},
        {"Cancel", MsgAnswer::Cancel, {}, false},
    };
    for (const Discard& d : discards) {
        for (const Answer& a : answers) {
            const std::string what = std::string(d.what) + ", " + a.what;
            // Drops calls and unused replies of the previous pass, such as the Ok that only a
            // failed save consumes. Assigning in place keeps the object at its address, so the
            // window still alive at this moment is not left with a dangling reference.
            dialogs = FakeDialogs{};
            open_window(QLocale(QLocale::English, QLocale::UnitedStates));
            add("5", "12", "7");
            // An unfinished entry beside the table: it gives Ctrl+A, Ctrl+C and Ctrl+X a text to
            // work on, and it must survive all outcomes.
            type("txt_xi", "3");
            dialogs.answers.push_back(a.answer);
            if (a.answer == MsgAnswer::Yes) {
                // A path makes the save dialog return that file and an empty optional makes it
                // return as cancelled. The outer optional keeps both branches of the conditional
                // the same type.
                dialogs.paths.push_back(a.save_path.has_value()
                                            ? std::optional(dir.filePath(*a.save_path))
                                            : std::nullopt);
                dialogs.answers.push_back(MsgAnswer::Ok); // the failed save's message
            }
            // Removes the file of an earlier pass, so that the existence check below speaks for
            // this pass alone.
            QFile::remove(dir.filePath("kept.dat"));

            discard(d.what);

            ASSERT_FALSE(dialogs.messages().isEmpty()) << what;
            const auto question_call = dialogs.messages().front();
            EXPECT_EQ(question_call.text, question) << what;
            EXPECT_EQ(question_call.title, QStringLiteral("Ошибка.")) << what;
            EXPECT_EQ(question_call.icon, MsgIcon::Exclamation) << what;
            EXPECT_EQ(question_call.buttons, MsgButtons::YesNoCancel) << what;
            EXPECT_EQ(dialogs.of(Kind::Save).size(), a.answer == MsgAnswer::Yes ? 1 : 0) << what;
            EXPECT_EQ(QFile::exists(dir.filePath("kept.dat")), a.what == std::string("Yes, saved"))
                << what;
            // Three outcomes: the window is hidden, the window stays with an empty table and the
            // bare caption, or nothing at all has changed. In the last case next_row is 2, as one
            // row is still there.
            if (a.goes_on && d.exits) {
                EXPECT_FALSE(w->isVisible()) << what;
            } else if (a.goes_on) {
                EXPECT_EQ(w->next_row, 1) << what;
                EXPECT_EQ(list("lst_num")->count(), 0) << what;
                EXPECT_EQ(w->windowTitle(), caption) << what;
            } else {
                EXPECT_TRUE(w->isVisible()) << what;
                EXPECT_EQ(w->next_row, 2) << what;
                EXPECT_EQ(texts("lst_xi"), QStringList({" 12"})) << what;
                EXPECT_EQ(label(), QStringLiteral("Всего записей:  1")) << what;
            }
            EXPECT_EQ(box("txt_xi")->text(), QStringLiteral("3")) << what;
            EXPECT_EQ(dialogs.unexpected, 0) << what;
        }
    }
}

TEST_F(Window, NothingIsAskedWhenNothingWouldBeLost) {
    const QString saved = dir.filePath("saved.dat");
    ASSERT_TRUE(write_file(saved, records(2)));
    struct Case {
        const char* what;
        // Runs after open_window in each pass. The lambdas reach the window through the fixture,
        // so they act on the new one and not on the one that existed when the array was built.
        std::function<void()> prepare;
        bool asks;
    };
    const Case cases[] = {
        {"empty table", [] {}, false},
        {"rows just saved",
         [&] {
             add("5", "12", "7");
             dialogs.paths.push_back(dir.filePath("s"));
             click("btn_save");
         },
         false},
        {"rows just opened",
         [&] {
             dialogs.paths.push_back(saved);
             get<QAction>("m_open")->trigger();
         },
         false},
        {"rows cleared",
         [&] {
             add("5", "12", "7");
             click("btn_clr");
         },
         false},
        {"a row added after the save",
         [&] {
             add("5", "12", "7");
             dialogs.paths.push_back(dir.filePath("s"));
             click("btn_save");
             add("1", "2");
         },
         true},
        {"a row added after the open",
         [&] {
             dialogs.paths.push_back(saved);
             get<QAction>("m_open")->trigger();
             add("1", "2");
         },
         true},
    };
    for (const Discard& d : discards) {
        for (const Case& c : cases) {
            const std::string what = std::string(d.what) + ", " + c.what;
            dialogs = FakeDialogs{};
            open_window(QLocale(QLocale::English, QLocale::UnitedStates));
            c.prepare();
            // Taken after the preparation, so only what the discarding itself asks is counted.
            const qsizetype before = dialogs.messages().size();
            // Queued for all cases; where no question comes it stays unused and goes with the
            // reset at the next pass. With No the discarding goes on, so the checks on the window
            // below are the same whether it asked or not.
            dialogs.answers.push_back(MsgAnswer::No);
            discard(d.what);
            EXPECT_EQ(dialogs.messages().size() - before, c.asks ? 1 : 0) << what;
            EXPECT_EQ(w->isVisible(), !d.exits) << what;
            if (!d.exits) {
                EXPECT_EQ(w->next_row, 1) << what;
            }
        }
    }
}

TEST_F(Window, EnterPressesTheFocusedButton) {
    type("txt_num", "5");
    type("txt_xi", "12");
    // Both the main Enter key and the one on the number pad. The first press adds the row and
    // empties the boxes, so the second finds nothing to add and one row remains.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        get<QPushButton>("btn_add")->setFocus();
        QTest::keyClick(get<QPushButton>("btn_add"), key);
    }
    EXPECT_EQ(texts("lst_num"), QStringList({" 5"}));
    get<QPushButton>("btn_calc_start")->setFocus();
    QTest::keyClick(get<QPushButton>("btn_calc_start"), Qt::Key_Return);
    EXPECT_EQ(dialogs.messages().size(), 1);
    get<QPushButton>("btn_clr")->setFocus();
    QTest::keyClick(get<QPushButton>("btn_clr"), Qt::Key_Return);
    EXPECT_TRUE(texts("lst_num").isEmpty());
}

// 3705, 3690 twips, or inside the screen where that does not fit; the form of 8190 x 5685 twips
// scrolls where the screen cannot hold it, with every button within reach and Tab bringing each
// control into view.
TEST_F(Window, WindowsOnTheScreen) {
    // 3705 / 15 = 247 and 3690 / 15 = 246, at 15 twips to a pixel.
    expect_on_screen(w.get(), QPoint(247, 246));
    expect_form_reachable(w.get(), QSize(twips(8190), twips(5685)));
    expect_tab_keeps_focus_in_view(w.get());
}

TEST_F(Window, TheAboutMessageOnF1) {
    key(box("txt_num"), Qt::Key_F1, Qt::NoModifier);
    const QString text =
        last_message(QStringLiteral("Об авторах"), MsgIcon::Information, MsgButtons::Ok);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Данная работа")));
}

// ---- The measurement file ----

TEST_F(Window, SaveAsWritesTheRecordsAndNamesTheFileInTheCaption) {
    add("5", "12", "7");
    add("3", "1", "1");
    add("10", "999", "999");
    dialogs.paths.push_back(dir.filePath("m"));
    click("btn_save");
    const auto saves = dialogs.of(Kind::Save);
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].request.filter, QStringLiteral("*.txt"));
    EXPECT_EQ(saves[0].request.folder, QCoreApplication::applicationDirPath());
    EXPECT_TRUE(saves[0].request.list_every_file); // the caption alone: every file is listed
    // One record a line: a 16-bit number and two 32-bit floats, low byte first. In the first, 0500
    // is 5, 00004041 is 12 and 0000E040 is 7. The spaces are for the reader; fromHex skips them.
    EXPECT_EQ(read_file(dir.filePath("m.dat")), QByteArray::fromHex("050000004041 0000E040"
                                                                    "03000000803F 0000803F"
                                                                    "0A0000C07944 00C07944"));
    EXPECT_EQ(w->windowTitle(), caption + QStringLiteral(" (m.dat)"));
    // The name was given as "m", and both the caption and file_name carry the ".dat" that was
    // added. A name with an ending of its own, such as n.txt below, is kept as it is.
    EXPECT_EQ(w->file_name, dir.filePath("m.dat"));

    // Ctrl+S asks for a name every time, offering the file of the last save.
    dialogs.paths.push_back(dir.filePath("n.txt"));
    key(box("txt_num"), Qt::Key_S);
    ASSERT_EQ(dialogs.of(Kind::Save).size(), 2);
    EXPECT_EQ(dialogs.of(Kind::Save)[1].request.name, dir.filePath("m.dat"));
    // Three records of 10 bytes. The second file gets the whole table again, though nothing has
    // changed since the first save.
    EXPECT_EQ(read_file(dir.filePath("n.txt")).size(), 30);
    EXPECT_EQ(w->windowTitle(), caption + QStringLiteral(" (n.txt)"));
    EXPECT_EQ(dialogs.messages().size(), 0);
}

TEST_F(Window, SavingAnEmptyTableWritesNothing) {
    dialogs.paths.push_back(dir.filePath("empty"));
    click("btn_save");
    EXPECT_FALSE(QFile::exists(dir.filePath("empty.dat")));
    // The command still runs to its end: with no file on disk the brackets in the caption stay
    // empty, while an existing file, as below, is named there and keeps its bytes.
    EXPECT_EQ(w->windowTitle(), caption + QStringLiteral(" ()"));

    ASSERT_TRUE(write_file(dir.filePath("old.dat"), records(3)));
    dialogs.paths.push_back(dir.filePath("old.dat"));
    click("btn_save");
    EXPECT_EQ(read_file(dir.filePath("old.dat")), records(3));
    EXPECT_EQ(w->windowTitle(), caption + QStringLiteral(" (old.dat)"));
}

TEST_F(Window, CancelledOrFailedSaveChangesNothing) {
    add("5", "12", "7");
    // No path has been queued, which the fake save dialog answers as a cancel.
    click("btn_save"); // cancelled
    EXPECT_EQ(w->windowTitle(), caption);
    const QString bad = dir.filePath("no/such/folder/m");
    dialogs.paths.push_back(bad);
    click("btn_save");
    const QString text =
        last_message(QStringLiteral("Ошибка"), MsgIcon::Exclamation, MsgButtons::Ok);
    // The message is built in lines: what failed, the full path with the added ".dat", then the
    // reason. The reason is left out of the comparison and printed on failure.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Не удалось записать файл\r\n") + bad + ".dat\r\n"))
        << text.toStdString();
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_EQ(list("lst_num")->count(), 1);
}

TEST_F(Window, OpenWithAnEmptyTableAsksNothingAndLoadsTheRows) {
    const QString path = dir.filePath("m.dat");
    // The first record is written out by hand: 5, 12 and 2. The second, records(1, 3), is {3, 0.5,
    // 7}, and its x is shown as " .5", without a zero before the point.
    ASSERT_TRUE(write_file(path, QByteArray::fromHex("05000000404100000040") + records(1, 3)));
    dialogs.paths.push_back(path);
    key(box("txt_xi"), Qt::Key_O);
    // Exactly one call, the file dialog itself: with an empty table no question about saving comes
    // before it.
    ASSERT_EQ(dialogs.calls.size(), 1);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Open);
    EXPECT_EQ(dialogs.calls[0].request.filter, QStringLiteral("*.txt"));
    EXPECT_EQ(dialogs.calls[0].request.folder, QCoreApplication::applicationDirPath());
    EXPECT_EQ(texts("lst_num"), QStringList({" 5", " 3"}));
    EXPECT_EQ(texts("lst_xi"), QStringList({" 12", " .5"}));
    EXPECT_EQ(texts("lst_yi"), QStringList({" 2", " 7"}));
    EXPECT_EQ(label(), QStringLiteral("Всего записей:  2"));
    EXPECT_EQ(w->windowTitle(), caption + QStringLiteral(" (m.dat)"));
    EXPECT_EQ(QApplication::focusWidget(), box("txt_num"));
}

// A file named on the command line goes through the Open command's own work.
TEST_F(Window, FileNamedAtStartOpensAsTheOpenCommandWould) {
    const QString path = dir.filePath("m.dat");
    ASSERT_TRUE(write_file(path, QByteArray::fromHex("05000000404100000040")));
    w->open_start_file(path);
    EXPECT_EQ(texts("lst_num"), QStringList({" 5"}));
    EXPECT_EQ(texts("lst_xi"), QStringList({" 12"}));
    EXPECT_EQ(label(), QStringLiteral("Всего записей:  1"));
    EXPECT_EQ(w->windowTitle(), caption + QStringLiteral(" (m.dat)"));
    EXPECT_TRUE(dialogs.calls.isEmpty());

    const QString missing = dir.filePath(QStringLiteral("missing/m.dat"));
    w->open_start_file(missing);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(QStringLiteral("Не удалось открыть файл")));
    // The failed open leaves the rows of the file opened before it in the table.
    EXPECT_EQ(texts("lst_num"), QStringList({" 5"}));
}

// Unlike the Open dialog's rule, a name typed on the command line that names no file creates
// nothing, not even through a dangling link: the open message with the system's reason, and the
// window as at start, its next Open dialog offering what it offers at start. A folder or a FIFO
// is refused as Open refuses it.
TEST_F(Window, AFileNamedAtStartThatCannotBeOpenedIsToldAndCreatesNothing) {
    // Opens and cancels the dialog once just to learn which name it offers at start; the loop
    // compares against this after each refused file.
    dialogs.paths.push_back(std::nullopt);
    get<QAction>("m_open")->trigger();
    ASSERT_EQ(dialogs.calls.size(), 1);
    const QString offered_at_start = dialogs.calls[0].request.name;

    const QList<UnopenablePath> cases = unopenable_paths(dir.path());
    const auto files = [this] {
        // QDir::System is needed for the listing to include a FIFO and a link that leads nowhere,
        // which entryList otherwise leaves out.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System).join(' ').toStdString();
    };
    const std::string files_before = files();
    for (const UnopenablePath& c : cases) {
        SCOPED_TRACE(c.what);
        open_window(QLocale(QLocale::English, QLocale::UnitedStates));
        dialogs.calls.clear();
        w->open_start_file(c.path);
        EXPECT_EQ(files(), files_before);
        expect_only_open_error(dialogs, c.path, c.reason);
        // An ASSERT that fails inside a helper returns from the helper only, so the test has to
        // stop by itself before it reads further calls.
        if (HasFatalFailure()) {
            return;
        }

        EXPECT_EQ(w->windowTitle(), caption);
        EXPECT_EQ(label(), QStringLiteral("Всего записей:"));
        EXPECT_EQ(w->next_row, 1);
        EXPECT_EQ(list("lst_num")->count(), 0);
        EXPECT_EQ(w->file_name, QString());
        dialogs.paths.push_back(std::nullopt);
        get<QAction>("m_open")->trigger();
        // Two calls since the clear: the error message and this Open dialog.
        ASSERT_EQ(dialogs.calls.size(), 2);
        EXPECT_EQ(dialogs.calls[1].kind, Kind::Open);
        EXPECT_EQ(dialogs.calls[1].request.name, offered_at_start);
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nowhere.dat"))));
}

TEST_F(Window, OpenTakesAtMostFiftyRowsAndStopsAtNumberZero) {
    QByteArray third_zero = records(6);
    // Bytes 20 and 21 are the number of the third record, at 10 bytes a record. Setting them to 0
    // ends the reading after two rows, even though three good records follow.
    third_zero.replace(20, 2, QByteArray(2, '\0'));
    struct Case {
        // Also the name of the file, which is why the caption check below can use it directly.
        const char* what;
        QByteArray bytes;
        int rows;
        const char* label;
    };
    const Case cases[] = {
        {"sixty", records(60), 50, "Всего записей:  50"},
        {"fifty", records(50), 50, "Всего записей:  50"},
        {"third number 0", third_zero, 2, "Всего записей:  2"},
        {"empty", {}, 0, "Всего записей:  0"},
        {"incomplete last", records(2) + QByteArray(7, '\1'), 2, "Всего записей:  2"},
    };
    for (const Case& c : cases) {
        // Empties the table so that Open has nothing to ask about. Rows that were just opened
        // count as saved, so closing them asks nothing either.
        get<QAction>("m_close")->trigger();
        const QString path = dir.filePath(QString::fromLatin1(c.what));
        ASSERT_TRUE(write_file(path, c.bytes));
        dialogs.paths.push_back(path);
        get<QAction>("m_open")->trigger();
        EXPECT_EQ(list("lst_num")->count(), c.rows) << c.what;
        EXPECT_EQ(w->next_row, c.rows + 1) << c.what;
        EXPECT_EQ(label(), QString::fromUtf8(c.label)) << c.what;
        EXPECT_EQ(w->windowTitle(), caption + " (" + c.what + ")");
    }
    // After fifty rows a further add is refused.
    get<QAction>("m_close")->trigger();
    dialogs.paths.push_back(dir.filePath("sixty"));
    get<QAction>("m_open")->trigger();
    add("1", "1");
    EXPECT_EQ(list("lst_num")->count(), 50);
    EXPECT_EQ(dialogs.messages().size(), 0);
}

TEST_F(Window, OpenAsksWhenTheTableHoldsRowsAndYesSavesThemFirst) {
    add("5", "12", "7");
    const QString other = dir.filePath("other.dat");
    ASSERT_TRUE(write_file(other, records(3)));
    dialogs.answers.push_back(MsgAnswer::Yes);
    // The two paths are taken in the order in which the dialogs appear: the first for the save
    // that Yes starts, the second for the file to open.
    dialogs.paths.push_back(dir.filePath("kept"));
    dialogs.paths.push_back(other);
    get<QAction>("m_open")->trigger();

    ASSERT_EQ(dialogs.calls.size(), 3);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Message);
    EXPECT_EQ(dialogs.calls[0].text, question);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("Ошибка."));
    EXPECT_EQ(dialogs.calls[0].icon, MsgIcon::Exclamation);
    // No Cancel button here; the user who answers No can still back out by cancelling the file
    // dialog that follows.
    EXPECT_EQ(dialogs.calls[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs.calls[1].kind, Kind::Save);
    EXPECT_EQ(dialogs.calls[2].kind, Kind::Open);
    // The dialog offers the file just written, so the save has updated the remembered name before
    // Open asks for its own.
    EXPECT_EQ(dialogs.calls[2].request.name, dir.filePath("kept.dat"));
    EXPECT_EQ(read_file(dir.filePath("kept.dat")), QByteArray::fromHex("05000000404100 00E040"));
    EXPECT_EQ(texts("lst_num"), QStringList({" 1", " 2", " 3"}));
    EXPECT_EQ(w->windowTitle(), caption + QStringLiteral(" (other.dat)"));
    EXPECT_EQ(dialogs.unexpected, 0);
}

TEST_F(Window, OpenAfterNoReplacesTheRowsWithoutSaving) {
    add("5", "12", "7");
    const QString other = dir.filePath("other.dat");
    ASSERT_TRUE(write_file(other, records(2)));
    dialogs.answers.push_back(MsgAnswer::No);
    dialogs.paths.push_back(other);
    get<QAction>("m_open")->trigger();
    EXPECT_EQ(dialogs.of(Kind::Save).size(), 0);
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(texts("lst_num"), QStringList({" 1", " 2"}));
    // The second record of records(2): number 2, x = 1 + 0.5, y = 7.
    EXPECT_EQ(w->meas_table[1], (meas_row{2, 1.5f, 7}));
    EXPECT_EQ(w->meas_table[2], meas_row{}); // the old row behind the file's rows is gone
    EXPECT_EQ(label(), QStringLiteral("Всего записей:  2"));
}

TEST_F(Window, OpenNeverLosesRowsTheUserDidNotAgreeToLose) {
    add("5", "12", "7");
    add("3", "1");
    const QStringList before = texts("lst_xi");
    struct Case {
        const char* what;
        MsgAnswer answer;
        std::deque<std::optional<QString>> paths;
        // A cancelled dialog is one call; a failure is two, the dialog and the error message after
        // it. The question itself adds one more in the check.
        int dialogs_after_question;
    };
    const QString bad_folder = dir.filePath("no/such/folder/x");
    const Case cases[] = {
        {"Yes, save cancelled", MsgAnswer::Yes, {std::nullopt}, 1},
        {"Yes, save failed", MsgAnswer::Yes, {bad_folder}, 2},
        {"No, open cancelled", MsgAnswer::No, {std::nullopt}, 1},
        {"No, open failed", MsgAnswer::No, {bad_folder}, 2},
    };
    for (const Case& c : cases) {
        dialogs.calls.clear();
        // Both queues are replaced, not extended, so an Ok left unused by a cancelled case cannot
        // answer the next question.
        dialogs.answers = {c.answer, MsgAnswer::Ok};
        dialogs.paths = c.paths;
        get<QAction>("m_open")->trigger();
        EXPECT_EQ(dialogs.calls.size(), 1 + c.dialogs_after_question) << c.what;
        EXPECT_EQ(texts("lst_xi"), before) << c.what;
        EXPECT_EQ(w->next_row, 3) << c.what;
        EXPECT_EQ(label(), QStringLiteral("Всего записей:  2")) << c.what;
        EXPECT_EQ(w->windowTitle(), caption) << c.what;
        EXPECT_EQ(dialogs.unexpected, 0) << c.what;
    }
    // The failures named the file.
    const QString text =
        last_message(QStringLiteral("Ошибка"), MsgIcon::Exclamation, MsgButtons::Ok);
    // The last case is the failed open, so that is the message read here. The path stands as
    // typed, without the ".dat" that a save adds.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Не удалось открыть файл\r\n") + bad_folder))
        << text.toStdString();
}

TEST_F(Window, OpenOfAMissingNameCreatesAnEmptyFile) {
    const QString path = dir.filePath("new.dat");
    dialogs.paths.push_back(path);
    get<QAction>("m_open")->trigger();
    // Unlike a file named at start, a missing name given to the Open dialog creates the file and
    // opens it with no rows.
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(label(), QStringLiteral("Всего записей:  0"));
    EXPECT_EQ(w->windowTitle(), caption + QStringLiteral(" (new.dat)"));
}

} // namespace
