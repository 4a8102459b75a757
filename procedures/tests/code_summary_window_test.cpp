// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_chart.h"
#include "code_summary_window.h"
#include "fake_dialogs.h"
#include "helpers.h"
#include "main_window.h"
#include "menu_click.h"
#include "result_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Kind = FakeDialogs::Kind;

class CodeSummaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MW>(dialogs);
        window->show();
    }

    QAction* item() const { return window->findChild<QAction*>(QStringLiteral("an001")); }

    void open_register(const QList<std::pair<QString, std::int16_t>>& rows) {
        QByteArray bytes;
        for (const auto& [code, col] : rows) {
            bytes += raw_record(QStringLiteral("Завод"), code, col);
        }
        const QString path = dir.filePath(QStringLiteral("r%1.dat").arg(++files));
        write_bytes(path, bytes);
        dialogs.paths.push_back(path);
        window->findChild<QAction*>(QStringLiteral("fl002"))->trigger();
    }
    void close_register() const { window->findChild<QAction*>(QStringLiteral("fl003"))->trigger(); }

    template <class T> T* in_summary(const char* name) const {
        EXPECT_NE(window->open_code_summary(), nullptr);
        T* w = window->open_code_summary()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QList<QStringList> shown() const {
        auto* table = in_summary<QTableWidget>("tbl_codes");
        QList<QStringList> out;
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList line;
            for (int c = 0; c < table->columnCount(); ++c) {
                line.append(table->item(r, c)->text());
            }
            out.append(line);
        }
        return out;
    }
    QString share(const char* english) const {
        return QString::fromLatin1(english).replace('.', QLocale::system().decimalPoint());
    }

    FakeDialogs dialogs;
    std::unique_ptr<MW> window;
    QTemporaryDir dir;
    int files = 0;
};

} // namespace

TEST_F(CodeSummaryTest, TheAnalysisMenuIsEnabledWhileARegisterIsOpen) {
    QStringList titles;
    for (QAction* a : window->menuBar()->actions()) {
        titles.append(a->text());
    }
    EXPECT_EQ(titles, QStringList({"File", "Анализ", "About"}));
    EXPECT_EQ(item()->text(), QStringLiteral("Сводка по кодам…"));
    EXPECT_FALSE(item()->isEnabled());
    open_register({{"7", 2}});
    EXPECT_TRUE(item()->isEnabled());
    close_register();
    EXPECT_FALSE(item()->isEnabled());
    EXPECT_EQ(window->open_code_summary(), nullptr);
}

TEST_F(CodeSummaryTest, ShowsEachCodeWithTheTotalLineAndFollowsTheRegister) {
    open_register({{"12", 3}, {"5", 4}, {"012", 6}, {"7", 0}});
    item()->trigger();
    CodeSummaryWindow* s = window->open_code_summary();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Сводка по кодам выбытия"));
    auto* table = in_summary<QTableWidget>("tbl_codes");
    QStringList headings;
    for (int c = 0; c < table->columnCount(); ++c) {
        headings.append(table->horizontalHeaderItem(c)->text());
    }
    EXPECT_EQ(headings, code_headings());
    // The register's file ends at the record whose count is 0.
    EXPECT_EQ(shown(), QList<QStringList>({{"5", "1", "4", share("30.77")},
                                           {"12", "2", "9", share("69.23")},
                                           {"Итого", "3", "13", share("100.00")}}));
    EXPECT_TRUE(table->item(2, 0)->font().bold());
    auto* chart = in_summary<CodeChart>("chart");
    EXPECT_EQ(chart->bars(), QList<double>({4, 9}));
    EXPECT_EQ(chart->category_title(), QStringLiteral("Код выбытия"));
    EXPECT_EQ(chart->value_title(), QStringLiteral("Выбыло, человек"));

    // A second request shows the same window; close and a new register update it.
    item()->trigger();
    EXPECT_EQ(window->open_code_summary(), s);
    close_register();
    EXPECT_EQ(shown(), QList<QStringList>({{"Итого", "0", "0", "—"}}));
    EXPECT_EQ(chart->category_count(), 0);
    open_register({{"1", 5}, {"1.0", 5}});
    EXPECT_EQ(shown(), QList<QStringList>({{"1", "2", "10", share("100.00")},
                                           {"Итого", "2", "10", share("100.00")}}));
    in_summary<QPushButton>("btn_close")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->open_code_summary(), nullptr);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(CodeSummaryTest, CopyAndCsvGiveTheWholeTable) {
    open_register({{"2", 1}, {"1", 3}});
    item()->trigger();
    const TextTable table = window->open_code_summary()->summary_table();
    EXPECT_EQ(table.size(), 5);
    QApplication::clipboard()->clear();
    in_summary<QPushButton>("btn_copy")->click();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Сводка по кодам выбытия\nКод выбытия\tЗаписей\tВыбыло, человек\t"
                             "Доля, %\n1\t1\t3\t") +
                  share("75.00") + QStringLiteral("\n2\t1\t1\t") + share("25.00") +
                  QStringLiteral("\nИтого\t2\t4\t") + share("100.00") + QStringLiteral("\n"));

    const QString path = dir.filePath(QStringLiteral("коды.csv"));
    dialogs.paths.push_back(path);
    in_summary<QPushButton>("btn_save_csv")->click();
    const auto saves = dialogs.of(Kind::Save);
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].request.name, QStringLiteral("Сводка по кодам.csv"));
    EXPECT_EQ(read_bytes(path), csv_bytes(table));
    EXPECT_TRUE(read_bytes(path).endsWith(
        (QStringLiteral("\r\nИтого;2;4;") + share("100.00") + QStringLiteral("\r\n")).toUtf8()));

    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// The summary goes with its main window, whatever else stays open: Exit closes it, and ends
// the program when the summary was the only other window; a result window still open keeps
// the program running without the summary until it is closed too.
TEST_F(CodeSummaryTest, TheSummaryClosesWithTheMainWindow) {
    for (const bool with_result : {false, true}) {
        SCOPED_TRACE(with_result ? "with the result window open" : "the summary alone");
        window = std::make_unique<MW>(dialogs);
        window->show();
        open_register({{"7", 2}});
        item()->trigger();
        QPointer<CodeSummaryWindow> summary = window->open_code_summary();
        ASSERT_TRUE(summary);
        QPointer<Result> result;
        if (with_result) {
            window->findChild<QAction*>(QStringLiteral("fl005"))->trigger();
            result = window->open_result();
            ASSERT_TRUE(result);
        }

        // The application tells of its last window only while its event loop runs.
        QSignalSpy last_closed(qApp, &QGuiApplication::lastWindowClosed);
        int after_exit = -1;
        bool summary_open = true;
        bool result_open = false;
        int after_result = -1;
        QTimer::singleShot(0, qApp, [&] {
            window->findChild<QAction*>(QStringLiteral("fl007"))->trigger();
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            after_exit = int(last_closed.count());
            summary_open = summary && summary->isVisible();
            result_open = result && result->isVisible();
            if (result) {
                result->close();
                QApplication::processEvents();
            }
            after_result = int(last_closed.count());
            QApplication::quit();
        });
        QApplication::exec();
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(summary_open);
        EXPECT_FALSE(summary);
        EXPECT_EQ(result_open, with_result);
        EXPECT_EQ(after_exit, with_result ? 0 : 1);
        EXPECT_EQ(after_result, 1);
    }
}

// «Сводка по кодам…» has Ctrl+M, the shortcut of moments' «Сводка моментов…», free among this
// window's own (Ctrl+N, Ctrl+O, Ctrl+Z, Ctrl+X, F1). The shortcut and a click on the menu item
// both show the summary before they return: the menu runs no effect and no timer before its
// command.
TEST_F(CodeSummaryTest, CtrlMAndTheMenuItemShowTheSummaryAtOnce) {
    EXPECT_EQ(item()->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
    open_register({{"7", 2}});
    // Shortcuts act in the active window.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* codes = window->findChild<QListWidget*>(QStringLiteral("code_list"));
    codes->setFocus();
    QTest::keyClick(codes, Qt::Key_M, Qt::ControlModifier);
    QPointer<CodeSummaryWindow> by_key = window->open_code_summary();
    ASSERT_TRUE(by_key);
    EXPECT_TRUE(by_key->isVisible());
    by_key->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(by_key);

    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_FadeMenu));
    auto* menu = window->findChild<QMenu*>(QStringLiteral("an01"));
    EXPECT_EQ(menu->style()->styleHint(QStyle::SH_Menu_FlashTriggeredItem, nullptr, menu), 0);
    EXPECT_EQ(menu->style()->styleHint(QStyle::SH_Menu_FadeOutOnHide, nullptr, menu), 0);
    click_menu_item(window->menuBar(), menu, item());
    ASSERT_NE(window->open_code_summary(), nullptr);
    EXPECT_TRUE(window->open_code_summary()->isVisible());
    EXPECT_FALSE(menu->isVisible());
}

TEST(CodeChart, BarsInThePalettesHighlightWithRoomForTheirNumbers) {
    CodeChart chart;
    chart.resize(400, 300);
    chart.set_bars({"1", "2", "3"}, {30, -10, 0});
    EXPECT_LT(chart.scale().low, -10);
    EXPECT_GT(chart.scale().high, 30);
    for (const QColor highlight : {QColor(48, 140, 198), QColor(200, 120, 0)}) {
        QPalette p = chart.palette();
        p.setColor(QPalette::Highlight, highlight);
        p.setColor(QPalette::Base, Qt::white);
        chart.setPalette(p);
        const QImage image = chart.grab().toImage();
        EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white));
        int bar_pixels = 0;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                bar_pixels += image.pixelColor(x, y) == highlight ? 1 : 0;
            }
        }
        EXPECT_GT(bar_pixels, 1000);
    }
}
