// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_chart.h"
#include "code_structure.h"
#include "code_summary_window.h"
#include "helpers.h"
#include "main_window.h"
#include "pareto_chart.h"
#include "result_window.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/menu_click.h"
#include "ui/testing/placement_check.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Kind = FakeDialogs::Kind;

// Works the code summary window through the main window's commands and checks what it shows: the
// tables and notes of its tabs, copying, CSV files and the comparison with a second register.
// Registers are written as temporary files, and each path is queued in dialogs.paths before the
// command that asks for it. Widgets are looked up by object name in the summary open at that
// moment, so it has to be shown before a helper reads from it. The two charts are also tested
// alone, by their scale and by counting coloured pixels in a grabbed image.
class CodeSummaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MW>(dialogs);
        window->show();
    }

    // Looked up at each call and not kept, since one test replaces the main window.
    QAction* item() const { return window->findChild<QAction*>(QStringLiteral("an001")); }

    // A register file of these rows.
    QString register_file(const QList<std::pair<QString, std::int16_t>>& rows) {
        QByteArray bytes;
        for (const auto& [code, col] : rows) {
            bytes += raw_record(QStringLiteral("Завод"), code, col);
        }
        // The names count up within a test, so the first register written is r1.dat. The
        // comparison test relies on that when it chooses the open register's own file.
        const QString path = dir.filePath(QStringLiteral("r%1.dat").arg(++files));
        EXPECT_TRUE(write_file(path, bytes)) << qPrintable(path);
        return path;
    }
    // The path has to be queued before the trigger, as the command asks for its file while it
    // runs.
    void open_register(const QList<std::pair<QString, std::int16_t>>& rows) {
        dialogs.paths.push_back(register_file(rows));
        window->findChild<QAction*>(QStringLiteral("fl002"))->trigger();
    }
    // Without a value the fake dialog answers as if it had been cancelled.
    void compare_with(const std::optional<QString>& path) {
        dialogs.paths.push_back(path);
        in_summary<QPushButton>("btn_compare")->click();
    }
    QString label(const char* name) const { return in_summary<QLabel>(name)->text(); }
    QStringList headings(const char* name) const {
        auto* table = in_summary<QTableWidget>(name);
        QStringList out;
        for (int c = 0; c < table->columnCount(); ++c) {
            out.append(table->horizontalHeaderItem(c)->text());
        }
        return out;
    }
    // A text with the decimal point of the system's locale in its numbers (a point between two
    // digits); other points, as in «п.п.», stay.
    static QString dec(const char* english) {
        // The digits are looked at but not matched, so the replacement touches the point alone:
        // 95.00 becomes 95,00 where the locale has a comma.
        static const QRegularExpression point(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
        return QString::fromUtf8(english).replace(point, QLocale::system().decimalPoint());
    }
    // The same conversion for whole tables. Texts without a decimal number, such as codes, groups
    // and formulas, come out unchanged.
    static QList<QStringList> dec(const QList<QStringList>& lines) {
        QList<QStringList> out;
        for (const QStringList& line : lines) {
            QStringList cells;
            for (const QString& cell : line) {
                // The temporary UTF-8 buffer lives to the end of the full expression, long enough
                // for dec to read it.
                cells.append(dec(cell.toUtf8().constData()));
            }
            out.append(cells);
        }
        return out;
    }
    void close_register() const { window->findChild<QAction*>(QStringLiteral("fl003"))->trigger(); }

    // Searches by type and object name through the whole window, so widgets on tabs that are not
    // shown are found too. The pointer is good only while this summary exists; a test that closes
    // the window has to look its widgets up again.
    template <class T> T* in_summary(const char* name) const {
        EXPECT_NE(window->open_code_summary(), nullptr);
        T* w = window->open_code_summary()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Reads the cells row by row as texts, the total line included. item() gives null for a cell
    // that was never set, so the tables have to fill even their blank cells.
    QList<QStringList> shown(const char* name = "tbl_codes") const {
        auto* table = in_summary<QTableWidget>(name);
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
    // Replaces each point and is meant for a single number; dec is the one for texts with other
    // points in them.
    QString share(const char* english) const {
        return QString::fromLatin1(english).replace('.', QLocale::system().decimalPoint());
    }

    // Comes before window, so it outlives the window constructed with it.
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
    // The & in a menu title marks the access key and is part of the action's text.
    EXPECT_EQ(titles, QStringList({"&File", "А&нализ", "&About"}));
    EXPECT_EQ(item()->text(), QStringLiteral("Сводка по кодам…"));
    EXPECT_FALSE(item()->isEnabled());
    open_register({{"7", 2}});
    EXPECT_TRUE(item()->isEnabled());
    close_register();
    EXPECT_FALSE(item()->isEnabled());
    // Opening and closing a register does not bring up the summary by itself.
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
    // One bar per code and none for the total line, whose 13 persons would overtop them both.
    EXPECT_EQ(chart->bars(), QList<double>({4, 9}));
    EXPECT_EQ(chart->category_title(), QStringLiteral("Код выбытия"));
    EXPECT_EQ(chart->value_title(), QStringLiteral("Выбыло, человек"));

    // A second request shows the same window; close and a new register update it.
    item()->trigger();
    EXPECT_EQ(window->open_code_summary(), s);
    close_register();
    // Closing the register leaves the summary window open, with nothing but a total of 0 in it.
    EXPECT_EQ(shown(), QList<QStringList>({{"Итого", "0", "0", "—"}}));
    EXPECT_EQ(chart->category_count(), 0);
    open_register({{"1", 5}, {"1.0", 5}});
    EXPECT_EQ(shown(), QList<QStringList>({{"1", "2", "10", share("100.00")},
                                           {"Итого", "2", "10", share("100.00")}}));
    in_summary<QPushButton>("btn_close")->click();
    // A closed window is deleted through a deferred event, and no event loop is running here to
    // deliver it. Without this call open_code_summary() could still return the closed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->open_code_summary(), nullptr);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(CodeSummaryTest, CopyAndCsvGiveTheWholeTable) {
    open_register({{"2", 1}, {"1", 3}});
    item()->trigger();
    const TextTable table = window->open_code_summary()->summary_table();
    // The title, the headings, two codes and the total.
    EXPECT_EQ(table.size(), 5);
    // Emptied first, so that text from an earlier test cannot pass for this copy.
    QApplication::clipboard()->clear();
    in_summary<QPushButton>("btn_copy")->click();
    // Cells are parted by tabs, and each row ends in a line feed, the last one too.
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
    EXPECT_EQ(read_file(path), csv_bytes(table));
    // The comparison with csv_bytes would not notice a change of the format itself, so the last
    // line is spelled out: semicolons, CRLF and UTF-8.
    EXPECT_TRUE(read_file(path).endsWith(
        (QStringLiteral("\r\nИтого;2;4;") + share("100.00") + QStringLiteral("\r\n")).toUtf8()));

    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST(CodeChart, BarsStandOnTheBottomOfThePlotWithRoomAboveTheTallest) {
    CodeChart chart;
    chart.set_bars({"7", "12", "31"}, {8, 25, 20});
    // With no negative bar the scale starts at exactly 0, without a margin below, so the bars
    // stand on the bottom edge.
    EXPECT_EQ(chart.scale().low, 0.0);
    EXPECT_EQ(chart.scale().ticks.front(), 0.0);
    // The tallest bar is 25. At least 4 % of the scale has to stay free above it.
    EXPECT_GE(chart.scale().high - 25, 0.04 * chart.scale().high);
}

TEST_F(CodeSummaryTest, TheStructureTabGroupsTheCodesWithAParetoChart) {
    // 12 and 012 are one code of 80 persons: the running share before 31 is exactly 80 % and
    // before 7 exactly 95 %.
    open_register({{"7", 5}, {"12", 50}, {"31", 15}, {"012", 30}});
    item()->trigger();
    auto* tabs = in_summary<QTabWidget>("tabs");
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i) {
        titles.append(tabs->tabText(i));
    }
    EXPECT_EQ(titles, QStringList({"По кодам", "Структура (ABC)", "Сдвиг структуры"}));
    EXPECT_EQ(tabs->currentIndex(), 0);
    // The choice of tab also decides what Copy and CSV take further down.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(headings("tbl_abc"), QStringList({"Код выбытия", "Выбыло, человек", "Доля, %",
                                                "Накопленная доля, %", "Группа"}));
    EXPECT_EQ(shown("tbl_abc"), dec({{"12", "80", "80.00", "80.00", "A"},
                                     {"31", "15", "15.00", "95.00", "B"},
                                     {"7", "5", "5.00", "100.00", "C"},
                                     {"Итого", "100", "100.00", "", ""}}));
    // Row 3 is the total, after the three codes.
    EXPECT_TRUE(in_summary<QTableWidget>("tbl_abc")->item(3, 0)->font().bold());
    EXPECT_EQ(label("lbl_abc_rule"),
              QStringLiteral("Коды упорядочены по числу выбывших, от большего к меньшему. Группа "
                             "A — коды, взятые, пока накопленная доля до кода меньше 80 %; группа "
                             "B — пока она меньше 95 %; группа C — остальные."));
    // Three positive counts need no explanation, so the label is hidden and not merely empty.
    EXPECT_FALSE(in_summary<QLabel>("lbl_note")->isVisible());
    auto* pareto = in_summary<ParetoChart>("pareto");
    // The bars are shares in per cent, not persons, so they fit the same axis as the running share
    // in line(). The total line is in neither.
    EXPECT_EQ(pareto->bars(), QList<double>({80, 15, 5}));
    EXPECT_EQ(pareto->line(), QList<double>({80, 95, 100}));
    EXPECT_EQ(pareto->category_title(), QStringLiteral("Код выбытия"));
    EXPECT_EQ(pareto->value_title(), QStringLiteral("Доля, %"));

    // Copy and CSV take the table of the tab shown.
    in_summary<QPushButton>("btn_copy")->click();
    EXPECT_EQ(QApplication::clipboard()->text(),
              dec("Структура по кодам выбытия (ABC)\nКод выбытия\tВыбыло, человек\tДоля, "
                  "%\tНакопленная доля, %\tГруппа\n12\t80\t80.00\t80.00\tA\n31\t15\t15.00\t95."
                  "00\tB\n7\t5\t5.00\t100.00\tC\nИтого\t100\t100.00\t\t\n"));
    const QString path = dir.filePath(QStringLiteral("abc.csv"));
    dialogs.paths.push_back(path);
    in_summary<QPushButton>("btn_save_csv")->click();
    ASSERT_EQ(dialogs.of(Kind::Save).size(), 1);
    EXPECT_EQ(dialogs.of(Kind::Save)[0].request.name, QStringLiteral("Структура по кодам.csv"));
    EXPECT_EQ(read_file(path), csv_bytes(window->open_code_summary()->structure_table()));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// The note and the dashes depend on the sums of the codes. One register has a negative code and a
// total other than 0, the next a total of 0, and the last is ordinary, all shown in turn by the
// same open window.
TEST_F(CodeSummaryTest, SharesOfCountsWithMixedSignsAreExplained) {
    const QString note = QStringLiteral(
        "В базе есть коды с отрицательным числом выбывших. Доли взяты от алгебраической суммы "
        "всех чисел выбывших, то есть суммы с учётом знаков (она равна 13), поэтому отдельная "
        "доля может быть больше 100 % или меньше 0 %, а все доли вместе дают 100 %. Группы ABC "
        "не определяются: деление на группы имеет смысл только для неотрицательных чисел.");
    open_register({{"1", 17}, {"2", -4}});
    item()->trigger();
    // The shares are taken from 17 − 4 = 13: 17 / 13 is 130.77 % and −4 / 13 is −30.77 %.
    EXPECT_EQ(shown(), dec({{"1", "1", "17", "130.77"},
                            {"2", "1", "-4", "-30.77"},
                            {"Итого", "2", "13", "100.00"}}));
    EXPECT_TRUE(in_summary<QLabel>("lbl_note")->isVisible());
    EXPECT_EQ(label("lbl_note"), note);
    // The note is also the last row of the table, so a copied or saved table carries its
    // explanation along.
    EXPECT_EQ(window->open_code_summary()->summary_table().back(), QStringList({note}));
    in_summary<QTabWidget>("tabs")->setCurrentIndex(1);
    EXPECT_EQ(shown("tbl_abc"), dec({{"1", "17", "130.77", "130.77", "—"},
                                     {"2", "-4", "-30.77", "100.00", "—"},
                                     {"Итого", "13", "100.00", "", ""}}));
    // isVisible() needs the label's parents to be visible too, so this shows that the note can be
    // seen from the second tab as well.
    EXPECT_TRUE(in_summary<QLabel>("lbl_note")->isVisible());

    // A register whose counts add up to 0 has no shares to explain, and says so.
    close_register();
    open_register({{"1", 5}, {"2", -5}});
    EXPECT_EQ(label("lbl_note"),
              QStringLiteral("Сумма выбывших по базе с учётом знаков равна 0, поэтому доли не "
                             "определены (—) и группы ABC не определяются."));
    // Without shares there is nothing to draw, although the register has two codes.
    EXPECT_EQ(in_summary<ParetoChart>("pareto")->category_count(), 0);
    // An ordinary register hides the note again.
    close_register();
    open_register({{"1", 5}});
    EXPECT_FALSE(in_summary<QLabel>("lbl_note")->isVisible());
}

TEST_F(CodeSummaryTest, ComparesTheSharesWithASecondRegisterFile) {
    // d₀ 60, 30, 10, 0 and d₁ 50, 30, 0, 20 %: the figures worked by hand in the engine's test.
    open_register({{"1", 4}, {"2", 3}, {"01", 2}, {"3", 1}});
    // Written after the open register, so this is r2.dat. 1.0 and 02 have to be matched with the
    // codes 1 and 2 of the first file.
    const QString second = register_file({{"1.0", 5}, {"02", 3}, {"4", 2}});
    item()->trigger();
    EXPECT_EQ(label("lbl_shift_files"),
              QStringLiteral("Нажмите «Сравнить с другой базой…» и выберите второй файл базы: доли "
                             "кодов в нём (d₁) сравниваются с долями в открытой базе (d₀)."));
    compare_with(second);
    const auto opens = dialogs.of(Kind::Open);
    // The first request came from opening the register, the second from the comparison.
    ASSERT_EQ(opens.size(), 2);
    EXPECT_EQ(opens[1].request.title, QStringLiteral("Сравнить с другой базой"));
    // No second file has been chosen yet, so the dialog offers no name.
    EXPECT_TRUE(opens[1].request.name.isEmpty());
    auto* tabs = in_summary<QTabWidget>("tabs");
    // The comparison brings its tab to the front without a click on it.
    EXPECT_EQ(tabs->currentWidget()->objectName(), QStringLiteral("tab_shift"));
    EXPECT_EQ(label("lbl_shift_files"),
              QStringLiteral("d₀ — доли открытой базы, d₁ — доли базы «%1»")
                  .arg(QFileInfo(second).fileName()));
    EXPECT_EQ(headings("tbl_shift"), QStringList({"Код выбытия", "d₀, %", "d₁, %", "d₁ − d₀, п.п.",
                                                  "|d₁ − d₀|, п.п.", "(d₁ − d₀)²"}));
    // The signed differences −10 + 0 − 10 + 20 cancel to 0, as they do whenever both sides add up
    // to 100. The total line therefore tells something through the absolute values, 40, and the
    // squares, 600. A code missing from one file still has its row, with a share of 0 on that
    // side.
    EXPECT_EQ(shown("tbl_shift"), dec({{"1", "60.00", "50.00", "-10.00", "10.00", "100.00"},
                                       {"2", "30.00", "30.00", "0.00", "0.00", "0.00"},
                                       {"3", "10.00", "0.00", "-10.00", "10.00", "100.00"},
                                       {"4", "0.00", "20.00", "20.00", "20.00", "400.00"},
                                       {"Итого", "100.00", "100.00", "0.00", "40.00", "600.00"}}));
    EXPECT_EQ(headings("tbl_indices"),
              QStringList({"Показатель", "Формула", "Расчёт", "Значение"}));
    // k is 4, the number of codes found in either file, not in one of them. So 40 / 4 = 10.00 and
    // √(600 / 4) = 12.25. The third denominator is 110² + 60² + 10² + 20² = 16200; the fourth adds
    // 50² + 30² + 20² = 3800 and 60² + 30² + 10² = 4600, and √(600 / 8400) is 0.2673.
    EXPECT_EQ(
        shown("tbl_indices"),
        dec({{"Линейный коэффициент абсолютных структурных сдвигов, п.п.", "Σ|d₁ − d₀| / k",
              "40.00 / 4", "10.00"},
             {"Квадратический коэффициент абсолютных структурных сдвигов, п.п.",
              "√(Σ(d₁ − d₀)² / k)", "√(600.00 / 4)", "12.25"},
             {"Индекс Рябцева", "√(Σ(d₁ − d₀)² / Σ(d₁ + d₀)²)", "√(600.00 / 16200.00)", "0.1925"},
             {"Индекс Гатева", "√(Σ(d₁ − d₀)² / (Σd₁² + Σd₀²))", "√(600.00 / (3800.00 + 4600.00))",
              "0.2673"}}));
    EXPECT_EQ(label("lbl_assessment"),
              QStringLiteral("Оценка по шкале Рябцева: существенный уровень различия структур."));
    // The register of the main window is not touched.
    EXPECT_EQ(window->imax, 4);

    // Taken once, so that the copy and the CSV file are held against the same table.
    const TextTable table = window->open_code_summary()->shift_table();
    in_summary<QPushButton>("btn_copy")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), tab_separated(table));
    const QString csv = dir.filePath(QStringLiteral("сдвиг.csv"));
    dialogs.paths.push_back(csv);
    in_summary<QPushButton>("btn_save_csv")->click();
    ASSERT_EQ(dialogs.of(Kind::Save).size(), 1);
    EXPECT_EQ(dialogs.of(Kind::Save)[0].request.name, QStringLiteral("Сдвиг структуры.csv"));
    EXPECT_EQ(read_file(csv), csv_bytes(table));

    // The open register's own file: no shift at all. The dialog offers the file chosen last.
    compare_with(dir.filePath(QStringLiteral("r1.dat")));
    EXPECT_EQ(dialogs.of(Kind::Open).back().request.name, second);
    // The two coefficients are shown with two decimals and the two indices with four, so zero has
    // two spellings.
    EXPECT_EQ(shown("tbl_indices").last().last(), dec("0.0000"));
    EXPECT_EQ(shown("tbl_indices").first().last(), dec("0.00"));
    EXPECT_EQ(label("lbl_assessment"),
              QStringLiteral("Оценка по шкале Рябцева: тождественность структур."));

    // The shift follows the open register; without shares it says why and offers no table.
    close_register();
    // The second file stays chosen when the register closes. It is the open side that has lost its
    // persons, and the text names that side.
    EXPECT_EQ(label("lbl_shift_files"),
              QStringLiteral("Вторая база: «%1». Сдвиг не определён: в открытой базе сумма "
                             "выбывших с учётом знаков равна 0, и доли d₀ не определены.")
                  .arg(QStringLiteral("r1.dat")));
    // The shift tab is still the current one, so the table is hidden in its own right and not by a
    // change of tab.
    EXPECT_FALSE(in_summary<QTableWidget>("tbl_shift")->isVisible());
    EXPECT_FALSE(in_summary<QPushButton>("btn_copy")->isEnabled());
    EXPECT_FALSE(in_summary<QPushButton>("btn_save_csv")->isEnabled());
    EXPECT_TRUE(window->open_code_summary()->shift_table().isEmpty());
    // The buttons follow the tab shown: the summary by codes still has a table to give, if only
    // with a total of 0.
    tabs->setCurrentIndex(0);
    EXPECT_TRUE(in_summary<QPushButton>("btn_copy")->isEnabled());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(CodeSummaryTest, ASecondFileIsReadAndRefusedAsOpenReadsAndRefusesIt) {
    open_register({{"1", 4}, {"2", 1}});
    item()->trigger();
    // A comparison that succeeds, so that the cancelled and the refused ones after it have
    // something to leave unchanged.
    compare_with(register_file({{"1", 1}}));
    const QList<QStringList> before = shown("tbl_shift");

    // A cancelled dialog changes nothing.
    compare_with(std::nullopt);
    EXPECT_EQ(shown("tbl_shift"), before);
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // A file that cannot be read: the Open command's own message, and the comparison stays.
    const QString bad = dir.filePath(QStringLiteral("нет/такой/базы.dat"));
    // The folders in this path do not exist, so the file cannot be created either. That sets it
    // apart from the missing file further down, whose folder does exist.
    compare_with(bad);
    ASSERT_EQ(dialogs.messages().size(), 1);
    const auto told = dialogs.messages()[0];
    EXPECT_TRUE(told.text.startsWith(QStringLiteral("Не удалось открыть файл\r\n") +
                                     QDir::toNativeSeparators(bad) + QStringLiteral("\r\n")));
    EXPECT_EQ(told.title, QStringLiteral("Ошибка"));
    EXPECT_EQ(told.icon, MsgIcon::Exclamation);
    EXPECT_EQ(told.buttons, MsgButtons::Ok);
    EXPECT_EQ(shown("tbl_shift"), before);
    close_register();
    // The same path now goes through the Open command, to hold its message against the one from
    // the comparison.
    dialogs.paths.push_back(bad);
    window->findChild<QAction*>(QStringLiteral("fl002"))->trigger();
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[1].text, told.text);

    // A missing file in a folder that exists is created empty, as Open creates it: its register
    // has no one withdrawn, so there is no shift.
    open_register({{"1", 4}});
    const QString missing = dir.filePath(QStringLiteral("новая.dat"));
    compare_with(missing);
    EXPECT_TRUE(QFileInfo::exists(missing));
    EXPECT_EQ(label("lbl_shift_files"),
              QStringLiteral("Вторая база: «новая.dat». Сдвиг не определён: во второй базе сумма "
                             "выбывших с учётом знаков равна 0, и доли d₁ не определены."));
    // The register ends at the first record whose count is 0, as Open ends it.
    QByteArray ended = raw_record(QStringLiteral("А"), QStringLiteral("1"), 2);
    ended += raw_record(QStringLiteral("Б"), QStringLiteral("2"), 0);
    ended += raw_record(QStringLiteral("В"), QStringLiteral("3"), 7);
    const QString ended_path = dir.filePath(QStringLiteral("конец.dat"));
    ASSERT_TRUE(write_file(ended_path, ended));
    compare_with(ended_path);
    // Reading stops at the second record, so the 7 persons of code 3 are left out and code 1 holds
    // the whole of d₁.
    EXPECT_EQ(shown("tbl_shift"), dec({{"1", "100.00", "100.00", "0.00", "0.00", "0.00"},
                                       {"Итого", "100.00", "100.00", "0.00", "0.00", "0.00"}}));
    // Still the two messages about the unreadable file: neither the created file nor the one that
    // ends early brought up another.
    EXPECT_EQ(dialogs.messages().size(), 2);
}

// The summary goes with its main window, whatever else stays open: Exit closes it, and ends
// the program when the summary was the only other window; a result window still open keeps
// the program running without the summary until it is closed too.
TEST_F(CodeSummaryTest, TheSummaryClosesWithTheMainWindow) {
    for (const bool with_result : {false, true}) {
        SCOPED_TRACE(with_result ? "with the result window open" : "the summary alone");
        // Each round needs a main window of its own, since Exit closes it. The new window is built
        // before the assignment destroys the old one.
        window = std::make_unique<MW>(dialogs);
        window->show();
        open_register({{"7", 2}});
        item()->trigger();
        // A QPointer turns null when its object is deleted, so the checks can tell a deleted
        // window from one that is merely hidden.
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
        // The counts start at −1 and summary_open at true, values the checks below refuse, so a
        // lambda that did not run cannot pass.
        int after_exit = -1;
        bool summary_open = true;
        bool result_open = false;
        int after_result = -1;
        // Queued before exec() and run once the loop has started. The captured locals stay alive,
        // because exec() returns before they go out of scope.
        QTimer::singleShot(0, qApp, [&] {
            window->findChild<QAction*>(QStringLiteral("fl007"))->trigger();
            QApplication::processEvents();
            // processEvents() does not deliver deferred deletes, so without this line the summary
            // could be closed but not yet deleted when it is looked at.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            after_exit = int(last_closed.count());
            summary_open = summary && summary->isVisible();
            result_open = result && result->isVisible();
            // In the second round this is the last window, and closing it has to bring the signal
            // that Exit did not.
            if (result) {
                result->close();
                QApplication::processEvents();
            }
            after_result = int(last_closed.count());
            // Ends the loop in both rounds, whether or not the last closed window has already done
            // so.
            QApplication::quit();
        });
        QApplication::exec();
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(summary_open);
        EXPECT_FALSE(summary);
        EXPECT_EQ(result_open, with_result);
        // With the result window open Exit has not closed the last window, so the signal must
        // still be outstanding at that point.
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
    // The key goes to the list that has the focus, so the list has to let the combination through
    // to the menu's shortcut.
    QTest::keyClick(codes, Qt::Key_M, Qt::ControlModifier);
    // Asked for right after the key, with no wait in between, so the summary has to be made during
    // the key press itself.
    QPointer<CodeSummaryWindow> by_key = window->open_code_summary();
    ASSERT_TRUE(by_key);
    EXPECT_TRUE(by_key->isVisible());
    by_key->close();
    // The first summary has to be gone before the menu is tried; otherwise the check after the
    // click could find the old window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(by_key);

    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_FadeMenu));
    auto* menu = window->findChild<QMenu*>(QStringLiteral("an01"));
    // Asked of the menu's own style, with the menu passed in, so the answer is the one that holds
    // for this very menu.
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
    // Bars on both sides of 0 and one at 0. The scale has to go past −10 and past 30, not just
    // reach them.
    chart.set_bars({"1", "2", "3"}, {30, -10, 0});
    EXPECT_LT(chart.scale().low, -10);
    EXPECT_GT(chart.scale().high, 30);
    // Two colours in turn show that a palette set later is taken up, and that the colour is not
    // fixed at construction.
    for (const QColor highlight : {QColor(48, 140, 198), QColor(200, 120, 0)}) {
        QPalette p = chart.palette();
        p.setColor(QPalette::Highlight, highlight);
        p.setColor(QPalette::Base, Qt::white);
        chart.setPalette(p);
        const QImage image = chart.grab().toImage();
        // The corner pixel lies outside the bars and shows the background, which has to be the
        // palette's Base colour.
        EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white));
        int bar_pixels = 0;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                // Counts exact matches, so pixels blended at the edges or in the lettering are
                // left out.
                bar_pixels += image.pixelColor(x, y) == highlight ? 1 : 0;
            }
        }
        // A lower bound: it asks for solid bars in the 400 by 300 chart without fixing their exact
        // layout.
        EXPECT_GT(bar_pixels, 1000);
    }
}

TEST(ParetoChart, BarsInTheirGroupsColoursUnderTheRunningShare) {
    CodeSummary summary;
    // Each line holds a code, its rows and its persons. The summary is put together by hand, so
    // the two totals below have to agree with these lines: 3 rows and 80 + 15 + 5 = 100 persons.
    // The running shares before the codes are 0, 80 and 95, which gives one code in each group.
    summary.lines = {{1, 1, 80}, {2, 1, 15}, {3, 1, 5}};
    summary.rows = 3;
    summary.persons = 100;
    ParetoChart chart;
    chart.resize(400, 300);
    QPalette p = chart.palette();
    const QColor highlight(48, 140, 198);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::Base, Qt::white);
    chart.setPalette(p);
    // The C locale keeps the chart's number texts independent of the system.
    chart.set_structure(code_structure(summary), QLocale::c());
    // The bars stand on 0; the running share's last marker at 100 % is drawn whole.
    EXPECT_EQ(chart.scale().low, 0);
    EXPECT_GT(chart.scale().high, 100);
    // The scale goes on past 100 to leave room for the marker, but no tick stands there, since
    // these shares end at 100.
    EXPECT_EQ(chart.scale().ticks.back(), 100);
    const QImage image = chart.grab().toImage();
    int group_a = 0;
    int group_b = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            group_a += image.pixel(x, y) == highlight.rgb() ? 1 : 0;
            // Group B is drawn in a lighter shade of the highlight, so the two groups can be
            // counted apart in one pass.
            group_b += image.pixel(x, y) == highlight.lighter(150).rgb() ? 1 : 0;
        }
    }
    EXPECT_GT(group_a, 1000);
    // The bar of B stands for 15 % against the 80 % of A, so its bound is lower as well.
    EXPECT_GT(group_b, 200);
}

// However large the screen's scale, the summary of a full register opens inside the screen
// with its buttons on it: the tables and the charts give up room and scroll.
TEST_F(CodeSummaryTest, WindowsOnTheScreen) {
    QList<std::pair<QString, std::int16_t>> rows;
    // Multiples of 7 are distinct codes, so no rows merge and the table is as long as a register
    // allows. The counts start at 1, because a count of 0 would end the register.
    for (int i = 1; i <= register_rows; ++i) {
        rows.append({QString::number(i * 7), static_cast<std::int16_t>(i)});
    }
    open_register(rows);
    item()->trigger();
    // The last code is then missing from the second file. The shift table still lists it, with d₁
    // at 0, and so keeps its full length.
    rows.removeLast();
    compare_with(register_file(rows));
    CodeSummaryWindow* summary = window->open_code_summary();
    // The window is measured once it is really on the screen, as its final place and size may not
    // be settled before that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(summary));
    for (const char* tab : {"tab_codes", "tab_abc", "tab_shift"}) {
        in_summary<QTabWidget>("tabs")->setCurrentWidget(in_summary<QWidget>(tab));
        // Lets the newly shown tab be laid out before the window is measured.
        QApplication::processEvents();
        expect_fits_screen(summary);
    }
}
