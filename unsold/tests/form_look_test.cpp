// How the window looks as drawn: every caption fits and no line crosses one, at the screen's
// DPI (the suite runs these cases again at 120 dpi).
#include "caption_check.h"
#include "fake_dialogs.h"
#include "main_window.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(FormLook, CaptionsFit) {
    FakeDialogs dialogs;
    MW w(dialogs, [] { return QDate(2024, 12, 21); });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_CAPTIONS_FIT(&w);

    // With a control date chosen its label takes two lines, and a forming pass shows a total.
    auto* month = w.findChild<QComboBox*>(QStringLiteral("com_month"));
    auto* year = w.findChild<QComboBox*>(QStringLiteral("com_year"));
    ASSERT_NE(month, nullptr);
    ASSERT_NE(year, nullptr);
    emit month->activated(8);
    emit year->activated(20);
    w.findChild<QPushButton*>(QStringLiteral("btn_calc"))->click();
    EXPECT_CAPTIONS_FIT(&w);
}

} // namespace
