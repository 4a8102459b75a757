// SPDX-License-Identifier: GPL-3.0-or-later
// How the three windows look as drawn: every caption fits and no line crosses one, at the
// screen's DPI (the suite runs these cases again at 120 dpi).
#include "main_window.h"
#include "register_editor.h"
#include "result_window.h"
#include "ui/testing/caption_check.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/screen_pixels.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

void show_and_wait(QWidget* w) {
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
}

TEST(FormLook, MainWindowCaptionsFit) {
    FakeDialogs dialogs;
    MW w(dialogs);
    show_and_wait(&w);
    EXPECT_CAPTIONS_FIT(&w);
}

TEST(FormLook, WindowsHaveTheirSizesInTwipsAtTheScreensDpi) {
    FakeDialogs dialogs;
    MW w(dialogs);
    const int menu = w.findChild<QMenuBar*>()->sizeHint().height();
    // 7170 x 6075 twips below the menu bar, 5010 x 1755 and 7095 x 3660.
    EXPECT_EQ(w.size(), pixels_at_screen_dpi({478, 405}, {598, 506}) + QSize(0, menu));
    int tick = 0;
    Result result(0, tick);
    EXPECT_EQ(result.size(), pixels_at_screen_dpi({334, 117}, {418, 146}));
    auto* editor = new AddCreate(dialogs);
    EXPECT_EQ(editor->size(), pixels_at_screen_dpi({473, 244}, {591, 305}));
    delete editor;
}

TEST(FormLook, MenuTitlesUseTheMenuFont) {
    FakeDialogs dialogs;
    MW w(dialogs);
    auto* bar = w.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // The window's own font is bold; its menu titles are not.
    EXPECT_TRUE(w.font().bold());
    EXPECT_FALSE(bar->font().bold());
    EXPECT_EQ(bar->font(), QApplication::font(bar));
}

TEST(FormLook, ResultWindowCaptionsFit) {
    int tick = 0;
    for (const std::int32_t summ : {0, 7}) {
        Result w(summ, tick);
        w.text_timer()->stop();
        if (summ != 0) {
            // The heading with a total as a count appends it.
            w.lbl_rez()->setText(w.lbl_rez()->text() +
                                 QStringLiteral("\n\n       32767\n\n      человек(а)."));
        }
        show_and_wait(&w);
        EXPECT_CAPTIONS_FIT(&w);
    }
}

TEST(FormLook, RegisterEditorCaptionsFit) {
    FakeDialogs dialogs;
    auto* editor = new AddCreate(dialogs);
    show_and_wait(editor);
    EXPECT_CAPTIONS_FIT(editor);
    delete editor;
    QApplication::processEvents();
}

} // namespace
