// SPDX-License-Identifier: GPL-3.0-or-later
// «Анализ» › «Просрочка реализации…» through the real windows.
#include "delay_chart.h"
#include "delays_window.h"
#include "entry_steps.h"
#include "main_window.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/file_faults.h"
#include "ui/testing/placement_check.h"
#include "ui/testing/qt_print.h"
#include "ui/testing/type_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Kind = FakeDialogs::Kind;

// Drives the main window and its delays window with clicks and keys and checks what the delays
// window then shows. The fixture separates entering products, forming the statement and opening
// the delays window. The last two may come in either order, because an open window follows each
// new forming pass. Its contents are read back as text, cell by cell, and files are saved through
// fake dialogs whose answers must be queued beforehand. Helpers that read the delays window need
// it to be open already.
class DelaysWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.show();
        w.activateWindow();
        // Keyboard input and focus depend on an active window, so a test does not start before the
        // window system has made this one active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    template <typename T> T* in_main(const char* name) {
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // The window is asked for anew on each call, because a closed one is deleted and a kept
    // pointer would dangle. It is used even if the check above fails, so open_delays must have run
    // first.
    template <typename T> T* in_delays(const char* name) {
        EXPECT_NE(w.open_delays(), nullptr);
        T* c = w.open_delays()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void add(const QString& name, const char* col, const char* price, const char* date) {
        type_product(w, name, col, price, date);
    }
    void choose(const char* list, const QString& item) { choose_item(w, list, item); }
    // Choosing the month and year alone does not change the list; the click on btn_calc forms it
    // for the chosen date.
    void form(const QString& month, const QString& year) {
        choose("com_month", month);
        choose("com_year", year);
        QTest::mouseClick(in_main<QPushButton>("btn_calc"), Qt::LeftButton);
    }
    // Triggers the menu action, whereas w.open_delays() only returns the window, or null if there
    // is none. A failed ASSERT here leaves this helper but not the test that called it.
    void open_delays() {
        in_main<QAction>("m_delays")->trigger();
        ASSERT_NE(w.open_delays(), nullptr);
    }
    QList<QStringList> cells(const char* table) {
        const QTableWidget* t = in_delays<QTableWidget>(table);
        QList<QStringList> out;
        for (int r = 0; r < t->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < t->columnCount(); ++c) {
                // "(none)" tells a cell without an item from one whose text is empty, such as the
                // second cell of the total row.
                row.append(t->item(r, c) ? t->item(r, c)->text() : QStringLiteral("(none)"));
            }
            out.append(row);
        }
        return out;
    }
    QString control_label() { return in_delays<QLabel>("lb_control")->text(); }
    // Four products against June 2005: 1, 9, 15 and 27 months late, and one not yet due.
    void add_four_late_products() {
        add(QStringLiteral("Полка"), "2", "100", "052005");
        add(QStringLiteral("Шкаф"), "1", "3000", "092004");
        add(QStringLiteral("Стол письменный"), "10", "1500", "032004");
        add(QStringLiteral("Диван"), "1", "6000", "032003");
        add(QStringLiteral("Стул"), "25", "350", "112005");
    }

    // Must stay above w, which is built with it and is destroyed before it.
    FakeDialogs dialogs;
    MW w{dialogs, [] { return QDate(2024, 12, 21); }};
    QTemporaryDir dir;
};

} // namespace

TEST_F(DelaysWindowTest, TheAnalysisMenuOpensOneWindowCreatedOnFirstUse) {
    EXPECT_EQ(in_main<QAction>("m_delays")->text(), QStringLiteral("Просрочка реализации…"));
    EXPECT_EQ(w.open_delays(), nullptr);
    open_delays();
    DelaysWindow* d = w.open_delays();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Просрочка реализации"));
    EXPECT_EQ(d->windowModality(), Qt::NonModal);
    EXPECT_EQ(control_label(),
              QStringLiteral("Список нереализованной продукции ещё не сформирован."));
    open_delays();
    // A second use of the menu brings back the same window instead of making another.
    EXPECT_EQ(w.open_delays(), d);
    // Esc closes it; closed, it is gone.
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
    QTest::keyClick(d, Qt::Key_Escape);
    // A window deleted on closing goes through a DeferredDelete event, which waits for the event
    // loop; this delivers it at once. From here on d may point to a deleted window, so only w is
    // asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.open_delays(), nullptr);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(dialogs.calls.isEmpty());
}

TEST_F(DelaysWindowTest, ShowsEveryLineItsGroupAndTheGroupsSharesOfTheTotal) {
    add_four_late_products();
    form(QStringLiteral("06 - Июнь"), QStringLiteral(" 2005 г."));
    open_delays();
    EXPECT_EQ(control_label(), QStringLiteral("Контрольная дата: 062005.    Строк: 4."));
    const QList<QStringList> lines{
        {"1", "Полка", "2", "100", "052005", "200", "1", "до 3 мес."},
        {"2", "Шкаф", "1", "3000", "092004", "3000", "9", "6–12 мес."},
        {"3", "Стол письменный", "10", "1500", "032004", "15000", "15", "свыше 12 мес."},
        {"4", "Диван", "1", "6000", "032003", "6000", "27", "свыше 12 мес."},
    };
    // Four lines for five products: Стул is planned for November 2005, after the control month,
    // and is left out. The others keep the order in which they were entered.
    EXPECT_EQ(cells("tbl_lines"), lines);
    // 200, 3000 and 21000 of 24200: 0,8264…, 12,3966… and 86,7768… %, taken down to 0,82,
    // 12,39 and 86,77 (99,98 %); the two hundredths missing go to the largest remainders,
    // 86,77|68… and 12,39|66….
    const QString point = QLocale::system().decimalPoint();
    auto pc = [&](const char* text) { return QString::fromLatin1(text).replace(',', point); };
    const QList<QStringList> groups{
        {"до 3 мес.", "не более 3", "1", "200", pc("0,82")},
        {"3–6 мес.", "более 3, не более 6", "0", "0", pc("0,00")},
        {"6–12 мес.", "более 6, не более 12", "1", "3000", pc("12,40")},
        {"свыше 12 мес.", "более 12", "2", "21000", pc("86,78")},
        {"Общая сумма", "", "4", "24200", pc("100,00")},
    };
    EXPECT_EQ(cells("tbl_groups"), groups);
    // The total is the statement's own.
    EXPECT_EQ(in_main<QLabel>("lb_rez")->text(), QStringLiteral("Общая сумма =  24200"));
    auto* chart = in_delays<DelayChart>("chart");
    // One bar for each group, with 0 for the empty one; the total has no bar.
    EXPECT_EQ(chart->bars(), (QList<double>{200, 0, 3000, 21000}));
    EXPECT_EQ(chart->category_title(), QStringLiteral("Просрочка"));
    EXPECT_EQ(chart->value_title(), QStringLiteral("Стоимость"));
}

TEST_F(DelaysWindowTest, NewBoundsRegroupTheLinesAndRenameTheGroups) {
    add_four_late_products();
    form(QStringLiteral("06 - Июнь"), QStringLiteral(" 2005 г."));
    open_delays();
    QSpinBox* third = in_delays<QSpinBox>("sp_bound3");
    third->setFocus();
    // The old bound is selected first, so that the typed digits replace it instead of joining it.
    third->selectAll();
    QTest::keyClicks(third, "24");
    EXPECT_EQ(w.open_delays()->bounds(), (AgeBounds{{3, 6, 24}}));
    EXPECT_EQ(cells("tbl_lines")[2][7], QStringLiteral("6–24 мес."));
    EXPECT_EQ(cells("tbl_lines")[3][7], QStringLiteral("свыше 24 мес."));
    // With 24 as the third bound, the delays of 9 and 15 months share a group: 3000 + 15000 =
    // 18000. Only the 27 months stay beyond it. The share column is left out of the comparison, as
    // its decimal sign depends on the system.
    EXPECT_EQ(cells("tbl_groups")[2].mid(0, 4),
              QStringList({"6–24 мес.", "более 6, не более 24", "2", "18000"}));
    EXPECT_EQ(cells("tbl_groups")[3].mid(0, 4),
              QStringList({"свыше 24 мес.", "более 24", "1", "6000"}));
    // The bounds stay rising: the first cannot reach the second.
    QSpinBox* first = in_delays<QSpinBox>("sp_bound1");
    // One less than the second bound, 6. QSpinBox cuts a larger value to its maximum, so setting 9
    // below gives 5.
    EXPECT_EQ(first->maximum(), 5);
    first->setValue(9);
    EXPECT_EQ(first->value(), 5);
    EXPECT_EQ(in_delays<QLabel>("lb_bounds_note")->text(),
              QStringLiteral("граница входит в группу, которую закрывает: «до 5 мес.» — не более "
                             "5 мес."));
}

TEST_F(DelaysWindowTest, FollowsEachFormingPassNotTheControlDateChosenSince) {
    add_four_late_products();
    // Opened before any statement is formed, so the lines checked below can come only from the
    // window following the pass.
    open_delays();
    form(QStringLiteral("06 - Июнь"), QStringLiteral(" 2005 г."));
    EXPECT_EQ(cells("tbl_lines").size(), 4);
    // A month chosen without a new pass changes nothing: the list is the last pass's.
    choose("com_month", QStringLiteral("01 - Январь"));
    EXPECT_EQ(control_label(), QStringLiteral("Контрольная дата: 062005.    Строк: 4."));
    QTest::mouseClick(in_main<QPushButton>("btn_calc"), Qt::LeftButton);
    // Against January 2005, Полка (May 2005) is no longer late and drops out, and Шкаф moves up to
    // the first row with 4 months.
    EXPECT_EQ(control_label(), QStringLiteral("Контрольная дата: 012005.    Строк: 3."));
    EXPECT_EQ(cells("tbl_lines")[0][6], QStringLiteral("4")); // Шкаф, September 2004
    // The narrow «Очистить» empties the lists only; the statement and this window keep the list.
    QTest::mouseClick(in_main<QPushButton>("btn_unrez_clr"), Qt::LeftButton);
    EXPECT_EQ(cells("tbl_lines").size(), 3);
    QTest::mouseClick(in_main<QPushButton>("btn_clear"), Qt::LeftButton);
    EXPECT_EQ(control_label(),
              QStringLiteral("Список нереализованной продукции ещё не сформирован."));
    EXPECT_TRUE(cells("tbl_lines").isEmpty());
    // With an empty list the total row remains, but its share is a dash because there is nothing
    // to divide by.
    EXPECT_EQ(cells("tbl_groups").back()[4], QStringLiteral("—"));
}

TEST_F(DelaysWindowTest, CopyAndCsvGiveTheWholeWindow) {
    add_four_late_products();
    form(QStringLiteral("06 - Июнь"), QStringLiteral(" 2005 г."));
    open_delays();
    const TextTable table = w.open_delays()->summary_table();
    EXPECT_EQ(table.front(), QStringList({"Просрочка реализации"}));
    EXPECT_EQ(table[1], QStringList({"Контрольная дата", "062005"}));
    EXPECT_EQ(table.back(),
              QStringList({"4", "Диван", "1", "6000", "032003", "6000", "27", "свыше 12 мес."}));
    // Emptied so that text left from elsewhere cannot pass for the copied table.
    QApplication::clipboard()->clear();
    in_delays<QPushButton>("btn_copy")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), tab_separated(table));
    // The name has no ending; the window adds ".csv", and the file is read back under that name.
    const QString path = dir.filePath("просрочка");
    dialogs.paths.push_back(path);
    in_delays<QPushButton>("btn_save_csv")->click();
    const auto saves = dialogs.of(Kind::Save);
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].request.name, QStringLiteral("Просрочка реализации.csv"));
    EXPECT_EQ(read_file(path + ".csv"), csv_bytes(table));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(DelaysWindowTest, ClosesWhenTheMainWindowCloses) {
    open_delays();
    // QPointer turns null when its object is deleted, so the check holds whether closing the main
    // window deletes this one or only hides it.
    QPointer<DelaysWindow> d = w.open_delays();
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(d.isNull() || !d->isVisible());
}

// However large the screen's scale, the window opens inside the screen with its buttons on it:
// the tables and the chart give up room and scroll.
TEST_F(DelaysWindowTest, WindowsOnTheScreen) {
    for (int i = 0; i < 30; ++i) {
        // The QByteArray is a temporary that lives until the end of this full expression, so the
        // pointer stays valid throughout add.
        add(QStringLiteral("Изделие %1").arg(i), "2", "100",
            QByteArray::number(200301 + i % 12 + i / 12 * 100).constData());
    }
    form(QStringLiteral("06 - Июнь"), QStringLiteral(" 2005 г."));
    open_delays();
    // The size and place are measured only once the window is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.open_delays()));
    expect_fits_screen(w.open_delays());
}
