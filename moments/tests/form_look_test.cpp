// How the window looks as drawn: every caption fits and no line crosses one, at the screen's
// DPI (the suite runs these cases again at 120 dpi).
#include "caption_check.h"
#include "fake_dialogs.h"
#include "main_window.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(FormLook, CaptionsFit) {
    FakeDialogs dialogs;
    MW w(dialogs, QLocale::c());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_CAPTIONS_FIT(&w);

    // The count label with a count.
    w.findChild<QPushButton*>(QStringLiteral("btn_clr"))->click();
    EXPECT_CAPTIONS_FIT(&w);
}

} // namespace
