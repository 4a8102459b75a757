// SPDX-License-Identifier: GPL-3.0-or-later
// How the window looks as drawn: every caption fits and no line crosses one, at the screen's
// DPI (the suite runs these cases again at 120 dpi).
#include "main_window.h"
#include "ui/testing/caption_check.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/screen_pixels.h"

#include <QImage>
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

TEST(FormLook, TheWindowHasItsSizeInTwipsAtTheScreensDpi) {
    FakeDialogs dialogs;
    MW w(dialogs, QLocale::c());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // 8190 x 5685 twips.
    EXPECT_EQ(w.centralWidget()->size(), pixels_at_screen_dpi({546, 379}, {683, 474}));
}

TEST(FormLook, FramesAreGreyOnTheirTitleBandAndInside) {
    FakeDialogs dialogs;
    MW w(dialogs, QLocale::c());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QImage shot = w.grab().toImage();
    for (const char* name : {"fr1", "fr2", "fr3"}) {
        auto* frame = w.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(frame, nullptr);
        const QRect r(frame->mapTo(&w, QPoint(0, 0)), frame->size());
        // The title band right of the title, and inside the border left of the controls.
        for (const QPoint at :
             {QPoint(r.right() - 8, r.top() + 2), QPoint(r.left() + 3, r.center().y()),
              QPoint(r.left() + 3, r.bottom() - 4)}) {
            EXPECT_EQ(shot.pixelColor(at).name().toStdString(), "#c0c0c0")
                << name << " at " << at.x() << "," << at.y();
        }
    }
}

} // namespace
