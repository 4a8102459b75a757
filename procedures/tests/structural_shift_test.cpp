// SPDX-License-Identifier: GPL-3.0-or-later
#include "structural_shift.h"
#include "summary_of.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the comparison of two registers by the share of persons each code has in them.
// structural_shift takes the two summaries, turns them into percentages over the codes of both,
// and gives the sums and four coefficients, or nothing when a side has no shares. Its result feeds
// shift_table and shift_assessment_text, while shift_refusal explains an empty result from the
// same two summaries. The locale is fixed so that the expected decimal commas do not depend on the
// system's settings.
const QLocale russian(QLocale::Russian, QLocale::Russia);

} // namespace

TEST(StructuralShift, TwoSmallRegistersAsComputedByHand) {
    // d₀: code 1 60 %, code 2 30 %, code 3 10 %; d₁: code 1 50 %, code 2 30 %, code 4 20 %.
    // Over k = 4 codes: d₁ − d₀ = −10, 0, −10, 20; Σ|d₁ − d₀| = 40; Σ(d₁ − d₀)² = 600;
    // d₁ + d₀ = 110, 60, 10, 20, Σ(d₁ + d₀)² = 16200; Σd₁² = 3800; Σd₀² = 4600.
    // Linear 40 / 4 = 10; quadratic √(600 / 4) = √150 = 12,2474487;
    // Ryabtsev √(600 / 16200) = 0,1924501; Gatev √(600 / 8400) = 0,2672612.
    const CodeSummary base = register_of({{"1", 4}, {"2", 3}, {"01", 2}, {"3", 1}});
    // Codes are matched by their numeric value: "1" and "01" join in the first register as 6
    // persons of 10, and "1.0" here is the same code with 5 of 10.
    const CodeSummary other = register_of({{"1.0", 5}, {"02", 3}, {"4", 2}});
    const auto shift = structural_shift(base, other);
    ASSERT_TRUE(shift);
    // k counts the codes found in either register, 1, 2, 3 and 4, not only the two they share. It
    // is the divisor of the linear and quadratic coefficients.
    EXPECT_EQ(shift->k, 4);
    EXPECT_NEAR(shift->sum_abs, 40, 1e-9);
    EXPECT_NEAR(shift->sum_sq, 600, 1e-9);
    EXPECT_NEAR(shift->sum_plus_sq, 16200, 1e-9);
    EXPECT_NEAR(shift->sum_d1_sq, 3800, 1e-9);
    EXPECT_NEAR(shift->sum_d0_sq, 4600, 1e-9);
    EXPECT_NEAR(shift->linear, 10, 1e-9);
    EXPECT_NEAR(shift->quadratic, 12.2474487, 1e-7);
    EXPECT_NEAR(shift->ryabtsev, 0.1924501, 1e-7);
    EXPECT_NEAR(shift->gatev, 0.2672612, 1e-7);
    EXPECT_FALSE(shift->negative_shares);

    const TextTable table = shift_table(*shift, QStringLiteral("2024.dat"), russian);
    // The whole table is compared, so the order of rows counts too: codes ascending, totals, an
    // empty row, then the indicators. Shares and coefficients have two decimals, the two indices
    // four. The index 0,1925 lies between 0.150 and 0.300, which gives the level in the last row.
    const TextTable expected = {
        {"Сдвиг структуры по кодам выбытия"},
        {"d₀ — доли открытой базы, d₁ — доли базы «2024.dat»"},
        {"Код выбытия", "d₀, %", "d₁, %", "d₁ − d₀, п.п.", "|d₁ − d₀|, п.п.", "(d₁ − d₀)²"},
        {"1", "60,00", "50,00", "-10,00", "10,00", "100,00"},
        {"2", "30,00", "30,00", "0,00", "0,00", "0,00"},
        {"3", "10,00", "0,00", "-10,00", "10,00", "100,00"},
        {"4", "0,00", "20,00", "20,00", "20,00", "400,00"},
        {"Итого", "100,00", "100,00", "0,00", "40,00", "600,00"},
        {},
        {"Показатель", "Формула", "Расчёт", "Значение"},
        {"Линейный коэффициент абсолютных структурных сдвигов, п.п.", "Σ|d₁ − d₀| / k", "40,00 / 4",
         "10,00"},
        {"Квадратический коэффициент абсолютных структурных сдвигов, п.п.", "√(Σ(d₁ − d₀)² / k)",
         "√(600,00 / 4)", "12,25"},
        {"Индекс Рябцева", "√(Σ(d₁ − d₀)² / Σ(d₁ + d₀)²)", "√(600,00 / 16200,00)", "0,1925"},
        {"Индекс Гатева", "√(Σ(d₁ − d₀)² / (Σd₁² + Σd₀²))", "√(600,00 / (3800,00 + 4600,00))",
         "0,2673"},
        {"Оценка по шкале Рябцева: существенный уровень различия структур."},
    };
    EXPECT_EQ(table, expected);
}

TEST(StructuralShift, ACodeOfOneRegisterOnly) {
    // d₀ = 100, 0; d₁ = 0, 100 over k = 2: Σ|d₁ − d₀| = 200, Σ(d₁ − d₀)² = 20000,
    // Σ(d₁ + d₀)² = 20000, Σd₁² + Σd₀² = 20000: linear 100, quadratic 100, both indices 1.
    const auto shift = structural_shift(register_of({{"5", 3}}), register_of({{"6", 8}}));
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->k, 2);
    EXPECT_NEAR(shift->linear, 100, 1e-9);
    EXPECT_NEAR(shift->quadratic, 100, 1e-9);
    EXPECT_NEAR(shift->ryabtsev, 1, 1e-12);
    EXPECT_NEAR(shift->gatev, 1, 1e-12);
    // An index of 1 is above 0.900 and falls into the last level of the scale.
    EXPECT_EQ(shift_assessment_text(*shift),
              QStringLiteral("Оценка по шкале Рябцева: полная противоположность структур."));
}

TEST(StructuralShift, IdenticalStructuresGiveZeroForEachIndex) {
    struct Case {
        const char* name;
        QList<std::pair<QString, int>> base;
        QList<std::pair<QString, int>> other;
    };
    // Only proportions matter: 2 of 3 persons and 3 + 3 of 9 are the same share, as are 1 of 4 and
    // 2 of 8.
    const Case cases[] = {
        {"the same register", {{"1", 4}, {"2", 3}, {"3", 1}}, {{"1", 4}, {"2", 3}, {"3", 1}}},
        {"other spellings and rows", {{"7", 2}, {"9", 1}}, {{"07", 3}, {"7.0", 3}, {"9.0", 3}}},
        {"twice the persons", {{"1", 1}, {"2", 3}}, {{"2", 6}, {"1", 2}}},
    };
    for (const Case& c : cases) {
        const auto shift = structural_shift(register_of(c.base), register_of(c.other));
        ASSERT_TRUE(shift) << c.name;
        // Compared exactly, without a tolerance: equal ratios such as 2/3 and 6/9 round to the
        // same double, so their difference is a true zero. A calculation that rounds at an earlier
        // step, such as multiplying by 1 / total, could leave a tiny remainder here.
        EXPECT_EQ(shift->linear, 0) << c.name;
        EXPECT_EQ(shift->quadratic, 0) << c.name;
        EXPECT_EQ(shift->ryabtsev, 0) << c.name;
        EXPECT_EQ(shift->gatev, 0) << c.name;
        EXPECT_EQ(shift_assessment_text(*shift),
                  QStringLiteral("Оценка по шкале Рябцева: тождественность структур."))
            << c.name;
    }
}

TEST(StructuralShift, TheRyabtsevScaleAtItsBounds) {
    // An upper bound belongs to the lower level: 0.300 is still "существенный" and 0.301 is
    // already "значительный". The first level also takes in 0.0304, so a plain comparison with
    // 0.030 would fail the first case.
    const std::pair<double, const char*> cases[] = {
        {0.0304, "тождественность структур"},
        {0.031, "весьма низкий уровень различия структур"},
        {0.070, "весьма низкий уровень различия структур"},
        {0.071, "низкий уровень различия структур"},
        {0.150, "низкий уровень различия структур"},
        {0.151, "существенный уровень различия структур"},
        {0.300, "существенный уровень различия структур"},
        {0.301, "значительный уровень различия структур"},
        {0.500, "значительный уровень различия структур"},
        {0.501, "весьма значительный уровень различия структур"},
        {0.700, "весьма значительный уровень различия структур"},
        {0.701, "противоположный тип структур"},
        {0.900, "противоположный тип структур"},
        {0.901, "полная противоположность структур"},
    };
    for (const auto& [index, text] : cases) {
        EXPECT_EQ(ryabtsev_assessment(index), QString::fromUtf8(text)) << index;
    }
}

TEST(StructuralShift, NoShiftWithoutSharesOnBothSides) {
    struct Case {
        const char* name;
        QList<std::pair<QString, int>> base;
        QList<std::pair<QString, int>> other;
        const char* text;
    };
    // A share needs a total other than 0. An empty register has none, and neither has one whose
    // rows cancel out, 2 - 2 = 0, although it has records. Two empty registers get a text of their
    // own instead of the one for the open register.
    const Case cases[] = {
        {"two empty registers", {}, {}, "В обеих базах нет записей: сравнивать нечего."},
        {"an empty open register",
         {},
         {{"1", 2}},
         "Сдвиг не определён: в открытой базе сумма выбывших с учётом знаков равна 0, и доли d₀ "
         "не определены."},
        {"a second register adding up to 0",
         {{"1", 2}},
         {{"1", 2}, {"2", -2}},
         "Сдвиг не определён: во второй базе сумма выбывших с учётом знаков равна 0, и доли d₁ "
         "не определены."},
    };
    for (const Case& c : cases) {
        const CodeSummary base = register_of(c.base);
        const CodeSummary other = register_of(c.other);
        // The empty result and the reason must agree, as the reason is worked out by a separate
        // call on the same summaries.
        EXPECT_FALSE(structural_shift(base, other)) << c.name;
        EXPECT_EQ(shift_refusal_text(shift_refusal(base, other)), QString::fromUtf8(c.text))
            << c.name;
    }
}

TEST(StructuralShift, NegativeSharesKeepTheIndicesAndDropTheScale) {
    // d₀ = 200, −100; d₁ = 100, 0: d₁ − d₀ = −100, 100; Σ(d₁ − d₀)² = 20000;
    // Σ(d₁ + d₀)² = 300² + 100² = 100000: Ryabtsev √0,2 = 0,4472136.
    const auto shift =
        structural_shift(register_of({{"1", 2}, {"2", -1}}), register_of({{"1", 7}}));
    // A negative count does not prevent the calculation: the base adds up to 2 - 1 = 1, so its
    // shares are 200 % and -100 %, and they still total 100 %.
    ASSERT_TRUE(shift);
    EXPECT_TRUE(shift->negative_shares);
    EXPECT_NEAR(shift->ryabtsev, 0.4472136, 1e-7);
    // By its value alone 0.447 would fall between 0.300 and 0.500, but the negative share takes
    // precedence and the text names no level.
    EXPECT_EQ(shift_assessment_text(*shift),
              QStringLiteral("Шкала Рябцева не применяется: среди долей есть отрицательные (в "
                             "базе есть коды с отрицательным числом выбывших, и её доли взяты от "
                             "алгебраической суммы)."));
}
