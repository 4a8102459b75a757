// SPDX-License-Identifier: GPL-3.0-or-later
// How the three windows look as drawn: every caption fits and no line crosses one, at the
// screen's DPI (the suite runs these cases again at 120 dpi).
#include "code_summary_window.h"
#include "helpers.h"
#include "main_window.h"
#include "register_editor.h"
#include "result_window.h"
#include "ui/testing/caption_check.h"
#include "ui/testing/contrast_check.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/palettes.h"
#include "ui/testing/screen_pixels.h"
#include "ui/testing/test_files.h"
#include "ui/testing/theme_fonts.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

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

TEST(FormLook, CaptionsFitInTheFormsFontsUnderAThemesFonts) {
    FakeDialogs dialogs;
    int tick = 0;
    MW plain_main(dialogs);
    Result plain_result(7, tick);
    auto* plain_editor = new AddCreate(dialogs);
    const ControlFonts forms[] = {fonts_of_controls(&plain_main), fonts_of_controls(&plain_result),
                                  fonts_of_controls(plain_editor)};
    delete plain_editor;
    for (const auto& theme : themes) {
        SCOPED_TRACE(theme.name);
        const ThemeFonts fonts(theme.general, theme.controls);
        MW main(dialogs);
        Result result(7, tick);
        result.text_timer()->stop();
        auto* editor = new AddCreate(dialogs);
        const std::pair<QWidget*, const ControlFonts*> windows[] = {
            {&main, &forms[0]}, {&result, &forms[1]}, {editor, &forms[2]}};
        for (const auto& [themed, form] : windows) {
            show_and_wait(themed);
            EXPECT_FORM_FONTS(themed, *form);
            EXPECT_CAPTIONS_FIT(themed);
        }
        delete editor;
    }
    QApplication::processEvents();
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

// Every caption and list row of every window reads on what it is drawn on, under the light and
// the dark scheme: the main window with a register open and a code chosen, the result window
// in each of its fills (black, the desktop colour, the darkest and the lightest grey), the
// register editor over its backdrop and the summary by code.
TEST(FormLook, InkReadsUnderLightAndDarkSchemes) {
    for (const Scheme scheme : {Scheme::Light, Scheme::Dark}) {
        SCOPED_TRACE(scheme_name(scheme));
        const SchemeInUse in_use(scheme);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.dat"));
        ASSERT_TRUE(
            write_file(path, raw_record(QStringLiteral("Завод"), QStringLiteral("12"), 4) +
                                 raw_record(QStringLiteral("Фабрика"), QStringLiteral("7"), 3)));
        FakeDialogs dialogs;
        MW w(dialogs);
        show_and_wait(&w);
        dialogs.paths.push_back(path);
        w.findChild<QAction*>(QStringLiteral("fl002"))->trigger();
        click_row(w.findChild<QListWidget*>(QStringLiteral("code_list")), 0);
        EXPECT_INK_READS(&w);

        for (const std::int32_t summ : {0, 7}) {
            int tick = 0;
            Result result(summ, tick);
            result.text_timer()->stop();
            if (summ != 0) {
                result.lbl_rez()->setText(result.lbl_rez()->text() +
                                          QStringLiteral("\n\n       7\n\n      человек(а)."));
            }
            show_and_wait(&result);
            EXPECT_INK_READS(&result);
            // Ticks 125 and 250: the darkest grey, 130, and white.
            for (const int to : {125, 250}) {
                SCOPED_TRACE(to);
                for (int step = tick; step < to; ++step) {
                    result.text_timer_timer();
                }
                QApplication::processEvents();
                EXPECT_INK_READS(&result);
            }
        }

        auto* editor = new AddCreate(dialogs);
        show_and_wait(editor);
        EXPECT_INK_READS(editor);
        delete editor;

        w.findChild<QAction*>(QStringLiteral("an001"))->trigger();
        CodeSummaryWindow* summary = w.open_code_summary();
        show_and_wait(summary);
        EXPECT_INK_READS(summary);
        summary->close();
        QApplication::processEvents();
    }
}

} // namespace
