// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpers.h"
#include "main_window.h"
#include "record_file.h"
#include "register_editor.h"
#include "result_window.h"
#include "ui/form_kit/click_list.h"
#include "ui/form_kit/fit_label.h"
#include "ui/form_kit/shape.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/file_faults.h"
#include "ui/testing/keyboard.h"
#include "ui/testing/placement_check.h"
#include "ui/testing/rows_in_line.h"
#include "ui/twips.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <ostream>
#include <string>

#include <sys/stat.h>

namespace {

// Drives the main window through its own menus, buttons and lists, and compares what it shows with
// registers built by hand. A test writes raw records to a temporary file, queues the path as the
// dialog's answer and triggers Open, so the path must be queued before the command. From there it
// clicks or types on the code list, which sets `sel` and the highlighted rows, and runs the count,
// whose text is read from the result window. `sel` is a row position, so it outlives a sort and
// then points at whatever record has moved there.
const QString heading = QStringLiteral("По заданному коду выбытия выбыло:");
// The heading of a result window created with a total of 0 or before any count. It stays at the
// top when later counts append to that window.
const QString not_chosen = QStringLiteral("...Значение не выбрано...");

// The four lines a count appends for a total shown as `total`.
QString block(const QString& total) {
    // `total` brings its own sign place, a space for zero and above, so block(" 9") puts seven
    // spaces before the digit.
    return QStringLiteral("\n\n      ") + total + QStringLiteral("\n\n      человек(а).");
}

// Gives each test a new active main window without a register, an empty folder for its files and
// dialogs that answer from a queue.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MW>(dialogs);
        window->show();
        window->activateWindow();
        // Shortcuts and focus work only in the active window, so a test that sends keys cannot
        // start before this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override {
        // The window is destroyed here and the events still waiting are handled, so nothing from
        // this test reaches the window of the next one.
        window.reset();
        QApplication::processEvents();
    }

    // Looks a control up by type and object name. A missing one is reported by name and comes back
    // as null, without stopping the test.
    template <class T> T* child(const char* name) const {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        if (w == nullptr) {
            ADD_FAILURE() << "no control " << name;
        }
        return w;
    }
    QAction* action(const char* name) const { return child<QAction>(name); }
    QListWidget* list(const char* name) const { return child<QListWidget>(name); }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }

    // The counter gives each call a file of its own, r1.dat and then r2.dat, so a test can hold
    // several registers at once.
    QString register_file(const QByteArray& contents) {
        const QString path = dir.filePath(QStringLiteral("r%1.dat").arg(++files));
        EXPECT_TRUE(write_file(path, contents)) << qPrintable(path);
        return path;
    }
    // Goes through the Open command as a user would. Open is disabled while a register is open,
    // and a disabled action ignores trigger(), so a test must close the register before opening
    // another.
    void open(const QString& path) {
        dialogs.paths.push_back(path);
        action("fl002")->trigger();
    }
    // Each row is cipher, code and number of persons, in the order the record stores them.
    void open_rows(const QList<std::tuple<QString, QString, std::int16_t>>& rows) {
        QByteArray bytes;
        for (const auto& [shif, code, col] : rows) {
            bytes += raw_record(shif, code, col);
        }
        open(register_file(bytes));
    }

    FakeDialogs dialogs;
    std::unique_ptr<MW> window;
    // Destroyed before `window` is, but TearDown has already emptied that pointer, so no window is
    // left when the folder and its files are removed.
    QTemporaryDir dir;
    int files = 0;
};

TEST_F(MainWindow, StartsWithoutARegister) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Работа с кодами выбытия."));
    EXPECT_EQ(window->objectName(), QStringLiteral("MW"));
    EXPECT_FALSE(window->windowIcon().isNull());
    // Equal minimum and maximum sizes keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The start text can be any of these five, so the test checks that it is one of them rather
    // than which.
    const QStringList greetings = {
        QStringLiteral("Добро пожаловать !!!"),
        QStringLiteral("Доброго Вам времени суток ."),
        QStringLiteral("Со мной ваша жизнь станет легче."),
        QStringLiteral("Не забудьте выключить компьютер."),
        QStringLiteral("Вы не пожалеете о времени, потраченном на моё освоение."),
    };
    EXPECT_TRUE(greetings.contains(window->status_text())) << window->status_text().toStdString();
    EXPECT_TRUE(action("fl002")->isEnabled());
    EXPECT_FALSE(action("fl003")->isEnabled());
    // Results can be shown before anything is counted, so this command is enabled from the start.
    EXPECT_TRUE(action("fl005")->isEnabled());
    EXPECT_FALSE(button("btn_Calc")->isEnabled());
    // Sorting needs no picked row and stays enabled even with no rows to sort, unlike the count
    // above.
    EXPECT_TRUE(button("btn_SortU")->isEnabled());
    EXPECT_TRUE(button("btn_SortL")->isEnabled());
    // -1 means that no row has been picked yet. It differs from 0, which is the first row and also
    // the value found after Close.
    EXPECT_EQ(window->sel, -1);
    EXPECT_EQ(window->imax, 0);
    // The cipher and count lists are for display, so the code list is the one that takes clicks
    // and keys.
    EXPECT_FALSE(list("shif_list")->isEnabled());
    EXPECT_FALSE(list("col_list")->isEnabled());
    // Extended selection lets all rows of one code be highlighted together and gives Ctrl and
    // Shift their usual effect.
    EXPECT_EQ(list("code_list")->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(list("code_list")->accessibleName(), QStringLiteral("Код выбытия"));
    EXPECT_EQ(list("shif_list")->accessibleName(), QStringLiteral("Шифр предприятия"));
    EXPECT_EQ(list("col_list")->accessibleName(), QStringLiteral("Кол-во выбывших"));
}

// The status bar has no font of its own: its panels use the window's bold font, and the
// longest greeting is drawn whole in panel 1 beside the clock, a little smaller where needed.
TEST_F(MainWindow, StatusPanelsUseTheWindowFont) {
    auto* panel = child<FitLabel>("stb_panel1");
    auto* clock = child<QLabel>("stb_clock");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(window->font().bold());
    EXPECT_EQ(panel->font().toString(), window->font().toString());
    EXPECT_EQ(clock->font().toString(), window->font().toString());

    const QString longest =
        QStringLiteral("Вы не пожалеете о времени, потраченном на моё освоение.");
    // The label keeps its own font and shrinks a separate drawn font when the text is too wide, so
    // the checks below measure drawn_font() and not font().
    panel->setText(longest);
    EXPECT_TRUE(panel->drawn_font().bold());
    EXPECT_LE(QFontMetrics(panel->drawn_font()).horizontalAdvance(longest),
              panel->contentsRect().width());
    // A text that fits keeps the window's font as it is.
    panel->setText(QStringLiteral("Выполните необходимые Вам действия."));
    EXPECT_EQ(panel->drawn_font().toString(), window->font().toString());
}

// The two entries missing from the table, fl004 and fl006, are separators and are checked at the
// end.
TEST_F(MainWindow, MenuCaptionsAndShortcuts) {
    const struct {
        const char* name;
        const char* text;
        const char* keys;
    } items[] = {
        {"fl001", "Создать базу к.в.", "Ctrl+N"},
        {"fl002", "Открыть базу к.в.", "Ctrl+O"},
        {"fl003", "Закрыть базу к.в.", "Ctrl+Z"},
        {"fl005", "Показать результаты", ""},
        {"fl007", "Выход", "Ctrl+X"},
        {"ab001", "Про авторов", "F1"},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(action(item.name)->text(), QString::fromUtf8(item.text));
        // An empty string makes an empty key sequence, so the row for fl005 checks that the
        // command has no shortcut.
        EXPECT_EQ(action(item.name)->shortcut(), QKeySequence(QString::fromLatin1(item.keys)));
    }
    // The captions «File» and «About», each with its first letter underlined.
    EXPECT_EQ(child<QMenu>("fl01")->title(), QStringLiteral("&File"));
    EXPECT_EQ(child<QMenu>("ab01")->title(), QStringLiteral("&About"));
    EXPECT_TRUE(action("fl004")->isSeparator());
    EXPECT_TRUE(action("fl006")->isSeparator());
}

TEST_F(MainWindow, OpenShowsTheRowsAndSwapsTheMenus) {
    open_rows(
        {{"A1", "7", 3}, {"Завод", "12", -5}, {"B", "abc", 1}, {"C", "1", 2}, {"D", "2", 32767}});
    ASSERT_EQ(dialogs.of(FakeDialogs::Kind::Open).size(), 1);
    const FileRequest request = dialogs.of(FakeDialogs::Kind::Open).front().request;
    // The request carries no title or filter of its own.
    EXPECT_TRUE(request.title.isEmpty());
    EXPECT_TRUE(request.filter.isEmpty());
    EXPECT_EQ(window->imax, 5);
    // Ciphers are shown with their padding, 20 characters in all: "A1" with 18 spaces and the
    // five-letter word with 15. Codes are padded to 4 in the same way.
    EXPECT_EQ(
        texts(list("shif_list")),
        QStringList({"A1" + QString(18, ' '), QStringLiteral("Завод") + QString(15, ' '),
                     "B" + QString(19, ' '), "C" + QString(19, ' '), "D" + QString(19, ' ')}));
    EXPECT_EQ(texts(list("code_list")), QStringList({"7   ", "12  ", "abc ", "1   ", "2   "}));
    // A count of zero or more is shown with a space where a minus sign would stand, so 3 becomes "
    // 3" while -5 has no extra space.
    EXPECT_EQ(texts(list("col_list")), QStringList({" 3", "-5", " 1", " 2", " 32767"}));
    EXPECT_EQ(window->status_text(), QStringLiteral("Выполните необходимые Вам действия."));
    EXPECT_FALSE(action("fl002")->isEnabled());
    EXPECT_TRUE(action("fl003")->isEnabled());
    // Opening a register picks no row, so there is still nothing to count.
    EXPECT_FALSE(button("btn_Calc")->isEnabled());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(MainWindow, RowsStayInLineWhateverTheirTexts) {
    // A register written elsewhere: ciphers holding a line feed, a carriage return and a tab,
    // taken unchanged; and 20 rows, as many as a register holds.
    QList<std::tuple<QString, QString, std::int16_t>> rows{{QStringLiteral("AB\nCD"), "1", 2},
                                                           {QStringLiteral("E\rF"), "2", 3},
                                                           {QStringLiteral("G\tH"), "3", 4},
                                                           {QString(), "4", 5}};
    // Four rows are there already and this adds the numbers 5 to 20, which makes 20.
    for (int i = 5; i <= 20; ++i) {
        rows.append({QStringLiteral("R%1").arg(i), QString::number(i), 1});
    }
    open_rows(rows);
    // The line feed counts as one character of the cipher: five characters are followed by 15
    // spaces, and the text is still a single row.
    EXPECT_EQ(texts(list("shif_list")).value(0), QStringLiteral("AB\nCD").leftJustified(20));
    const QList<QListWidget*> lists{list("shif_list"), list("code_list"), list("col_list")};
    EXPECT_TRUE(rows_in_line(lists));
    // Only the code list is scrolled, so the other two have to follow it. The check is repeated at
    // the bottom and again after row 0 has brought the list back to the top.
    list("code_list")->scrollToBottom();
    EXPECT_TRUE(rows_in_line(lists));
    list("code_list")->setCurrentRow(0);
    EXPECT_TRUE(rows_in_line(lists));
}

// An empty file is a valid register of no rows. `imax` is 0 just as with nothing open, so the
// panel text and the menus are what show that a register is open.
TEST_F(MainWindow, OpenOfAnEmptyFileStillOpensTheRegister) {
    open(register_file(QByteArray()));
    EXPECT_EQ(window->imax, 0);
    EXPECT_EQ(list("code_list")->count(), 0);
    EXPECT_EQ(window->status_text(), QStringLiteral("Выполните необходимые Вам действия."));
    EXPECT_FALSE(action("fl002")->isEnabled());
    EXPECT_TRUE(action("fl003")->isEnabled());
}

TEST_F(MainWindow, CancelledOpenChangesNothing) {
    const QString greeting = window->status_text();
    // An empty answer in the queue stands for a dialog the user cancelled.
    dialogs.paths.push_back(std::nullopt);
    action("fl002")->trigger();
    EXPECT_EQ(window->status_text(), greeting);
    EXPECT_TRUE(action("fl002")->isEnabled());
    EXPECT_FALSE(action("fl003")->isEnabled());
    EXPECT_EQ(list("code_list")->count(), 0);
}

TEST_F(MainWindow, OpenOffersTheFileChosenLast) {
    const QString path = register_file(raw_record("A", "1", 1));
    open(path);
    // Close makes Open available again, and it does not forget the path that the next dialog
    // offers.
    action("fl003")->trigger();
    dialogs.paths.push_back(std::nullopt);
    action("fl002")->trigger();
    const auto opens = dialogs.of(FakeDialogs::Kind::Open);
    // The first request carries no name because nothing had been chosen yet; the second carries
    // the path opened before, although that register is closed.
    ASSERT_EQ(opens.size(), 2);
    EXPECT_TRUE(opens[0].request.name.isEmpty());
    EXPECT_EQ(opens[1].request.name, path);
}

TEST_F(MainWindow, UnreadableFileIsToldAndChangesNothing) {
    const QString greeting = window->status_text();
    // The folder does not exist either, so the file can be neither read nor created there.
    const QString path = dir.filePath(QStringLiteral("missing/folder/r.dat"));
    open(path);
    const auto messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 1);
    // The message is two fixed lines, the failed action and the path with the system's separators,
    // followed by the reason. The reason is not compared here.
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Не удалось открыть файл\r\n") +
                                            QDir::toNativeSeparators(path) +
                                            QStringLiteral("\r\n")));
    EXPECT_EQ(messages[0].title, QStringLiteral("Ошибка"));
    EXPECT_EQ(messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(window->status_text(), greeting);
    EXPECT_TRUE(action("fl002")->isEnabled());
    EXPECT_FALSE(action("fl003")->isEnabled());
    EXPECT_EQ(window->imax, 0);
}

// A file named on the command line goes through the Open command's own work: the same rows,
// panel and menus, the same message for a file that cannot be read, and the next Open dialog
// offers it.
TEST_F(MainWindow, FileNamedAtStartOpensAsTheOpenCommandWould) {
    // The same route is then followed past a Close and a cancelled Open, to see which name the
    // dialog offers.
    const QString path = register_file(raw_record("A1", "7", 3) + raw_record("B", "12", 4));
    window->open_start_file(path);
    EXPECT_EQ(window->imax, 2);
    EXPECT_EQ(texts(list("code_list")), QStringList({"7   ", "12  "}));
    EXPECT_EQ(texts(list("col_list")), QStringList({" 3", " 4"}));
    EXPECT_EQ(window->status_text(), QStringLiteral("Выполните необходимые Вам действия."));
    EXPECT_FALSE(action("fl002")->isEnabled());
    EXPECT_TRUE(action("fl003")->isEnabled());
    action("fl003")->trigger();
    dialogs.paths.push_back(std::nullopt);
    action("fl002")->trigger();
    // One request in all: opening the start file asked for nothing, and this one came from the
    // cancelled Open.
    ASSERT_EQ(dialogs.of(FakeDialogs::Kind::Open).size(), 1);
    EXPECT_EQ(dialogs.of(FakeDialogs::Kind::Open).front().request.name, path);

    const QString missing = dir.filePath(QStringLiteral("missing/r.dat"));
    // The register was closed above, so a failed start file must leave Open enabled.
    window->open_start_file(missing);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(
        QStringLiteral("Не удалось открыть файл\r\n") + QDir::toNativeSeparators(missing)));
    EXPECT_TRUE(action("fl002")->isEnabled());
}

// Unlike the Open dialog's rule, a name typed on the command line that names no file creates
// nothing, not even through a dangling link: the open message with the system's reason, and the
// window as at start, its next Open dialog offering no name. A folder or a FIFO is refused as
// Open refuses it.
TEST_F(MainWindow, AFileNamedAtStartThatCannotBeOpenedIsToldAndCreatesNothing) {
    const QList<UnopenablePath> cases = unopenable_paths(dir.path());
    // The listing is taken after the cases have been prepared, so their own entries are in it. The
    // System flag matters because without it FIFOs and broken links are left out, and a change to
    // them would go unseen.
    const QStringList files_before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System);
    for (const UnopenablePath& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a window that has never opened a file, otherwise the name offered at the
        // end could come from an earlier case.
        window = std::make_unique<MW>(dialogs);
        window->show();
        const QString greeting = window->status_text();
        // The recorded calls are cleared for each case, so the counts of messages and requests
        // below belong to this path alone.
        dialogs.calls.clear();
        window->open_start_file(c.path);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System), files_before);
        expect_only_open_error(dialogs, c.path, c.reason);
        // A fatal failure inside a helper ends the helper but not its caller, so the test has to
        // stop here by itself.
        if (HasFatalFailure()) {
            return;
        }

        EXPECT_EQ(window->status_text(), greeting);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Работа с кодами выбытия."));
        EXPECT_EQ(window->imax, 0);
        EXPECT_EQ(list("code_list")->count(), 0);
        EXPECT_TRUE(action("fl002")->isEnabled());
        EXPECT_FALSE(action("fl003")->isEnabled());
        EXPECT_FALSE(action("an001")->isEnabled());
        EXPECT_FALSE(button("btn_Calc")->isEnabled());
        dialogs.paths.push_back(std::nullopt);
        action("fl002")->trigger();
        // The failed path must not be remembered: the cancelled Open that follows offers an empty
        // name.
        ASSERT_EQ(dialogs.of(FakeDialogs::Kind::Open).size(), 1);
        EXPECT_EQ(dialogs.of(FakeDialogs::Kind::Open).front().request.name, QString());
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nowhere.dat"))));
}

TEST_F(MainWindow, ClickSelectsEveryRowOfTheSameNumericCode) {
    // Codes are compared as numbers: "12", "012" and "12.0" are all 12 and "5" is not, so a click
    // on row 0 selects rows 0, 1 and 3.
    open_rows({{"A", "12", 1}, {"B", "012", 2}, {"C", "5", 3}, {"D", "12.0", 4}});
    click_row(list("code_list"), 0);
    EXPECT_EQ(selected_rows(list("code_list")), QList<int>({0, 1, 3}));
    EXPECT_EQ(window->sel, 0);
    EXPECT_TRUE(button("btn_Calc")->isEnabled());

    // Ctrl+click adds to what is selected.
    click_row(list("code_list"), 2, Qt::ControlModifier);
    EXPECT_EQ(selected_rows(list("code_list")), QList<int>({0, 1, 2, 3}));
    // `sel` moves to the row clicked last although the earlier rows stay highlighted, and it is
    // `sel` that decides which code is counted.
    EXPECT_EQ(window->sel, 2);

    // A plain click starts again from the row clicked.
    click_row(list("code_list"), 2);
    EXPECT_EQ(selected_rows(list("code_list")), QList<int>({2}));
}

// Rows 1 to 6 hold the codes 12, 5, 012, 5.0, abc and 0: three numeric codes, each twice.
const QList<std::tuple<QString, QString, std::int16_t>> six_rows = {
    {"A", "12", 1},  {"B", "5", 2},    {"C", "012", 4},
    {"D", "5.0", 8}, {"E", "abc", 16}, {"F", "0", 32},
};

// A key that moves the current row selects what a click on the new current row with the same
// modifiers selects.
TEST_F(MainWindow, KeyThatMovesTheCurrentRowSelectsTheRowsOfItsCode) {
    // The code abc has the numeric value 0, so it belongs with the code 0 in row 5. That is why
    // the cases ending on row 5 select rows 4 and 5.
    open_rows(six_rows);
    QListWidget* codes = list("code_list");
    const struct {
        const char* what;
        int clicked; // the row clicked before the key
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int presses;
        int sel;
        QList<int> selected;
    } cases[] = {
        {"Down", 0, Qt::Key_Down, {}, 1, 1, {1, 3}},
        {"Up", 3, Qt::Key_Up, {}, 1, 2, {0, 2}},
        {"Home", 3, Qt::Key_Home, {}, 1, 0, {0, 2}},
        {"End", 0, Qt::Key_End, {}, 1, 5, {4, 5}},
        {"PageDown", 1, Qt::Key_PageDown, {}, 1, 5, {4, 5}},
        {"PageUp", 4, Qt::Key_PageUp, {}, 1, 0, {0, 2}},
        {"typing the start of a code", 0, Qt::Key_5, {}, 1, 1, {1, 3}},
        // Shift selects the rows from the one clicked to the new current row instead, then the
        // new row's code is added.
        {"Shift+Down", 0, Qt::Key_Down, Qt::ShiftModifier, 1, 1, {0, 1, 3}},
        {"Shift+Down twice", 0, Qt::Key_Down, Qt::ShiftModifier, 2, 2, {0, 1, 2}},
        {"Shift+End", 1, Qt::Key_End, Qt::ShiftModifier, 1, 5, {1, 2, 3, 4, 5}},
        {"Shift+Up", 4, Qt::Key_Up, Qt::ShiftModifier, 1, 3, {1, 3, 4}},
        // Ctrl keeps the selection and adds the new row's code.
        {"Ctrl+Down", 0, Qt::Key_Down, Qt::ControlModifier, 1, 1, {0, 1, 2, 3}},
        {"Ctrl+Home", 5, Qt::Key_Home, Qt::ControlModifier, 1, 0, {0, 2, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A plain click drops the selection of the previous case and sets the row from which Shift
        // extends.
        click_row(codes, c.clicked);
        ASSERT_EQ(window->sel, c.clicked);
        // With Shift each press replaces the selection. The first Down from row 0 gives rows 0, 1
        // and 3, and the second gives rows 0 to 2, so row 3, added for the code of row 1, is
        // dropped again.
        for (int i = 0; i < c.presses; ++i) {
            QTest::keyClick(codes, c.key, c.mods);
        }
        EXPECT_EQ(codes->currentRow(), c.sel);
        EXPECT_EQ(window->sel, c.sel);
        EXPECT_EQ(selected_rows(codes), c.selected);

        // The same result is reached by mouse: the starting row is clicked again, then the target
        // row with the same modifiers. Two presses of Shift+Down therefore match a single
        // Shift+click on row 2.
        click_row(codes, c.clicked);
        click_row(codes, c.sel, c.mods);
        EXPECT_EQ(selected_rows(codes), c.selected) << "by the mouse";
    }
}

TEST_F(MainWindow, KeyboardAloneEnablesAndRunsTheCount) {
    open_rows({{"A", "12", 3}, {"B", "5", 4}, {"C", "012", 6}});
    QListWidget* codes = list("code_list");
    // The keys below go to the list, so it gets the focus as it would from Tab, and no mouse click
    // takes part in the test.
    codes->setFocus();
    QTest::keyClick(codes, Qt::Key_Home);
    QTest::keyClick(codes, Qt::Key_Down);
    EXPECT_EQ(window->sel, 1);
    EXPECT_EQ(selected_rows(codes), QList<int>({1}));
    ASSERT_TRUE(button("btn_Calc")->isEnabled());
    QTest::keyClick(button("btn_Calc"), Qt::Key_Space);
    Result* result = window->open_result();
    ASSERT_NE(result, nullptr);
    // Row 1 holds the only code 5, so its 4 persons are the total.
    EXPECT_EQ(result->lbl_rez()->text(), heading + block(" 4"));

    // Up leads back to row 0, whose code 12 also matches "012" in row 2. The next count is 3 + 6 =
    // 9 and is added below the first in the same window.
    QTest::keyClick(codes, Qt::Key_Up);
    EXPECT_EQ(selected_rows(codes), QList<int>({0, 2}));
    QTest::keyClick(button("btn_Calc"), Qt::Key_Space);
    EXPECT_EQ(result->lbl_rez()->text(), heading + block(" 4") + block(" 9"));
}

TEST_F(MainWindow, SpaceOnTheCurrentRowPicksItsCode) {
    open_rows(six_rows);
    QListWidget* codes = list("code_list");
    // Moving the focus into the list makes row 1 current without selecting it.
    button("btn_SortU")->setFocus();
    // Shift+Tab from the first sort button leads back to the code list, which is just before it in
    // the tab order.
    QTest::keyClick(button("btn_SortU"), Qt::Key_Backtab);
    ASSERT_TRUE(codes->hasFocus());
    ASSERT_EQ(codes->currentRow(), 0);
    EXPECT_TRUE(selected_rows(codes).isEmpty());
    EXPECT_FALSE(button("btn_Calc")->isEnabled());
    // Space picks the row that is already current, the case where no movement key would report a
    // change.
    QTest::keyClick(codes, Qt::Key_Space);
    EXPECT_EQ(window->sel, 0);
    EXPECT_EQ(selected_rows(codes), QList<int>({0, 2}));
    EXPECT_TRUE(button("btn_Calc")->isEnabled());
}

// The handling runs once per mouse click and once per key that picks a row, never on the
// mouse press alone (the list replaces the selection on the press, after moving the current
// row, and would drop rows added then).
TEST_F(MainWindow, HandlingRunsOncePerClickOrKey) {
    open_rows(six_rows);
    auto* codes = child<ClickList>("code_list");
    ASSERT_NE(codes, nullptr);
    // Two spies keep the sources apart: the list's own click signal for the mouse, and a separate
    // signal for keys that pick a row.
    QSignalSpy by_mouse(codes, &QListWidget::itemClicked);
    QSignalSpy by_key(codes, &ClickList::keyboardClicked);

    const QPoint row1 = codes->visualItemRect(codes->item(1)).center();
    // The press is sent without its release to look at the state in between: the current row has
    // already moved, but `sel` and the count button have not changed.
    QTest::mousePress(codes->viewport(), Qt::LeftButton, {}, row1);
    EXPECT_EQ(codes->currentRow(), 1);
    EXPECT_EQ(window->sel, -1);
    EXPECT_FALSE(button("btn_Calc")->isEnabled());
    QTest::mouseRelease(codes->viewport(), Qt::LeftButton, {}, row1);
    EXPECT_EQ(window->sel, 1);
    EXPECT_EQ(selected_rows(codes), QList<int>({1, 3}));
    EXPECT_EQ(by_mouse.count(), 1);
    EXPECT_EQ(by_key.count(), 0);

    // Ctrl+click on a row of another code adds that code, as before.
    click_row(codes, 4, Qt::ControlModifier);
    EXPECT_EQ(window->sel, 4);
    EXPECT_EQ(selected_rows(codes), QList<int>({1, 3, 4, 5}));
    EXPECT_EQ(by_mouse.count(), 2);
    EXPECT_EQ(by_key.count(), 0);

    // The order of these keys matters, because each starts where the one before ended. The
    // Ctrl+click left row 4 current, so the first Down reaches row 5 and the second has nowhere to
    // go. Shift+Home then reaches row 0, where Home has no effect.
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int runs;
    } keys[] = {
        {"Down", Qt::Key_Down, {}, 1},
        {"Down on the last row", Qt::Key_Down, {}, 0},
        {"Space", Qt::Key_Space, {}, 1},
        {"Shift+Home", Qt::Key_Home, Qt::ShiftModifier, 1},
        {"Home on the first row", Qt::Key_Home, {}, 0},
        {"Left", Qt::Key_Left, {}, 0},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.what);
        // The key count starts again for each key, while the mouse count is left to run on and
        // must stay at 2.
        by_key.clear();
        QTest::keyClick(codes, k.key, k.mods);
        EXPECT_EQ(by_key.count(), k.runs);
        EXPECT_EQ(by_mouse.count(), 2);
    }
}

// One step of a gesture on the code list. A mouse step points at a row's centre, at the empty
// room below the rows, or beside the list, outside it.
constexpr int below_rows = -1;
// Both markers are negative, so they cannot be taken for a row number.
constexpr int beside_list = -2;
// For key steps `row` is ignored and `key` is what counts; for mouse steps it is the other way
// round.
struct Step {
    enum Kind { press, move, release, click, double_click, right_click, middle_click, keys } kind;
    int row = 0;
    Qt::KeyboardModifiers mods = {};
    Qt::Key key = Qt::Key_unknown;
};

// Turns a row number or a marker into a point in viewport coordinates. The list must hold at least
// one row, since both markers are measured from the last one.
QPoint point_of(const QListWidget* list, int row) {
    const QRect last = list->visualItemRect(list->item(list->count() - 1));
    switch (row) {
    case below_rows:
        // Two row heights under the last row is clear of its rectangle, so the point meets no
        // item.
        return QPoint(last.center().x(), last.bottom() + 2 * last.height());
    case beside_list:
        return QPoint(list->viewport()->width() + 40, last.center().y());
    default:
        return list->visualItemRect(list->item(row)).center();
    }
}

// Plays one step of a gesture. Mouse events go to the viewport, which is where an item view
// receives them, and keys go to the list itself.
void perform(QListWidget* list, const Step& step) {
    QWidget* room = list->viewport();
    const QPoint at = step.kind == Step::keys ? QPoint() : point_of(list, step.row);
    switch (step.kind) {
    case Step::press:
        QTest::mousePress(room, Qt::LeftButton, step.mods, at);
        break;
    case Step::move:
        // A move carries no modifiers, so a Ctrl or Shift drag is given by those of its press and
        // its release.
        QTest::mouseMove(room, at);
        break;
    case Step::release:
        QTest::mouseRelease(room, Qt::LeftButton, step.mods, at);
        break;
    case Step::click:
        QTest::mouseClick(room, Qt::LeftButton, step.mods, at);
        break;
    case Step::double_click: // press, release, the second press, release
        QTest::mouseClick(room, Qt::LeftButton, step.mods, at);
        QTest::mouseDClick(room, Qt::LeftButton, step.mods, at);
        QTest::mouseRelease(room, Qt::LeftButton, step.mods, at);
        break;
    case Step::right_click:
        QTest::mouseClick(room, Qt::RightButton, step.mods, at);
        break;
    case Step::middle_click:
        QTest::mouseClick(room, Qt::MiddleButton, step.mods, at);
        break;
    case Step::keys:
        QTest::keyClick(list, step.key, step.mods);
        break;
    }
}

// Whatever the mouse or the keys do on the code list, what it highlights is what the click rule
// gives for one row of the gesture, that row is the one the count counts, and the count adds
// up its code. A drag picks the row under the pointer when the button comes up (the list's
// current row, which follows the pointer), or the last row it passed when it comes up beside
// or below the rows. Gestures that pick no row (the empty room below the rows, the right and
// middle buttons, Ctrl+A) change nothing.
TEST_F(MainWindow, EveryGestureOnTheCodeListPicksOneRowAndTheCountAgrees) {
    // six_rows by numeric code: 12 in rows 0 and 2 (persons 1 + 4), 5 in rows 1 and 3 (2 + 8),
    // 0 in rows 4 and 5 (16 + 32).
    using S = Step;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    // The totals follow from the code of the row in `sel`, not from the highlighted rows.
    // Ctrl+click on row 0 after row 1 highlights rows 0 to 3, but counts code 12 alone: 1 + 4 = 5.
    const struct {
        const char* what;
        int clicked_before; // the row clicked before the gesture, -1 for none
        QList<Step> steps;
        int sel; // the row that counts; -1 when none was ever picked
        QList<int> selected;
        int total; // -1 when the count stays disabled
    } gestures[] = {
        {"a drag down from row 0 to row 2",
         -1,
         {{S::press, 0}, {S::move, 1}, {S::move, 2}, {S::release, 2}},
         2,
         {0, 2},
         5},
        {"a drag after an earlier click",
         4,
         {{S::press, 0}, {S::move, 1}, {S::release, 1}},
         1,
         {1, 3},
         10},
        {"a drag up", -1, {{S::press, 3}, {S::move, 2}, {S::release, 2}}, 2, {0, 2}, 5},
        {"a drag back to the row pressed",
         -1,
         {{S::press, 0}, {S::move, 1}, {S::move, 3}, {S::move, 0}, {S::release, 0}},
         0,
         {0, 2},
         5},
        {"a press and a release on another row",
         -1,
         {{S::press, 1}, {S::release, 4}},
         4,
         {4, 5},
         48},
        {"a drag on past the last row",
         -1,
         {{S::press, 3},
          {S::move, 4},
          {S::move, 5},
          {S::move, below_rows},
          {S::release, below_rows}},
         5,
         {4, 5},
         48},
        {"a drag out of the list",
         -1,
         {{S::press, 1}, {S::move, 0}, {S::move, beside_list}, {S::release, beside_list}},
         0,
         {0, 2},
         5},
        {"a drag on the selected rows",
         0,
         {{S::press, 2}, {S::move, 1}, {S::release, 1}},
         1,
         {1, 3},
         10},
        {"a Ctrl+drag adds the row where it ends",
         0,
         {{S::press, 1, ctrl}, {S::move, 4}, {S::release, 4, ctrl}},
         4,
         {0, 2, 4, 5},
         48},
        {"a Shift+drag selects from the row clicked to the row where it ends",
         0,
         {{S::press, 1, shift}, {S::move, 3}, {S::release, 3, shift}},
         3,
         {0, 1, 2, 3},
         10},
        {"a Shift+click", 5, {{S::click, 3, shift}}, 3, {1, 3, 4, 5}, 10},
        {"a Ctrl+click", 1, {{S::click, 0, ctrl}}, 0, {0, 1, 2, 3}, 5},
        {"a double click", -1, {{S::double_click, 4}}, 4, {4, 5}, 48},
        {"a click below the rows", 1, {{S::click, below_rows}}, 1, {1, 3}, 10},
        {"a click below the rows before any pick", -1, {{S::click, below_rows}}, -1, {}, -1},
        {"a drag from below the rows",
         1,
         {{S::press, below_rows}, {S::move, 4}, {S::release, 4}},
         4,
         {4, 5},
         48},
        {"a right click", 1, {{S::right_click, 4}}, 1, {1, 3}, 10},
        {"a middle click", 1, {{S::middle_click, 4}}, 1, {1, 3}, 10},
        {"Ctrl+A", 1, {{S::keys, 0, ctrl, Qt::Key_A}}, 1, {1, 3}, 10},
        {"Ctrl+A before any pick", -1, {{S::keys, 0, ctrl, Qt::Key_A}}, -1, {}, -1},
        {"Down", 0, {{S::keys, 0, {}, Qt::Key_Down}}, 1, {1, 3}, 10},
        {"Shift+Down", 0, {{S::keys, 0, shift, Qt::Key_Down}}, 1, {0, 1, 3}, 10},
        {"Ctrl+Down then Space",
         0,
         {{S::keys, 0, ctrl, Qt::Key_Down},
          {S::keys, 0, ctrl, Qt::Key_Down},
          {S::keys, 0, {}, Qt::Key_Space}},
         2,
         {0, 1, 2, 3},
         5},
        {"End", 0, {{S::keys, 0, {}, Qt::Key_End}}, 5, {4, 5}, 48},
        {"Home", 3, {{S::keys, 0, {}, Qt::Key_Home}}, 0, {0, 2}, 5},
        {"PageDown", 1, {{S::keys, 0, {}, Qt::Key_PageDown}}, 5, {4, 5}, 48},
        {"PageUp", 4, {{S::keys, 0, {}, Qt::Key_PageUp}}, 0, {0, 2}, 5},
    };
    for (const auto& g : gestures) {
        SCOPED_TRACE(g.what);
        // Closes the register of the previous gesture so that Open is enabled again. On the first
        // pass nothing is open, Close is disabled and the trigger does nothing.
        action("fl003")->trigger();
        // Close does not bring `sel` back to -1, so it is set by hand; the gestures that pick
        // nothing expect to find -1 afterwards.
        window->sel = -1;
        // A newly opened register has no selection and a disabled count button, so each gesture
        // starts from the same state.
        open_rows(six_rows);
        QListWidget* codes = list("code_list");
        codes->setFocus();
        if (g.clicked_before >= 0) {
            click_row(codes, g.clicked_before);
        }
        for (const Step& step : g.steps) {
            perform(codes, step);
        }
        EXPECT_EQ(selected_rows(codes), g.selected);
        EXPECT_EQ(window->sel, g.sel);
        // The count button is enabled exactly when some row was picked, either by the gesture or
        // by the click before it.
        EXPECT_EQ(button("btn_Calc")->isEnabled(), g.total >= 0);
        // The button is tested again so that a wrong state is reported once, by the line above,
        // and not a second time through an outdated result text.
        if (g.total >= 0 && button("btn_Calc")->isEnabled()) {
            button("btn_Calc")->click();
            ASSERT_NE(window->open_result(), nullptr);
            // The result window stays open through the whole loop and each count appends to it, so
            // only the end of its text belongs to this gesture.
            EXPECT_TRUE(window->open_result()->lbl_rez()->text().endsWith(
                block(QStringLiteral(" %1").arg(g.total))))
                << window->open_result()->lbl_rez()->text().toStdString();
        }
    }
}

TEST_F(MainWindow, SortButtonsReorderWholeRows) {
    open_rows({{"A", "10", 1}, {"B", "9", 2}, {"C", "abc", 3}});
    click_row(list("code_list"), 1);
    // The order is by numeric value: abc is 0, then 9, then 10. As text, "10" would come before
    // "9".
    QTest::mouseClick(button("btn_SortU"), Qt::LeftButton);
    EXPECT_EQ(texts(list("code_list")), QStringList({"abc ", "9   ", "10  "}));
    // Ciphers and counts move together with their codes, so each row still shows one record.
    EXPECT_EQ(texts(list("shif_list")), QStringList({"C" + QString(19, ' '), "B" + QString(19, ' '),
                                                     "A" + QString(19, ' ')}));
    EXPECT_EQ(texts(list("col_list")), QStringList({" 3", " 2", " 1"}));
    // Sorting refills the lists and so clears the highlight, but `sel` keeps its position and the
    // count stays available.
    EXPECT_TRUE(selected_rows(list("code_list")).isEmpty());
    EXPECT_EQ(window->sel, 1);
    EXPECT_TRUE(button("btn_Calc")->isEnabled());

    // The other button sorts downwards, which here restores the order of the file.
    QTest::mouseClick(button("btn_SortL"), Qt::LeftButton);
    EXPECT_EQ(texts(list("code_list")), QStringList({"10  ", "9   ", "abc "}));
    EXPECT_EQ(texts(list("col_list")), QStringList({" 1", " 2", " 3"}));
}

TEST_F(MainWindow, CountOnAFreshResultWindow) {
    open_rows({{"A", "12", 3}, {"B", "5", 4}, {"C", "012", 6}});
    click_row(list("code_list"), 0);
    QTest::mouseClick(button("btn_Calc"), Qt::LeftButton);
    Result* result = window->open_result();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isVisible());
    // Row 0 has code 12 and row 2 has "012", the same number, so the total is 3 + 6 = 9.
    EXPECT_EQ(result->lbl_rez()->text(), heading + block(" 9"));
    // A window created with a total other than 0 is filled with the desktop colour; one created
    // with 0 is black.
    EXPECT_EQ(result->sh_enabled()->fillColour(), Result::desktop_colour());
    EXPECT_TRUE(result->text_timer()->isActive());
    // After a count, the command that shows the results is disabled until the register is closed.
    EXPECT_FALSE(action("fl005")->isEnabled());
    // The running total is back at 0 once the count is done, so the next count does not start from
    // this one's 9.
    EXPECT_EQ(window->summ, 0);

    // While the window stays open, each count appends four lines.
    click_row(list("code_list"), 1);
    QTest::mouseClick(button("btn_Calc"), Qt::LeftButton);
    // The second count reuses the open window, and its heading is not repeated.
    EXPECT_EQ(window->open_result(), result);
    EXPECT_EQ(result->lbl_rez()->text(), heading + block(" 9") + block(" 4"));
}

TEST_F(MainWindow, CountWithTotalZeroCreatesTheNoValueHeading) {
    // The two counts cancel out, 5 - 5 = 0. A new window chooses its heading and fill by that
    // total, so it says that no value was chosen although a row was, and " 0" is still appended.
    open_rows({{"A", "7", 5}, {"B", "7", -5}});
    click_row(list("code_list"), 1);
    QTest::mouseClick(button("btn_Calc"), Qt::LeftButton);
    Result* result = window->open_result();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->lbl_rez()->text(), not_chosen + block(" 0"));
    EXPECT_EQ(result->sh_enabled()->fillColour(), QColor(0, 0, 0));
}

TEST_F(MainWindow, CountBeyondSixteenBitsIsExact) {
    // Four times 9999 is 39996, more than the 32767 a record's own 16-bit field can hold, so the
    // sum needs a wider type.
    open_rows({{"A", "1", 9999}, {"B", "1", 9999}, {"C", "1", 9999}, {"D", "1", 9999}});
    click_row(list("code_list"), 0);
    QTest::mouseClick(button("btn_Calc"), Qt::LeftButton);
    ASSERT_NE(window->open_result(), nullptr);
    EXPECT_EQ(window->open_result()->lbl_rez()->text(), heading + block(" 39996"));
}

TEST_F(MainWindow, CountAfterASortUsesThePositionClickedBefore) {
    open_rows({{"A", "10", 1}, {"B", "9", 2}, {"C", "abc", 3}});
    click_row(list("code_list"), 0); // code 10
    QTest::mouseClick(button("btn_SortU"), Qt::LeftButton);
    // The count uses the stored position and not the record clicked. Code 10 was at position 0
    // before the sort and abc is there after it, so the total is 3 and not 1.
    QTest::mouseClick(button("btn_Calc"), Qt::LeftButton); // position 0 now holds abc
    ASSERT_NE(window->open_result(), nullptr);
    EXPECT_EQ(window->open_result()->lbl_rez()->text(), heading + block(" 3"));
}

TEST_F(MainWindow, ShowResultsBeforeAnyCount) {
    action("fl005")->trigger();
    Result* result = window->open_result();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isVisible());
    // With no total the window has only its heading, a black fill and a timer that is not running.
    EXPECT_EQ(result->lbl_rez()->text(), not_chosen);
    EXPECT_EQ(result->sh_enabled()->fillColour(), QColor(0, 0, 0));
    EXPECT_FALSE(result->text_timer()->isActive());
    // Opening the window with this command leaves the command enabled, while a count disables it.
    EXPECT_TRUE(action("fl005")->isEnabled());

    // A count on the window opened this way appends to it and starts the animation.
    open_rows({{"A", "1", 2}});
    click_row(list("code_list"), 0);
    QTest::mouseClick(button("btn_Calc"), Qt::LeftButton);
    EXPECT_EQ(window->open_result(), result);
    // The heading was fixed when the window was created, so it still says that no value was chosen
    // above the new total of 2.
    EXPECT_EQ(result->lbl_rez()->text(), not_chosen + block(" 2"));
    EXPECT_TRUE(result->text_timer()->isActive());
}

TEST_F(MainWindow, CloseEmptiesTheRegister) {
    open_rows({{"A", "1", 2}, {"B", "1", 3}});
    click_row(list("code_list"), 0);
    QTest::mouseClick(button("btn_Calc"), Qt::LeftButton);
    action("fl003")->trigger();
    // Close clears the rows, the total and the lists, and `sel` is 0 here rather than the -1 of a
    // new window.
    EXPECT_EQ(window->imax, 0);
    EXPECT_EQ(window->summ, 0);
    EXPECT_EQ(window->sel, 0);
    for (const char* name : {"shif_list", "code_list", "col_list"}) {
        EXPECT_EQ(list(name)->count(), 0) << name;
    }
    // The records themselves are blanked too: the texts become spaces in their full widths, 20 and
    // 4, and the number becomes 0.
    EXPECT_EQ(window->wd_table[0].shif.raw(), QString(20, ' '));
    EXPECT_EQ(window->wd_table[0].code.raw(), QString(4, ' '));
    EXPECT_EQ(window->wd_table[0].col, 0);
    EXPECT_EQ(window->status_text(),
              QStringLiteral("Загрузите нужный вам файл или создайте новый."));
    EXPECT_TRUE(action("fl002")->isEnabled());
    EXPECT_FALSE(action("fl003")->isEnabled());
    // The count had disabled this command, and Close enables it again.
    EXPECT_TRUE(action("fl005")->isEnabled());
    EXPECT_FALSE(button("btn_Calc")->isEnabled());

    // The sort buttons stay enabled with no register open, so pressing them must leave the list
    // empty and not bring old rows back.
    QTest::mouseClick(button("btn_SortU"), Qt::LeftButton);
    QTest::mouseClick(button("btn_SortL"), Qt::LeftButton);
    EXPECT_EQ(list("code_list")->count(), 0);
    open_rows({{"C", "4", 5}});
    // The next register shows its one row and nothing of the two rows held before.
    EXPECT_EQ(texts(list("shif_list")), QStringList({"C" + QString(19, ' ')}));
}

TEST_F(MainWindow, ProgramOutlivesTheMainWindowWhileTheResultIsOpen) {
    action("fl005")->trigger();
    // The pointer turns null if the window is deleted, so the code run later in the event loop can
    // test it before use.
    QPointer<Result> result = window->open_result();
    ASSERT_TRUE(result);
    // Qt does not count a tool window among those that keep the program running unless this
    // attribute is set, so both it and the window type are checked.
    EXPECT_TRUE(result->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_TRUE(result->windowFlags().testFlag(Qt::Tool));

    // The application tells of its last window only while its event loop runs.
    QSignalSpy last_closed(qApp, &QGuiApplication::lastWindowClosed);
    // -1 tells a callback that never ran from one that ran and counted no signal.
    int after_main = -1;
    bool result_visible = false;
    int after_result = -1;
    // The zero timer fires once exec() is running, so the windows are closed from inside the event
    // loop.
    QTimer::singleShot(0, qApp, [&] {
        action("fl007")->trigger();
        QApplication::processEvents();
        after_main = int(last_closed.count());
        result_visible = result && result->isVisible();
        if (result) {
            result->close();
        }
        QApplication::processEvents();
        after_result = int(last_closed.count());
        // Ends the loop in every case, so the test does not hang if the signal never comes.
        QApplication::quit();
    });
    QApplication::exec();
    EXPECT_FALSE(window->isVisible());
    // Closing the main window sends no signal while the result window is visible; closing that one
    // sends the first.
    EXPECT_EQ(after_main, 0);
    EXPECT_TRUE(result_visible);
    EXPECT_EQ(after_result, 1);
}

// Ctrl+N opens the editor as a window of its own, once; after it is closed a fresh one opens.
TEST_F(MainWindow, EditorIsOpenedOnceAndAfreshAfterItIsClosed) {
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    QPointer<AddCreate> editor = window->open_editor();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    // With no parent, the editor is not kept above the main window or destroyed along with it.
    EXPECT_EQ(editor->parent(), nullptr);
    // The command given a second time returns the window that is already open instead of creating
    // another.
    action("fl001")->trigger();
    EXPECT_EQ(window->open_editor(), editor.data());
    editor->close();
    QApplication::processEvents();
    // The closed editor is deleted through a deferred event. No event loop runs in this test, so
    // the event has to be delivered by hand before the pointer can be seen to be null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(editor);
    action("fl001")->trigger();
    ASSERT_NE(window->open_editor(), nullptr);
    // The new editor starts again with a count of one record.
    EXPECT_EQ(window->open_editor()->rec_count, 1);
}

// A command that brings its window to the front, and that window.
struct FrontCase {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // Both members are plain function pointers, so the lambdas given for them cannot capture
    // anything and get the window as an argument.
    void (*command)(MW&);
    QWidget* (*shown)(const MW&);
};
// GoogleTest finds this function by the type of the argument and uses it to print the case by name
// instead of as raw bytes.
void PrintTo(const FrontCase& c, std::ostream* out) {
    *out << c.name;
}

// Joins the main window fixture with a parameter, so each case runs with a new window of its own.
class WindowToTheFront : public MainWindow, public ::testing::WithParamInterface<FrontCase> {};

// After its command the window is the active window in front, also when it was open already and
// the main window had been brought over it; it is the same window then, and Esc closes it.
TEST_P(WindowToTheFront, AfterItsCommand) {
    // The count button needs a register and a picked row. They are prepared for every case, so the
    // same test body serves all the commands.
    open_rows({{"A", "7", 3}, {"B", "7", 4}});
    click_row(list("code_list"), 0);
    QPointer<QWidget> first;
    for (const char* time : {"the first time", "again, from behind the main window"}) {
        SCOPED_TRACE(time);
        // On the second pass this puts the main window in front of the one opened on the first,
        // which the command must then bring forward again.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        GetParam().command(*window);
        QWidget* shown = GetParam().shown(*window);
        ASSERT_NE(shown, nullptr);
        // The pointer is null on the first pass, so the comparison is made only on the second.
        if (first) {
            EXPECT_EQ(shown, first.data());
        }
        first = shown;
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
    }
    QTest::keyClick(first.data(), Qt::Key_Escape);
    // Esc closes the window, and its deletion waits in the event queue until it is delivered here.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, WindowToTheFront,
    ::testing::Values(FrontCase{"TheEditorFromCreate",
                                [](MW& w) { w.findChild<QAction*>("fl001")->trigger(); },
                                [](const MW& w) -> QWidget* { return w.open_editor(); }},
                      FrontCase{"TheResultWindowAfterACount",
                                [](MW& w) { w.findChild<QPushButton*>("btn_Calc")->click(); },
                                [](const MW& w) -> QWidget* { return w.open_result(); }},
                      FrontCase{"TheResultWindowFromShowResults",
                                [](MW& w) { w.findChild<QAction*>("fl005")->trigger(); },
                                [](const MW& w) -> QWidget* { return w.open_result(); }}),
    [](const ::testing::TestParamInfo<FrontCase>& info) { return std::string(info.param.name); });

// The editor opens active with the focus in its cipher box, also when it was open already, so a
// key typed for it never reaches the main window's code list.
TEST_F(MainWindow, EditorOpensActiveWithTheFocusInTheCipherBox) {
    open_rows({{"A", "7", 3}, {"B", "8", 4}});
    click_row(list("code_list"), 0);
    // The first pass creates the editor and the second finds it open behind the main window; both
    // must end with the focus in the same box.
    for (int opening = 1; opening <= 2; ++opening) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        action("fl001")->trigger();
        AddCreate* editor = window->open_editor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor)) << "opening " << opening;
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName(), QStringLiteral("txt_shif"));
        // The key goes to whichever widget has the focus, as it would from a real keyboard, and
        // the list is checked after the loop for any effect.
        QTest::keyClick(focus, Qt::Key_3);
    }
    EXPECT_EQ(list("code_list")->currentRow(), 0);
    EXPECT_EQ(selected_rows(list("code_list")), QList<int>({0}));
}

// Enter presses the focused command button, as Space does.
TEST_F(MainWindow, EnterPressesTheFocusedButton) {
    open_rows({{"A", "9", 1}, {"B", "1", 2}});
    // Return is the main key and Enter the one on the keypad. The second sort restores the
    // starting order, so both keys are tried on the same rows.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        button("btn_SortU")->setFocus();
        QTest::keyClick(button("btn_SortU"), key);
        EXPECT_EQ(texts(list("code_list")), QStringList({"1   ", "9   "}));
        button("btn_SortL")->setFocus();
        QTest::keyClick(button("btn_SortL"), key);
        EXPECT_EQ(texts(list("code_list")), QStringList({"9   ", "1   "}));
    }
}

// 4305, 3150 twips; the result window is centred; the editor opens inside the screen with its
// buttons on it. Each form (7170 x 6075, 5010 x 1755 and 7095 x 3660 twips) scrolls where the
// screen cannot hold it, with every button within reach and Tab bringing each control into view.
TEST_F(MainWindow, WindowsOnTheScreen) {
    // At 96 dpi a pixel is 15 twips, so 4305 / 15 = 287 and 3150 / 15 = 210.
    expect_on_screen(window.get(), QPoint(287, 210));
    expect_form_reachable(window.get(), QSize(twips(7170), twips(6075)));
    expect_tab_keeps_focus_in_view(window.get());
    action("fl005")->trigger();
    ASSERT_TRUE(window->open_result());
    QWidget* result = window->open_result();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // pos() includes the window frame, so it is paired with the size of the frame and not with
    // that of the contents.
    const QRect frame(result->pos(), result->frameGeometry().size());
    EXPECT_TRUE(area.contains(frame));
    // The centre may be off by up to 16 pixels each way, which leaves room for rounding and for
    // the frame.
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 16);
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 16);
    expect_form_reachable(result, QSize(twips(5010), twips(1755)));
    result->close();
    action("fl001")->trigger();
    QWidget* editor = window->open_editor();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    expect_fits_screen(editor);
    expect_form_reachable(editor, QSize(twips(7095), twips(3660)));
    // Tab moves the focus only in an active window, so being exposed is not enough for the walk
    // that follows.
    ASSERT_TRUE(activate(editor));
    expect_tab_keeps_focus_in_view(editor);
}

// Ctrl+Z and Ctrl+X often mean undo and cut, and here they mean Close and Exit. Sending them to
// the focused list checks that it does not take them for itself.
TEST_F(MainWindow, ShortcutsWorkWhileTheCodeListHasTheFocus) {
    const QString path = register_file(raw_record("A", "1", 2));
    list("code_list")->setFocus();
    dialogs.paths.push_back(path);
    QTest::keyClick(list("code_list"), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(window->imax, 1);
    click_row(list("code_list"), 0);
    QTest::keyClick(list("code_list"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->imax, 0);
    EXPECT_TRUE(action("fl002")->isEnabled());
    // Exit comes last because it closes the window that the other steps need.
    QTest::keyClick(list("code_list"), Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindow, AboutMessage) {
    QTest::keyClick(window.get(), Qt::Key_F1);
    const auto messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, QStringLiteral("Об авторах"));
    EXPECT_EQ(messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(messages[0].buttons, MsgButtons::Ok);
    // Only the beginning of the text is compared, so the rest can change without touching this
    // test.
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Данная работа")));
}

} // namespace
