// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"
#include "measurement_file.h"
#include "moments_chart.h"
#include "summary_fixture.h"
#include "summary_window.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/file_faults.h"
#include "ui/testing/menu_click.h"
#include "ui/testing/placement_check.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using Kind = FakeDialogs::Kind;

using SummaryWindow = SummaryWindowFixture;

} // namespace

TEST_F(SummaryWindow, TheAnalysisMenuStandsBetweenFileAndAbout) {
    QStringList titles;
    for (QAction* a : in_main<QMenuBar>("menubar")->actions()) {
        titles.append(a->text());
    }
    EXPECT_EQ(titles, QStringList({"&File", "А&нализ", "&About"}));
    const auto* item = in_main<QAction>("m_summary");
    EXPECT_EQ(item->text(), QStringLiteral("Сводка моментов…"));
    EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
    EXPECT_EQ(w->open_summary(), nullptr); // nothing is built before it is asked for
}

TEST_F(SummaryWindow, CtrlMOpensOneModelessWindowEvenFromAnEntryBox) {
    add("4", "1", "3");
    open_summary();
    Summary* s = w->open_summary();
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Сводка моментов"));
    EXPECT_EQ(s->windowModality(), Qt::NonModal);
    open_summary();
    EXPECT_EQ(w->open_summary(), s);
    // The main window still takes rows while the summary is open.
    add("5", "2", "3");
    EXPECT_EQ(w->next_row, 3);
    // Esc closes it, as «Закрыть» does; closed, it is gone.
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([s] { return QApplication::activeWindow() == s; }));
    QTest::keyClick(s, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->open_summary(), nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(dialogs.calls.isEmpty());
}

// The summary goes with the main window: Exit closes both and ends the program, unless the
// question about the rows not saved is answered «Отмена», which keeps both open.
TEST_F(SummaryWindow, TheSummaryClosesWithTheMainWindow) {
    const struct {
        const char* what;
        bool unsaved_row;
        bool closes;
    } cases[] = {{"nothing to lose", false, true}, {"«Отмена» to the question", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs = FakeDialogs{};
        start(QLocale(QLocale::English, QLocale::UnitedStates));
        if (c.unsaved_row) {
            add("4", "1", "3");
            dialogs.answers.push_back(MsgAnswer::Cancel);
        }
        open_summary();
        QPointer<Summary> s = w->open_summary();

        QSignalSpy last_closed(qApp, &QGuiApplication::lastWindowClosed);
        bool summary_open = false;
        int closed = -1;
        QTimer::singleShot(0, qApp, [&] {
            in_main<QAction>("m_exit")->trigger();
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            summary_open = s && s->isVisible();
            closed = int(last_closed.count());
            // Not quit(), which would close the main window again and ask again.
            QApplication::exit(0);
        });
        QApplication::exec();
        EXPECT_EQ(w->isVisible(), !c.closes);
        EXPECT_EQ(summary_open, !c.closes);
        EXPECT_EQ(closed, c.closes ? 1 : 0);
        EXPECT_EQ(dialogs.messages().size(), c.unsaved_row ? 1 : 0);
    }
}

// A click on the menu item shows the summary before it returns, as Ctrl+M does: the menu runs
// no effect and no timer before its command.
TEST_F(SummaryWindow, TheMenuItemShowsTheSummaryAtOnce) {
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_FadeMenu));
    auto* menu = in_main<QMenu>("m_analysis");
    EXPECT_EQ(menu->style()->styleHint(QStyle::SH_Menu_FlashTriggeredItem, nullptr, menu), 0);
    EXPECT_EQ(menu->style()->styleHint(QStyle::SH_Menu_FadeOutOnHide, nullptr, menu), 0);
    click_menu_item(in_main<QMenuBar>("menubar"), menu, in_main<QAction>("m_summary"));
    ASSERT_NE(w->open_summary(), nullptr);
    EXPECT_TRUE(w->open_summary()->isVisible());
    EXPECT_FALSE(menu->isVisible());
}

// Enter presses the focused button, as in every window: «Закрыть» closes the summary.
TEST_F(SummaryWindow, EnterPressesTheFocusedButton) {
    open_summary();
    QPointer<Summary> s = w->open_summary();
    ASSERT_TRUE(s);
    auto* close_button = s->findChild<QPushButton*>(QStringLiteral("btn_close"));
    ASSERT_NE(close_button, nullptr);
    close_button->setFocus();
    QTest::keyClick(close_button, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());
}

TEST_F(SummaryWindow, ShowsTheMessagesFiguresAndFollowsEveryChange) {
    open_summary();
    EXPECT_EQ(rows_label(), QStringLiteral("Строк: 0.    Среднее значение замеров: —"));
    EXPECT_EQ(cell("tbl_moments", 0, 0), QStringLiteral("—"));
    EXPECT_EQ(cell("tbl_derived", 5, 1), QStringLiteral("—"));
    EXPECT_EQ(in_summary<MomentsChart>("chart")->category_count(), 0);

    add("4", "1", "3");
    add("5", "2", "3");
    add("7", "4", "3");
    EXPECT_EQ(rows_label(), QStringLiteral("Строк: 3.    Среднее значение замеров:  5"));
    // Rows are orders 1 to 4; columns raw X, raw Y, central X, central Y.
    EXPECT_EQ(cell("tbl_moments", 0, 0), QStringLiteral("2.33333"));
    EXPECT_EQ(cell("tbl_moments", 2, 0), QStringLiteral("24.33333"));
    EXPECT_EQ(cell("tbl_moments", 0, 2), QStringLiteral(" .33333"));
    EXPECT_EQ(cell("tbl_moments", 1, 2), QStringLiteral(" 1.66667"));
    EXPECT_EQ(cell("tbl_moments", 1, 3), QStringLiteral(" 0"));
    EXPECT_EQ(cell("tbl_derived", 1, 0), QStringLiteral("1.55556"));
    EXPECT_EQ(cell("tbl_derived", 6, 1), QStringLiteral("—")); // Y has no spread: no g₁
    EXPECT_EQ(in_summary<MomentsChart>("chart")->category_count(), 3);
    // The working lines and the two lines of sums.
    EXPECT_EQ(in_summary<QTableWidget>("tbl_working")->rowCount(), 5);
    EXPECT_EQ(cell("tbl_working", 3, 3), QStringLiteral("273"));
    EXPECT_EQ(cell("tbl_working", 4, 5), QStringLiteral("1.55556"));

    // The same digits as the message of the same moment.
    in_main<QLineEdit>("txt_value")->setText(QStringLiteral("2"));
    QTest::mouseClick(in_main<QPushButton>("btn_calc_center"), Qt::LeftButton);
    EXPECT_TRUE(w->msg_text.contains(QStringLiteral(": ") + cell("tbl_moments", 1, 2) + "\r\n"));

    // Clear, open and close each update it.
    QTest::mouseClick(in_main<QPushButton>("btn_clr"), Qt::LeftButton);
    EXPECT_EQ(rows_label(), QStringLiteral("Строк: 0.    Среднее значение замеров: —"));
    EXPECT_EQ(cell("tbl_moments", 0, 0), QStringLiteral("—"));
    const QString path = dir.filePath("rows.dat");
    ASSERT_TRUE(write_file(path, encode_row({3, 1, 5}) + encode_row({2, 2, 7})));
    dialogs.paths.push_back(path);
    in_main<QAction>("m_open")->trigger();
    EXPECT_EQ(rows_label(), QStringLiteral("Строк: 2.    Среднее значение замеров:  2"));
    EXPECT_EQ(cell("tbl_moments", 1, 3), QStringLiteral(" 1"));
    in_main<QAction>("m_close")->trigger();
    EXPECT_EQ(rows_label(), QStringLiteral("Строк: 0.    Среднее значение замеров: —"));
}

TEST_F(SummaryWindow, TheWorkingFollowsTheChosenColumn) {
    in_main<QRadioButton>("op_y")->click();
    add("4", "1", "3");
    add("5", "2", "6");
    open_summary();
    auto* column = in_summary<QComboBox>("cmb_column");
    EXPECT_EQ(column->currentText(), QStringLiteral("Y")); // as chosen in the main window
    auto* working = in_summary<QTableWidget>("tbl_working");
    EXPECT_EQ(working->horizontalHeaderItem(0)->text(), QStringLiteral("yᵢ"));
    EXPECT_EQ(cell("tbl_working", 1, 1), QStringLiteral("36"));
    EXPECT_EQ(in_summary<QLabel>("lb_mean")->text(), QStringLiteral("ȳ = 4.5"));
    column->setCurrentIndex(0);
    EXPECT_EQ(working->horizontalHeaderItem(7)->text(), QStringLiteral("(xᵢ − x̄)⁴"));
    EXPECT_EQ(cell("tbl_working", 1, 1), QStringLiteral("4"));
    EXPECT_EQ(in_summary<QLabel>("lb_mean")->text(), QStringLiteral("x̄ = 1.5"));
}

TEST_F(SummaryWindow, TheChartHasRussianAxisTitles) {
    add("4", "1", "3");
    open_summary();
    auto* chart = in_summary<MomentsChart>("chart");
    EXPECT_EQ(chart->category_title(), QStringLiteral("Номер строки"));
    EXPECT_EQ(chart->value_title(), QStringLiteral("Значение"));
    EXPECT_LE(chart->scale().low, 0.0);
    EXPECT_GE(chart->scale().high, 3.0);
}

TEST_F(SummaryWindow, TheChartLeavesRoomForTheMarkersOfTheLargestAndSmallestValues) {
    add("4", "1", "3");
    add("5", "2", "3");
    add("7", "4", "3");
    open_summary();
    const ChartScale& scale = in_summary<MomentsChart>("chart")->scale();
    // 4 px of a plot 100 px high; the axis takes in zero as well.
    const double room = 0.04 * (scale.high - scale.low);
    EXPECT_GE(scale.high - 4, room);
    EXPECT_GE(0 - scale.low, room);
}

TEST_F(SummaryWindow, CopyPutsTheWholeSummaryOnTheClipboardAsTabSeparatedText) {
    start(QLocale(QLocale::Russian, QLocale::Russia));
    add("4", "1", "3");
    add("5", "2", "3");
    open_summary();
    QApplication::clipboard()->clear();
    in_summary<QPushButton>("btn_copy")->click();
    const QString text = QApplication::clipboard()->text();
    EXPECT_EQ(text, tab_separated(w->open_summary()->summary_table()));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Сводка моментов\nСтрок\t2\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n1\t1,5\t3\t0\t0\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nСреднее\t1,5\t3\tx̄ = Σfᵢxᵢ / n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nСумма\t3\t5\t9\t17\t0\t0,5\t0\t0,125\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nСумма / n\t3\t9\t27\t81\t0\t0\t0\t0\n")));
    // The working of Y ends with the way back from the moments about the origin.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\nμ₄ = h⁴(m₄ − 4m₁m₃ + 6m₁²m₂ − 3m₁⁴)\t"
                                             "1⁴·(81 − 4·3·27 + 6·3²·9 − 3·3⁴)\t0\n")));
}

TEST_F(SummaryWindow, SaveAsCsvWritesUtf8WithBomSemicolonsAndDecimalCommas) {
    start(QLocale(QLocale::Russian, QLocale::Russia));
    add("4", "1", "3");
    add("5", "2", "3");
    open_summary();
    const QString path = dir.filePath("сводка.csv");
    dialogs.paths.push_back(path);
    in_summary<QPushButton>("btn_save_csv")->click();
    const auto saves = dialogs.of(Kind::Save);
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].request.name, QStringLiteral("Сводка моментов.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes, csv_bytes(w->open_summary()->summary_table()));
    EXPECT_TRUE(bytes.startsWith(QByteArray("\xEF\xBB\xBF") +
                                 QStringLiteral("Сводка моментов\r\nСтрок;2\r\n").toUtf8()));
    EXPECT_TRUE(bytes.contains("\r\n1;1,5;3;0;0\r\n"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(SummaryWindow, TheChartIsDrawnInThePalettesColours) {
    add("4", "1", "3");
    add("5", "2", "6");
    open_summary();
    auto* chart = in_summary<MomentsChart>("chart");
    for (const QColor base : {QColor(Qt::white), QColor(30, 30, 30)}) {
        QPalette p = chart->palette();
        p.setColor(QPalette::Base, base);
        p.setColor(QPalette::Text, base.lightness() > 128 ? Qt::black : Qt::white);
        chart->setPalette(p);
        const QImage image = chart->grab().toImage();
        EXPECT_EQ(image.pixelColor(1, 1), base); // the background, outside the plot
        // The value axis title, turned along the left edge, is drawn in the text colour (its
        // smoothed edges in shades between the two).
        const int text = p.color(QPalette::Text).lightness();
        bool text_seen = false;
        for (int x = 0; x < 24 && !text_seen; ++x) {
            for (int y = 0; y < image.height() && !text_seen; ++y) {
                text_seen = std::abs(image.pixelColor(x, y).lightness() - text) < 64;
            }
        }
        EXPECT_TRUE(text_seen);
    }
}

// However large the screen's scale, the summary opens inside the screen with its buttons on it:
// the tables and the chart give up room and scroll.
TEST_F(SummaryWindow, WindowsOnTheScreen) {
    for (int i = 1; i <= 12; ++i) {
        add(QByteArray::number(i).constData(), QByteArray::number(i * 3 % 7).constData(),
            QByteArray::number(i % 5).constData());
    }
    open_summary();
    // Every line of the figures, and a note over them.
    in_summary<QCheckBox>("chk_weights")->setChecked(true);
    in_summary<QLineEdit>("txt_width")->setText(QStringLiteral("2"));
    in_summary<QLineEdit>("txt_origin")->setText(QStringLiteral("x"));
    Summary* s = w->open_summary();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
    expect_fits_screen(s);
}
