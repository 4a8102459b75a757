// SPDX-License-Identifier: GPL-3.0-or-later
// The product list file through the real window: «Файл» › «Открыть список товаров…» and
// «Сохранить список товаров…», and the question before typed products are lost.
#include "main_window.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/file_fault_table.h"
#include "ui/testing/file_faults.h"
#include "ui/testing/qt_print.h"
#include "ui/testing/type_text.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

using Kind = FakeDialogs::Kind;

// The file form the tests hold the window to, byte for byte: a UTF-8 byte order mark, four names
// parted by semicolons, and CR LF.
const QByteArray heading_line = "\xEF\xBB\xBFНазвание;Количество;Цена;Плановая дата\r\n";
// The closing tests compare the box's whole text with this, so the CR LF between its two sentences
// counts as well.
const QString question = QStringLiteral("Список товаров не сохранён.\r\nСохранить его?");

// The date function answers 21 December 2024 on every call, so the window does not take today's
// date from the machine's clock. The caller owns the window; d stays the caller's and has to
// outlive it.
std::unique_ptr<MW> start(FakeDialogs& d) {
    auto window = std::make_unique<MW>(d, [] { return QDate(2024, 12, 21); });
    window->show();
    return window;
}

// Both the object name and the type T have to match. A miss is recorded with the name and null is
// returned: ASSERT_NE cannot stand here, since it needs a function that returns nothing.
template <typename T> T* child(MW& window, const char* name) {
    T* c = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Pastes the four texts into the entry boxes and presses the add button.
void add(MW& window, const QString& name, const QString& col, const QString& price,
         const QString& date) {
    // Only the first element spells out std::pair; the list's type is deduced from it, which lets
    // the other three be plain braces.
    for (const auto& [box, text] : {std::pair{"txt_name", name},
                                    {"txt_col", col},
                                    {"txt_price", price},
                                    {"txt_pdate", date}}) {
        QLineEdit* b = child<QLineEdit>(window, box);
        b->setFocus();
        // Selecting everything lets the paste take the place of text still in the box from an
        // earlier product.
        b->selectAll();
        paste_text(b, text);
    }
    QTest::mouseClick(child<QPushButton>(window, "btn_add"), Qt::LeftButton);
}

// The four add lists row by row.
QList<QStringList> rows(MW& window) {
    QList<QStringList> out;
    const char* lists[] = {"lst_name_add", "lst_col_add", "lst_price_add", "lst_date_add"};
    // The name list alone gives the number of rows. The other three must be as long, because
    // item(i) returns null past the end of a list.
    const int count = child<QListWidget>(window, lists[0])->count();
    // Counting starts at row 0, the column headings, so product n stands at index n of the result:
    // the first product is r[1], not r[0].
    for (int i = 0; i < count; ++i) {
        QStringList row;
        for (const char* l : lists) {
            row.append(child<QListWidget>(window, l)->item(i)->text());
        }
        out.append(row);
    }
    return out;
}

// The list commands with one product typed: a failure keeps the products.
class ProductListCommand : public FileCommand {
public:
    void set_up() override {
        w = start(dialogs);
        // One product is typed and not saved. ProductListSave depends on that when it expects
        // closing to ask.
        add(*w, QStringLiteral("Стол"), "1", "2", "012005");
        // Taken after the add, so the copy holds the headings and the one product that
        // expect_unchanged looks for.
        before = rows(*w);
    }
    void expect_unchanged() override { EXPECT_EQ(rows(*w), before); }
    QString file_name() const override { return QStringLiteral("l.csv"); }

    std::unique_ptr<MW> w;
    QList<QStringList> before;
};

// «Открыть список товаров…»: nothing is added from a file that cannot be opened.
class ProductListOpen : public ProductListCommand {
public:
    void run(const QString& path) override {
        // The path is queued before the trigger, because the command asks for it while trigger()
        // is still running.
        dialogs.paths.push_back(path);
        child<QAction>(*w, "m_open_list")->trigger();
    }
};

// «Сохранить список товаров…»: after a failure the products are still unsaved.
class ProductListSave : public ProductListCommand {
public:
    void run(const QString& path) override {
        dialogs.paths.push_back(path);
        child<QAction>(*w, "m_save_list")->trigger();
    }
    void expect_unchanged() override {
        ProductListCommand::expect_unchanged();
        // Closing asks, and Отмена keeps the window open; the question is not this command's.
        const QList<FakeDialogs::Call> calls = dialogs.calls;
        // Отмена keeps the window usable for later checks. If a failed save had marked the
        // products as saved, close() would ask nothing and return true, and the next line would
        // report it.
        dialogs.answers.push_back(MsgAnswer::Cancel);
        EXPECT_FALSE(w->close()) << "the products are not saved";
        dialogs.calls = calls;
    }
    QByteArray earlier_file() const override { return heading_line; }
    // The heading takes 77 bytes in UTF-8. Twenty are enough for the mark, «Название» and one
    // semicolon: 3 + 16 + 1.
    rlim_t full_disk_bytes() const override { return 20; } // not even the heading
};

FILE_FAULT_TABLE(ProductListOpen, open_faults(), ProductListOpen);
FILE_FAULT_TABLE(ProductListSave, save_faults(), ProductListSave);

class ProductListWindow : public ::testing::Test {
protected:
    void SetUp() override { w = start(dialogs); }

    // This member hides the free function of the same name, hence the :: in its body; without it
    // the call with five arguments would find only this one and not compile.
    void add(const QString& name, const QString& col, const QString& price, const QString& date) {
        ::add(*w, name, col, price, date);
    }
    void open(const QString& path) {
        dialogs.paths.push_back(path);
        child<QAction>(*w, "m_open_list")->trigger();
    }
    void save(const QString& path) {
        dialogs.paths.push_back(path);
        child<QAction>(*w, "m_save_list")->trigger();
    }
    // The names are Cyrillic literals, so they are read as UTF-8. The directory is removed
    // together with the fixture, and the files with it.
    QString file(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // Declared before w, so it is destroyed after the window that was built on it.
    FakeDialogs dialogs;
    std::unique_ptr<MW> w;
    QTemporaryDir dir;
};

TEST_F(ProductListWindow, TheFileMenuStandsBeforeAnalysisAndAbout) {
    QStringList titles;
    for (QAction* a : child<QMenuBar>(*w, "menubar")->actions()) {
        titles.append(a->text());
    }
    // The ampersands are part of the text and mark the access keys, so this pins the keys as well
    // as the order of the menus.
    EXPECT_EQ(titles, QStringList({"&Файл", "А&нализ", "A&bout"}));
    const auto* open_item = child<QAction>(*w, "m_open_list");
    EXPECT_EQ(open_item->text(), QStringLiteral("Открыть список товаров…"));
    EXPECT_EQ(open_item->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    const auto* save_item = child<QAction>(*w, "m_save_list");
    EXPECT_EQ(save_item->text(), QStringLiteral("Сохранить список товаров…"));
    EXPECT_EQ(save_item->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
}

TEST_F(ProductListWindow, CtrlSInAnEntryBoxSavesTheListWithCsvAdded) {
    add(QStringLiteral("Стол письменный"), "10", "1500", "032004");
    add(QStringLiteral("Полка"), "12", "3", "0105");
    // The dialog's answer has no extension; the file is looked for below as товары.csv.
    dialogs.paths.push_back(file("товары"));
    w->activateWindow();
    // Qt matches a window's shortcut only while that window is active, so the key press has to
    // wait for the activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(child<QLineEdit>(*w, "txt_name"), Qt::Key_S, Qt::ControlModifier);
    const auto saves = dialogs.of(Kind::Save);
    // Stops the test here on a wrong count, because saves[0] would otherwise read from an empty
    // list.
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].request.name, QStringLiteral("Список товаров.csv"));
    EXPECT_EQ(saves[0].request.filter, QStringLiteral("Списки товаров (*.csv)"));
    // The second date was typed with four characters and is written with six: «0105» and two
    // blanks.
    EXPECT_EQ(read_file(file("товары.csv")),
              heading_line + QByteArray("Стол письменный;10;1500;032004\r\n"
                                        "Полка;12;3;0105  \r\n"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // The next save starts from the file just written.
    save(file("товары.csv"));
    EXPECT_EQ(dialogs.of(Kind::Save).back().request.name, file("товары.csv"));
}

TEST_F(ProductListWindow, TheNameTheRuleMadeIsAskedAboutBeforeItIsReplaced) {
    // The dialog will answer «старый», a name with no file, so a dialog would have nothing to warn
    // about. Only the finished name старый.csv meets an existing file, and the question has to
    // come after the suffix is added.
    ASSERT_TRUE(write_file(file("старый.csv"), "прежнее"));
    add(QStringLiteral("Стол"), "1", "2", "012005");
    dialogs.answers.push_back(MsgAnswer::No);
    save(file("старый"));
    ASSERT_EQ(dialogs.messages().size(), 1);
    expect_replace_question(dialogs.messages()[0], QStringLiteral("старый.csv"));
    EXPECT_EQ(read_file(file("старый.csv")), QByteArray("прежнее"));
}

// Each line of the file goes through the boxes' own filters: the window holds exactly what
// pasting the same texts into the boxes gives, and the lines the add refuses are named.
TEST_F(ProductListWindow, OpenAddsWhatTypingTheFieldsAddsAndNamesTheRefusedLines) {
    struct Line {
        const char* name;
        const char* col;
        const char* price;
        const char* date;
    };
    // Entries 1, 2, 3 and 7 are added and 4 to 6 refused. Close pairs show where the line runs:
    // quantity «1a5» ends in a digit and passes, «12a» does not; three blanks count as a name, an
    // empty text does not.
    const Line lines[] = {
        {"Стол письменный", "10", "1500", "032004"},
        {"Стул", "1a5", "2", "112005"},
        {"Полка", "12", "1e3", "0105"},
        {"", "1", "2", "012005"},
        {"Шкаф", "12a", "2", "012005"},
        {"Табурет", "3", "abc", "012005"},
        {"   ", "7", "&H10", "1 2345"},
    };
    // This heading has no byte order mark and ends in a bare LF, unlike heading_line, so the test
    // also shows that such a file is accepted.
    QByteArray bytes = "Название;Количество;Цена;Плановая дата\n";
    for (const Line& l : lines) {
        // Joining with semicolons is enough here, since none of the fields holds a semicolon or a
        // quote.
        bytes += QByteArray(l.name) + ';' + l.col + ';' + l.price + ';' + l.date + '\n';
    }
    ASSERT_TRUE(write_file(file("список.csv"), bytes));
    open(file("список.csv"));

    // The second window gets dialogs of its own, so messages about the products it refuses stay
    // out of the counts taken from the fixture's dialogs.
    FakeDialogs typing_dialogs;
    const std::unique_ptr<MW> typed = start(typing_dialogs);
    for (const Line& l : lines) {
        ::add(*typed, QString::fromUtf8(l.name), QString::fromUtf8(l.col),
              QString::fromUtf8(l.price), QString::fromUtf8(l.date));
    }
    EXPECT_EQ(rows(*w), rows(*typed));
    EXPECT_EQ(w->tbl_add, typed->tbl_add);
    // xmax is one more than the number of products: four were added, which gives 5.
    EXPECT_EQ(w->xmax, 5);

    const auto opens = dialogs.of(Kind::Open);
    ASSERT_EQ(opens.size(), 1);
    EXPECT_EQ(opens[0].request.filter, QStringLiteral("Списки товаров (*.csv)"));
    ASSERT_EQ(dialogs.messages().size(), 1);
    const FakeDialogs::Call m = dialogs.messages()[0];
    EXPECT_EQ(m.text, QStringLiteral("Из файла список.csv в список добавлено товаров: 4.\r\n"
                                     "Не добавлены:\r\n"
                                     "строка 5: нет названия\r\n"
                                     "строка 6: количество не оканчивается цифрой\r\n"
                                     "строка 7: цена равна 0 или не число"));
    EXPECT_EQ(m.title, QStringLiteral("Предупреждение"));
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
}

TEST_F(ProductListWindow, OpenAppendsToTheProductsTypedUpToFifty) {
    add(QStringLiteral("Набранный"), "1", "2", "012005");
    QByteArray bytes = heading_line;
    for (int i = 1; i <= 50; ++i) {
        bytes += QStringLiteral("Товар %1;1;2;012005\r\n").arg(i).toUtf8();
    }
    ASSERT_TRUE(write_file(file("полный.csv"), bytes));
    open(file("полный.csv"));
    EXPECT_EQ(w->xmax, 51);
    const QList<QStringList> r = rows(*w);
    EXPECT_EQ(r[1][0], QStringLiteral("Набранный"));
    EXPECT_EQ(r[2][0], QStringLiteral("Товар 1"));
    EXPECT_EQ(r[50][0], QStringLiteral("Товар 49"));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("Из файла полный.csv в список добавлено товаров: 49.\r\n"
                             "Не добавлены:\r\n"
                             "строка 51: список уже полон: 50 товаров"));
    // The typed product is in no file yet: closing still asks.
    dialogs.answers.push_back(MsgAnswer::Cancel);
    EXPECT_FALSE(w->close());
    EXPECT_EQ(dialogs.messages().back().text, question);
}

TEST_F(ProductListWindow, ASavedListOpensToTheSameListsAndSavesToTheSameBytes) {
    // Each product carries something a round trip could lose: leading blanks and the largest
    // 16-bit quantity, a name of blanks with a negative quantity and a short date, a semicolon and
    // quotes inside a name, a price with an exponent or a fraction.
    add(QStringLiteral("  Стол с отступом"), "32767", "999999", "032004");
    add(QStringLiteral("   "), "-5", "1", "0105");
    add(QStringLiteral("Шкаф; \"Дуб\""), "3", "12e7", "122004");
    add(QStringLiteral("Полка"), "1", "0.5", "052005");
    save(file("a.csv"));
    FakeDialogs other_dialogs;
    const std::unique_ptr<MW> other = start(other_dialogs);
    other_dialogs.paths.push_back(file("a.csv"));
    child<QAction>(*other, "m_open_list")->trigger();
    EXPECT_EQ(rows(*other), rows(*w));
    EXPECT_EQ(other->tbl_add, w->tbl_add);
    EXPECT_TRUE(other_dialogs.messages().isEmpty());
    other_dialogs.paths.push_back(file("b.csv"));
    child<QAction>(*other, "m_save_list")->trigger();
    // Equal lists alone would not show a change in quoting or padding, so the reopened list is
    // written again and the bytes compared.
    EXPECT_EQ(read_file(file("b.csv")), read_file(file("a.csv")));
}

TEST_F(ProductListWindow, AFileThatCannotBeOpenedOrIsNoListChangesNothing) {
    add(QStringLiteral("Стол"), "1", "2", "012005");
    const QList<QStringList> before = rows(*w);
    struct Case {
        const char* what;
        QString path;
        const char* head;
        QString reason; // empty: the system's reason, not checked
    };
    // A folder whose name ends in .csv: the name alone looks like a list, and only opening it can
    // fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir("папка.csv"));
    ASSERT_TRUE(write_file(file("справка.txt"), "Справка о нереализованной продукции.\r\n"));
    // The correct heading makes size the only ground for refusal, and its own bytes carry the file
    // past 1 MiB.
    ASSERT_TRUE(write_file(file("большой.csv"), heading_line + QByteArray(1024 * 1024, ';')));
    const Case cases[] = {
        {"missing", file("нет.csv"), "Не удалось открыть файл", {}},
        {"folder", file("папка.csv"), "Не удалось открыть файл", {}},
        {"no list", file("справка.txt"), "Не удалось прочитать файл",
         QStringLiteral("первая строка не «Название;Количество;Цена;Плановая дата»: "
                        "это не список товаров")},
        {"too big", file("большой.csv"), "Не удалось прочитать файл",
         QStringLiteral("файл больше 1 МиБ: это не список товаров")},
    };
    // The window and its one product are kept through all the cases, so damage done by any of them
    // shows in the comparison with before.
    for (const Case& c : cases) {
        open(c.path);
        expect_file_error(dialogs, QString::fromUtf8(c.head), c.path);
        if (!c.reason.isEmpty()) {
            EXPECT_EQ(last_reason(dialogs), c.reason) << c.what;
        }
        EXPECT_EQ(rows(*w), before) << c.what;
    }
    EXPECT_FALSE(QFileInfo::exists(file("нет.csv"))); // a missing file is not created
}

// The close box with products typed since the last save: Да saves first, Нет closes, Отмена and
// a cancelled or failed save keep the window open.
TEST_F(ProductListWindow, ClosingWithProductsNotSavedAsks) {
    add(QStringLiteral("Стол"), "1", "2", "012005");
    struct Step {
        const char* what;
        MsgAnswer answer;
        // No value stands for a save dialog that was cancelled.
        std::optional<QString> save_path; // what the save dialog answers after Да
        bool closes;
    };
    // The order matters: only the last step may close the window, and each step before it must
    // leave the same product unsaved for the next. The failing save points into a folder «нет»
    // that was never made.
    const Step steps[] = {
        {"Отмена", MsgAnswer::Cancel, std::nullopt, false},
        {"Да, save cancelled", MsgAnswer::Yes, std::nullopt, false},
        {"Да, save failed", MsgAnswer::Yes, file("нет/список.csv"), false},
        {"Да", MsgAnswer::Yes, file("список"), true},
    };
    for (const Step& s : steps) {
        // Cleared so that front() below is this step's question and not an earlier one.
        dialogs.calls.clear();
        dialogs.answers.push_back(s.answer);
        if (s.answer == MsgAnswer::Yes) {
            dialogs.paths.push_back(s.save_path);
            dialogs.answers.push_back(MsgAnswer::Ok); // the write message of a failed save
        }
        EXPECT_EQ(w->close(), s.closes) << s.what;
        // Ok is queued for every Да, but only the failed save uses it. A leftover would answer the
        // next step's closing question.
        dialogs.answers.clear();
        EXPECT_EQ(w->isVisible(), !s.closes) << s.what;
        const FakeDialogs::Call m = dialogs.messages().front();
        EXPECT_EQ(m.text, question) << s.what;
        EXPECT_EQ(m.title, QStringLiteral("Предупреждение")) << s.what;
        EXPECT_EQ(m.icon, MsgIcon::Exclamation) << s.what;
        EXPECT_EQ(m.buttons, MsgButtons::YesNoCancel) << s.what;
    }
    EXPECT_EQ(read_file(file("список.csv")), heading_line + QByteArray("Стол;1;2;012005\r\n"));
    EXPECT_EQ(dialogs.messages().size(), 1); // the last save succeeded: no write message
    EXPECT_EQ(dialogs.unexpected, 0);
}

TEST_F(ProductListWindow, NoClosesWithoutSaving) {
    add(QStringLiteral("Стол"), "1", "2", "012005");
    dialogs.answers.push_back(MsgAnswer::No);
    EXPECT_TRUE(w->close());
    // Нет must not lead to the save dialog at all; no path was queued for one.
    EXPECT_TRUE(dialogs.of(Kind::Save).isEmpty());
}

TEST_F(ProductListWindow, NothingIsAskedWhenNothingTypedWouldBeLost) {
    struct Case {
        const char* what;
        std::function<void()> before;
    };
    const Case cases[] = {
        {"empty", [] {}},
        {"saved",
         [this] {
             add(QStringLiteral("Стол"), "1", "2", "012005");
             save(file("s.csv"));
         }},
        {"opened",
         [this] {
             // A failed ASSERT leaves only this lambda. The failure is recorded, and the loop
             // still goes on to close the window.
             ASSERT_TRUE(write_file(file("o.csv"), heading_line + "Стол;1;2;012005\r\n"));
             open(file("o.csv"));
             // One product gives 2. Without this check a file that was not taken would pass as
             // just another empty window.
             ASSERT_EQ(w->xmax, 2);
         }},
        {"cleared",
         [this] {
             add(QStringLiteral("Стол"), "1", "2", "012005");
             QTest::mouseClick(child<QPushButton>(*w, "btn_clear"), Qt::LeftButton);
         }},
    };
    for (const Case& c : cases) {
        dialogs.calls.clear();
        // The previous case closed its window, so each case gets a new one. It is built before the
        // assignment destroys the old.
        w = start(dialogs);
        c.before();
        // Forgets the dialogs of the preparation, such as the save dialog, so that only what
        // closing shows is counted.
        dialogs.calls.clear();
        EXPECT_TRUE(w->close()) << c.what;
        EXPECT_TRUE(dialogs.calls.isEmpty()) << c.what;
    }
}

} // namespace
