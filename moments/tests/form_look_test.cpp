// SPDX-License-Identifier: GPL-3.0-or-later
// How the window looks as drawn: every caption fits and no line crosses one, at the screen's
// DPI (the suite runs these cases again at 120 dpi).
#include "main_window.h"
#include "summary_window.h"
#include "ui/testing/caption_check.h"
#include "ui/testing/contrast_check.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/palettes.h"
#include "ui/testing/screen_pixels.h"
#include "ui/testing/theme_fonts.h"
#include "ui/testing/type_text.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Desktop themes' fonts as qt6ct and Plasma set them: the application's font and one font for
// every kind of control.
const struct {
    const char* name;
    QFont general;
    QFont controls;
} themes[] = {
    {"qt6ct", QFont(QStringLiteral("Sans Serif"), 9), QFont(QStringLiteral("DejaVu Sans"), 10)},
    {"large", QFont(QStringLiteral("DejaVu Sans"), 12), QFont(QStringLiteral("DejaVu Sans"), 12)},
};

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

TEST(FormLook, CaptionsFitInTheFormsFontsUnderAThemesFonts) {
    FakeDialogs dialogs;
    MW plain(dialogs, QLocale::c());
    const ControlFonts form = fonts_of_controls(&plain);
    for (const auto& theme : themes) {
        SCOPED_TRACE(theme.name);
        const ThemeFonts fonts(theme.general, theme.controls);
        MW w(dialogs, QLocale::c());
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_FORM_FONTS(&w, form);
        EXPECT_CAPTIONS_FIT(&w);
    }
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

// Every caption and list row reads on what it is drawn on, under the light and the dark
// scheme: the window with rows in its lists (one of them selected), and the summary.
TEST(FormLook, InkReadsUnderLightAndDarkSchemes) {
    for (const Scheme scheme : {Scheme::Light, Scheme::Dark}) {
        SCOPED_TRACE(scheme_name(scheme));
        const SchemeInUse in_use(scheme);
        FakeDialogs dialogs;
        MW w(dialogs, QLocale::c());
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        const char* const rows[][3] = {{"5", "12", "7"}, {"3", "4", "9"}};
        for (const auto& row : rows) {
            int i = 0;
            for (const char* box : {"txt_num", "txt_xi", "txt_yi"}) {
                type_text(w.findChild<QLineEdit*>(QString::fromLatin1(box)),
                          QString::fromLatin1(row[i++]));
            }
            w.findChild<QPushButton*>(QStringLiteral("btn_add"))->click();
        }
        // A selected row is drawn in the system's selection colours; the others in the list's.
        w.findChild<QListWidget*>(QStringLiteral("lst_xi"))->item(0)->setSelected(true);
        EXPECT_INK_READS(&w);

        w.findChild<QAction*>(QStringLiteral("m_summary"))->trigger();
        Summary* summary = w.open_summary();
        ASSERT_NE(summary, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(summary));
        EXPECT_INK_READS(summary);
        summary->close();
        QApplication::processEvents();
    }
}

} // namespace
