// SPDX-License-Identifier: GPL-3.0-or-later
// The summary's figures of every convention, the frequencies, the interval width and the
// working from raw to central moments and about an origin, in the real window.
#include "measurement_file.h"
#include "moments_chart.h"
#include "numbers.h"
#include "summary_fixture.h"
#include "ui/testing/file_faults.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QTabWidget>

#include <cmath>
#include <limits>

namespace {

// Drives the summary window as a user would and reads its figures back as shown text. Rows are
// typed into the main window or opened from a file, the summary is opened, and the helpers here
// find its tables, entries and labels by object name. Tests then tick the frequencies or type a
// width, origin or step and read the same widgets again, which shows that the window recomputes in
// place. Tests that need Russian separators call start with that locale before adding rows.
// Expected numbers mostly come from the three worked rows, so a change to those rows touches
// nearly every test.
class SummaryFigures : public SummaryWindowFixture {
protected:
    // The worked rows (count, X, Y) = (4, 1, 3), (5, 2, 3), (7, 4, 3).
    void add_worked_rows() const {
        add("4", "1", "3");
        add("5", "2", "3");
        add("7", "4", "3");
    }

    // The cell of the «Показатели» row with this heading; column 0 is X, 1 is Y.
    QString figure(const QString& heading, int column = 0) const {
        auto* table = in_summary<QTableWidget>("tbl_derived");
        // Searches by heading, so a test of one figure does not depend on the row's position; the
        // order is pinned separately through figure_headings.
        for (int r = 0; r < table->rowCount(); ++r) {
            if (table->verticalHeaderItem(r)->text() == heading) {
                return table->item(r, column)->text();
            }
        }
        // A missing row comes back as a readable text that names the heading, so the comparison
        // fails with the cause in its message instead of dereferencing a null item.
        return QStringLiteral("(no row ") + heading + QLatin1Char(')');
    }
    // Besides the order, its size tells whether the corrected moments are present: 16 rows without
    // an interval width, 19 with one.
    QStringList figure_headings() const {
        auto* table = in_summary<QTableWidget>("tbl_derived");
        QStringList headings;
        for (int r = 0; r < table->rowCount(); ++r) {
            headings.append(table->verticalHeaderItem(r)->text());
        }
        return headings;
    }
    QStringList headings(const char* name) const {
        auto* table = in_summary<QTableWidget>(name);
        QStringList h;
        for (int c = 0; c < table->columnCount(); ++c) {
            h.append(table->horizontalHeaderItem(c)->text());
        }
        return h;
    }
    // Puts the row's heading before its cells, so a table of 11 columns gives 12 texts. The row
    // counts from 0, and each of its cells must hold an item, even a blank one, because the items
    // are dereferenced unchecked.
    QStringList row_texts(const char* name, int row) const {
        auto* table = in_summary<QTableWidget>(name);
        QStringList texts = {table->verticalHeaderItem(row)->text()};
        for (int c = 0; c < table->columnCount(); ++c) {
            texts.append(table->item(row, c)->text());
        }
        return texts;
    }
    // Types into an entry of the summary, as the user does.
    void type_into(const char* box, const char* text) const {
        auto* edit = in_summary<QLineEdit>(box);
        // The old text is deleted with a key first, so passing an empty text clears the entry, and
        // a second call replaces the first text instead of adding to it.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        // Real key events pass through the entry's own key handling, which setText would bypass.
        // The text is read as Latin-1, enough for digits, signs and separators.
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    void show_working_tab() const {
        // A page that is not the current one is hidden, so this comes before a test types into the
        // entries of the working tab.
        auto* tabs = in_summary<QTabWidget>("tabs");
        tabs->setCurrentWidget(in_summary<QWidget>("tab_working"));
    }
    QString label(const char* name) const { return in_summary<QLabel>(name)->text(); }
};

} // namespace

// Figures from a file can be far below 1E-05: their mean and deviation must show so that the
// coefficient of variation beside them follows from them.
TEST_F(SummaryFigures, SubnormalValuesShowAMeanAndDeviationThatGiveTheCoefficient) {
    // The smallest positive float, about 1.4013E-45. The values t, t, 4t have the mean 2t, the
    // variance 2t² and the deviation √2·t, so the coefficient is 100 / √2 = 70.7107. The squares,
    // near 1e-90, lie far below the range of float but well within that of double.
    const float t = std::numeric_limits<float>::denorm_min();
    const QString path = dir.filePath("tiny.dat");
    ASSERT_TRUE(write_file(path, encode_row({1, t, 1}) + encode_row({1, t, 2}) +
                                     encode_row({1, 4 * t, 3})));
    // The path is queued before the action is triggered, since opening the file takes its name
    // from there.
    dialogs.paths.push_back(path);
    in_main<QAction>("m_open")->trigger();
    open_summary();
    const QString mean = figure(QStringLiteral("Среднее"));
    const QString sigma = figure(QStringLiteral("Среднее квадратическое отклонение (÷n)"));
    const QString cv = figure(QStringLiteral("Коэффициент вариации, %"));
    EXPECT_EQ(mean, QStringLiteral("2.8026E-45"));
    EXPECT_EQ(sigma, QStringLiteral("1.98174E-45"));
    EXPECT_EQ(cv, QStringLiteral("70.7107"));
    // The shown figures give the shown coefficient, within the rounding of their 6 digits.
    const double from_shown = parse_number(sigma) / parse_number(mean) * 100;
    // Rounding to 6 digits shifts the mean and the deviation by at most 5e-6 of their size each,
    // together 1e-5; the rest of the tolerance covers the rounding of the shown coefficient
    // itself.
    EXPECT_NEAR(from_shown, parse_number(cv), parse_number(cv) * 1.1e-5);
}

TEST_F(SummaryFigures, EveryConventionHasItsRowItsFormulaAndItsPrograms) {
    add_worked_rows();
    open_summary();
    // Compares the whole list at once, so an added, missing or moved row shows up here.
    EXPECT_EQ(figure_headings(),
              QStringList({"Среднее", "Дисперсия (÷n)", "Дисперсия (÷(n−1))",
                           "Среднее квадратическое отклонение (÷n)",
                           "Среднее квадратическое отклонение (÷(n−1))", "Коэффициент вариации, %",
                           "Асимметрия g₁", "Асимметрия G₁", "Эксцесс g₂", "Эксцесс G₂",
                           "Ст. ошибка асимметрии", "Ст. ошибка эксцесса", "Жарке — Бера",
                           "p-значение Жарке — Бера", "Медиана", "Мода"}));
    const struct {
        const char* heading;
        const char* x;
        const char* y;
    } expected[] = {
        {"Среднее", "2.33333", "3"},
        {"Дисперсия (÷n)", "1.55556", "0"},
        {"Дисперсия (÷(n−1))", "2.33333", "0"},
        {"Асимметрия g₁", "0.381802", "—"},
        {"Асимметрия G₁", "0.93522", "—"},
        {"Эксцесс g₂", "-1.5", "—"},
        {"Эксцесс G₂", "—", "—"}, // n = 3
        {"Ст. ошибка асимметрии", "1.22474", "—"},
        {"Ст. ошибка эксцесса", "—", "—"},
        {"Жарке — Бера", "0.354136", "—"},
        {"p-значение Жарке — Бера", "0.837723", "—"},
        {"Медиана", "2", "3"},
        {"Мода", "—", "3"}, // X: three values once each
    };
    // Y has no spread, so its variances are 0 and its shape figures dashes. The standard error of
    // skewness is a dash there as well, although X with the same three rows has one: √(36 / 24) =
    // 1.22474.
    for (const auto& e : expected) {
        EXPECT_EQ(figure(QString::fromUtf8(e.heading), 0), QString::fromUtf8(e.x)) << e.heading;
        EXPECT_EQ(figure(QString::fromUtf8(e.heading), 1), QString::fromUtf8(e.y)) << e.heading;
    }
    // The tooltip carries the formula and the programs, and must be the same on the heading and on
    // a cell. Rows 6 and 7 are g₁ and G₁ in the order checked above.
    auto* table = in_summary<QTableWidget>("tbl_derived");
    const QString g1 = QStringLiteral(
        "g₁ = μ₃ / μ₂^(3/2)\nГде так считают: gretl, Calc SKEWP, SciPy skew по умолчанию");
    const QString G1 = QStringLiteral("G₁ = g₁·√(n(n−1)) / (n−2), n ≥ 3\nГде так считают: PSPP и "
                                      "SPSS, Calc и Excel SKEW, SciPy skew(bias=False)");
    EXPECT_EQ(table->verticalHeaderItem(6)->toolTip(), g1);
    EXPECT_EQ(table->item(6, 1)->toolTip(), g1);
    EXPECT_EQ(table->verticalHeaderItem(7)->toolTip(), G1);
    for (int r = 0; r < table->rowCount(); ++r) {
        EXPECT_TRUE(table->verticalHeaderItem(r)->toolTip().contains("\nГде так считают: ")) << r;
    }
}

TEST_F(SummaryFigures, TheMessagesMomentsAreExplainedInOneLine) {
    add_worked_rows();
    open_summary();
    // The message's variance is 5 / 3, from a sum rounded at each step, and the exact one is 14 /
    // 9. For Y all the deviations are 0, so the two agree.
    EXPECT_EQ(label("lb_why"),
              QStringLiteral("Почему моменты «как в сообщениях программы» другие: подпрограмма "
                             "сообщений берёт каждый шаг суммы до целого числа. Дисперсия X: "
                             "1.66667 в сообщении, 1.55556 точно; Y: 0 в сообщении, 0 точно."));
}

TEST_F(SummaryFigures, FrequenciesWeighEveryFigureAndTheWorking) {
    add_worked_rows();
    open_summary();
    auto* weights = in_summary<QCheckBox>("chk_weights");
    // The ampersand marks the keyboard shortcut and belongs only to the visible text; the
    // accessible name must be free of it.
    EXPECT_EQ(weights->text(), QStringLiteral("&Частоты: Кол-во замеров"));
    EXPECT_EQ(weights->accessibleName(), QStringLiteral("Частоты: Кол-во замеров"));
    EXPECT_FALSE(weights->isChecked());
    EXPECT_FALSE(in_summary<QLabel>("lb_notes")->isVisible());
    QTest::mouseClick(weights, Qt::LeftButton);
    ASSERT_TRUE(weights->isChecked());
    // Each value now counts as often as its number of measurements: (4·1 + 5·2 + 7·4) / 16 = 42 /
    // 16 = 2.625, where the plain mean is 2.33333.
    EXPECT_EQ(figure(QStringLiteral("Среднее")), QStringLiteral("2.625"));
    EXPECT_EQ(figure(QStringLiteral("Дисперсия (÷n)")), QStringLiteral("1.60938")); // 1.609375
    // Of the 16 weighted values the first four are 1 and the next five are 2, so the 8th and 9th
    // are both 2. The mode is 4 because it counts seven times, although no X repeats among the
    // rows.
    EXPECT_EQ(figure(QStringLiteral("Медиана")), QStringLiteral("2"));
    EXPECT_EQ(figure(QStringLiteral("Мода")), QStringLiteral("4"));
    EXPECT_EQ(figure(QStringLiteral("Мода"), 1), QStringLiteral("3"));
    EXPECT_EQ(label("lb_notes"),
              QStringLiteral("n = Σfᵢ = 16. Не учтено строк с кол-вом замеров 0 или меньше: 0."));
    EXPECT_TRUE(in_summary<QLabel>("lb_notes")->isVisible());

    show_working_tab();
    EXPECT_EQ(headings("tbl_working"),
              QStringList({"xᵢ", "fᵢ", "fᵢxᵢ", "fᵢxᵢ²", "fᵢxᵢ³", "fᵢxᵢ⁴", "xᵢ − x̄", "fᵢ(xᵢ − x̄)",
                           "fᵢ(xᵢ − x̄)²", "fᵢ(xᵢ − x̄)³", "fᵢ(xᵢ − x̄)⁴"}));
    // The last worked row, 4 with the frequency 7: 7·4² = 112, and with the deviation 4 − 2.625 =
    // 1.375 the weighted square is 7·1.890625 = 13.2344.
    EXPECT_EQ(row_texts("tbl_working", 2),
              QStringList({"3", "4", "7", "28", "112", "448", "1792", "1.375", "9.625", "13.2344",
                           "18.1973", "25.0212"}));
    // The columns of bare values and bare deviations stay blank, since only the weighted columns
    // have a sum that is used.
    EXPECT_EQ(row_texts("tbl_working", 3),
              QStringList({"Сумма", "", "16", "42", "136", "492", "1876", "", "0", "25.75",
                           "-0.1875", "53.6758"}));
    // The sums are divided by the total frequency 16, not by the three rows: 25.75 / 16 =
    // 1.609375, the same variance as in the table of figures.
    EXPECT_EQ(row_texts("tbl_working", 4),
              QStringList({"Сумма / n", "", "1", "2.625", "8.5", "30.75", "117.25", "", "0",
                           "1.60938", "-0.0117188", "3.35474"}));
    EXPECT_EQ(label("lb_mean"), QStringLiteral("x̄ = 2.625"));

    // A row with a count below 1 (typed "-5", which the count box lets through) is left out.
    in_main<QLineEdit>("txt_num")->setText(QStringLiteral("-5")); // pasted: typed, "-" is emptied
    // Had this row taken part with its negative count, n would have dropped to 11 and 9 would have
    // pulled the mean; both stay as they were. It is added while the summary is open, so the
    // labels also show that the window follows the main table.
    in_main<QLineEdit>("txt_xi")->setText(QStringLiteral("9"));
    QTest::mouseClick(in_main<QPushButton>("btn_add"), Qt::LeftButton);
    EXPECT_EQ(label("lb_notes"),
              QStringLiteral("n = Σfᵢ = 16. Не учтено строк с кол-вом замеров 0 или меньше: 1."));
    EXPECT_EQ(figure(QStringLiteral("Среднее")), QStringLiteral("2.625"));
    // Three counted rows and the two sum rows. The chart keeps a category for each of the four
    // rows of the table, the uncounted one included.
    EXPECT_EQ(in_summary<QTableWidget>("tbl_working")->rowCount(), 5);
    EXPECT_EQ(in_summary<MomentsChart>("chart")->category_count(), 4);
    // Off again, every row counts once.
    QTest::mouseClick(weights, Qt::LeftButton);
    // Now 9 counts like the rest: (1 + 2 + 4 + 9) / 4 = 4, and the working has four rows and the
    // two sum rows.
    EXPECT_EQ(figure(QStringLiteral("Среднее")), QStringLiteral("4"));
    EXPECT_EQ(in_summary<QTableWidget>("tbl_working")->rowCount(), 6);
}

TEST_F(SummaryFigures, AnIntervalWidthAddsSheppardsCorrectionsReadWithTheLocalesSeparator) {
    start(QLocale(QLocale::Russian, QLocale::Russia));
    add_worked_rows();
    open_summary();
    auto* width = in_summary<QLineEdit>("txt_width");
    EXPECT_EQ(width->text(), QString());
    EXPECT_EQ(width->accessibleName(), QStringLiteral("Ширина интервала h"));
    EXPECT_EQ(figure_headings().size(), 16);
    type_into("txt_width", "0,5");
    // Skips the 16 rows that are there without a width, so only the added ones are compared, and
    // they must follow at the end.
    EXPECT_EQ(figure_headings().mid(16),
              QStringList({"μ₂ с поправкой Шеппарда", "μ₃ с поправкой Шеппарда",
                           "μ₄ с поправкой Шеппарда"}));
    // 14/9 − 0,25/12; 20/27; 98/27 − (14/9)·0,25/2 + 7·0,0625/240.
    EXPECT_EQ(figure(QStringLiteral("μ₂ с поправкой Шеппарда")), QStringLiteral("1,53472"));
    // The third moment has no correction term and keeps the value 20/27. For the fourth the sum is
    // 3.62963 − 0.194444 + 0.001823 = 3.43701.
    EXPECT_EQ(figure(QStringLiteral("μ₃ с поправкой Шеппарда")), QStringLiteral("0,740741"));
    EXPECT_EQ(figure(QStringLiteral("μ₄ с поправкой Шеппарда")), QStringLiteral("3,43701"));
    EXPECT_EQ(figure(QStringLiteral("Дисперсия (÷n)")), QStringLiteral("1,55556")); // unchanged
    show_working_tab();
    // The formula shows each step with the numbers put in, and they follow the locale: a comma is
    // expected even though a point is accepted on input.
    EXPECT_EQ(label("lb_sheppard"),
              QStringLiteral("Поправки Шеппарда (значения — середины интервалов ширины h = 0,5):\n"
                             "μ₂ с поправкой Шеппарда = μ₂ − h²/12 = 1,55556 − 0,5²/12 = 1,53472\n"
                             "μ₃ с поправкой Шеппарда = μ₃ = 0,740741\n"
                             "μ₄ с поправкой Шеппарда = μ₄ − μ₂h²/2 + 7h⁴/240 = 3,62963 − "
                             "1,55556·0,5²/2 + 7·0,5⁴/240 = 3,43701"));
    // The point reads too; a text that is no positive number adds nothing and says why.
    type_into("txt_width", "0.5");
    EXPECT_EQ(figure(QStringLiteral("μ₂ с поправкой Шеппарда")), QStringLiteral("1,53472"));
    type_into("txt_width", "-1");
    // An invalid width takes the three corrected rows away again; keeping the rows of the last
    // valid width would show figures that do not belong to the entry.
    EXPECT_EQ(figure_headings().size(), 16);
    EXPECT_EQ(label("lb_notes"),
              QStringLiteral("Ширина интервала h должна быть положительным числом."));
    type_into("txt_width", "");
    // An empty entry means that no corrections are wanted. It is not an error, so the note goes
    // away.
    EXPECT_FALSE(in_summary<QLabel>("lb_notes")->isVisible());
}

TEST_F(SummaryFigures, TheWorkingPutsTheNumbersIntoTheRawToCentralFormulas) {
    add_worked_rows();
    open_summary();
    // The numbers put in are rounded for display, but the results come from the full values: 7 −
    // 2.33333² worked from the printed digits would end in 1.55557, not 1.55556.
    EXPECT_EQ(label("lb_raw_central"),
              QStringLiteral("От начальных моментов к центральным:\n"
                             "ν₁ = Σxᵢ / n = 7 / 3 = 2.33333\n"
                             "ν₂ = Σxᵢ² / n = 21 / 3 = 7\n"
                             "ν₃ = Σxᵢ³ / n = 73 / 3 = 24.3333\n"
                             "ν₄ = Σxᵢ⁴ / n = 273 / 3 = 91\n"
                             "μ₂ = ν₂ − ν₁² = 7 − 2.33333² = 1.55556\n"
                             "μ₃ = ν₃ − 3ν₁ν₂ + 2ν₁³ = 24.3333 − 3·2.33333·7 + 2·2.33333³ = "
                             "0.740741\n"
                             "μ₄ = ν₄ − 4ν₁ν₃ + 6ν₁²ν₂ − 3ν₁⁴ = 91 − 4·2.33333·24.3333 + "
                             "6·2.33333²·7 − 3·2.33333⁴ = 3.62963"));
    EXPECT_FALSE(in_summary<QLabel>("lb_sheppard")->isVisibleTo(w->open_summary()));
}

TEST_F(SummaryFigures, MomentsAboutAnyOriginLeadBackToTheSameFigures) {
    add_worked_rows();
    open_summary();
    show_working_tab();
    EXPECT_EQ(in_summary<QLineEdit>("txt_origin")->accessibleName(),
              QStringLiteral("Начало отсчёта A"));
    EXPECT_EQ(in_summary<QLineEdit>("txt_step")->accessibleName(), QStringLiteral("Шаг h"));
    // The step keeps its initial 1, so the rows 1, 2, 4 become −1, 0, 2. Their power sums 1, 5, 7
    // and 17 divided by 3 are the moments in the row checked below.
    type_into("txt_origin", "2");
    EXPECT_EQ(headings("tbl_origin"), QStringList({"xᵢ", "uᵢ = (xᵢ − A)/h", "uᵢ²", "uᵢ³", "uᵢ⁴"}));
    EXPECT_EQ(row_texts("tbl_origin", 0), QStringList({"1", "1", "-1", "1", "-1", "1"}));
    EXPECT_EQ(row_texts("tbl_origin", 4),
              QStringList({"Сумма / n", "", "0.333333", "1.66667", "2.33333", "5.66667"}));
    const QString way_back =
        QStringLiteral("Условные моменты mₖ = Σuᵢᵏ / n (строка «Сумма / n») и обратный переход:\n"
                       "x̄ = A + h·m₁ = 2 + 1·0.333333 = 2.33333\n"
                       "μ₂ = h²(m₂ − m₁²) = 1²·(1.66667 − 0.333333²) = 1.55556\n"
                       "μ₃ = h³(m₃ − 3m₁m₂ + 2m₁³) = 1³·(2.33333 − 3·0.333333·1.66667 + "
                       "2·0.333333³) = 0.740741\n"
                       "μ₄ = h⁴(m₄ − 4m₁m₃ + 6m₁²m₂ − 3m₁⁴) = 1⁴·(5.66667 − 4·0.333333·2.33333 "
                       "+ 6·0.333333²·1.66667 − 3·0.333333⁴) = 3.62963");
    // The way back undoes the shift: μ₂ = 5/3 − (1/3)² = 14/9, the variance found directly.
    EXPECT_EQ(label("lb_origin_back"), way_back);
    // Any origin and step give the same mean and central moments.
    for (const auto& [origin, step] : {std::pair{"7", "0.5"}, {"-3", "2"}, {"100", "-4"}}) {
        // The last pair, origin 100 and step −4, is the hardest: u is 24.75, 24.5 and 24, and the
        // terms of μ₄ reach hundreds of millions before they cancel to 3.62963. A negative step is
        // valid, as it divides out again.
        type_into("txt_origin", origin);
        type_into("txt_step", step);
        const QStringList lines = label("lb_origin_back").split('\n');
        // One heading line and four formulas; the lines are indexed below, so the number has to be
        // right first.
        ASSERT_EQ(lines.size(), 5);
        EXPECT_TRUE(lines[1].endsWith(" = 2.33333")) << origin << step;
        EXPECT_TRUE(lines[2].endsWith(" = 1.55556")) << origin << step;
        EXPECT_TRUE(lines[3].endsWith(" = 0.740741")) << origin << step;
        EXPECT_TRUE(lines[4].endsWith(" = 3.62963")) << origin << step;
    }
    // A step of 0 leads nowhere, and the summary says so.
    type_into("txt_step", "0");
    // A step of 0 would divide by 0 in every u. The formulas stay in place and end in a dash, so
    // no infinite value reaches the text.
    EXPECT_EQ(label("lb_notes"), QStringLiteral("Шаг h должен быть числом, не равным 0."));
    EXPECT_TRUE(label("lb_origin_back").endsWith("\nμ₄ = h⁴(m₄ − 4m₁m₃ + 6m₁²m₂ − 3m₁⁴) = —"));
}

TEST_F(SummaryFigures, TheEntriesTakeOneLineOfAPaste) {
    add_worked_rows();
    open_summary();
    auto* width = in_summary<QLineEdit>("txt_width");
    QApplication::clipboard()->setText(QStringLiteral("2\n3"));
    // The key event needs the entry to have the focus. The second line is dropped and not joined
    // to the first, which would turn the paste into 23, a valid but wrong width.
    width->setFocus();
    QTest::keyClick(width, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(width->text(), QStringLiteral("2"));
}

TEST_F(SummaryFigures, CopyCarriesTheConventionsWithTheirFormulasAndTheWeightedWorking) {
    start(QLocale(QLocale::Russian, QLocale::Russia));
    add_worked_rows();
    open_summary();
    QTest::mouseClick(in_summary<QCheckBox>("chk_weights"), Qt::LeftButton);
    type_into("txt_width", "1");
    // Emptied first, so the text read back can only come from the button and not from an earlier
    // copy.
    QApplication::clipboard()->clear();
    in_summary<QPushButton>("btn_copy")->click();
    const QString text = QApplication::clipboard()->text();
    // Ties the clipboard to the summary's own table as a whole; the lines below then pin the
    // content of that table, which this comparison alone would not.
    EXPECT_EQ(text, tab_separated(w->open_summary()->summary_table()));
    // The line breaks and tabs at the ends anchor whole cells, so 4 cannot match the start of a
    // longer number. With h = 1 the corrected variance of X is 1.609375 − 1/12 = 1,52604, and that
    // of Y is below 0 because it is not cut off there.
    for (const char* line : {
             "\nЧастоты: Кол-во замеров\tда\n",
             "\nn = Σfᵢ\t16\n",
             "\nНе учтено строк с кол-вом замеров 0 или меньше\t0\n",
             "\nШирина интервала h\t1\n",
             "\nПоказатель\tX\tY\tФормула\tГде так считают\n",
             "\nСреднее\t2,625\t3\tx̄ = Σfᵢxᵢ / n\tвсе программы: gretl, PSPP и SPSS, Calc AVERAGE, "
             "NumPy mean\n",
             "\nМода\t4\t3\t",
             "\nμ₂ с поправкой Шеппарда\t1,52604\t-0,0833333\tμ₂ − h²/12\t",
             "\ni\txᵢ\tfᵢ\tfᵢxᵢ\tfᵢxᵢ²\tfᵢxᵢ³\tfᵢxᵢ⁴\txᵢ − x̄\tfᵢ(xᵢ − x̄)\t",
             "\nСумма\t\t16\t42\t136\t492\t1876\t\t0\t25,75\t-0,1875\t53,6758\n",
             "\nμ₂ = ν₂ − ν₁²\t8,5 − 2,625²\t1,60938\n",
             "\nМетод моментов: X\n",
         }) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
    }
}
