// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpers.h"
#include "main_window.h"
#include "result_window.h"
#include "ui/form_kit/shape.h"
#include "ui/testing/fake_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks the shading animation of the result window, its form, and how it carries on from one
// window to the next. advance_tick moves a counter one step and returns the grey and border for
// it; the window's timer handler applies them to the rectangle. Result works on a counter owned by
// its caller, so a test can set it between steps, and the main window's result_tick outlives each
// Result it opens.
struct TickCase {
    int before;
    int after;
    std::optional<int> grey;
    int border;
};

TEST(ResultAnimation, GreyCycle) {
    // The grey falls as 255 minus the new counter down to 130 at 125, then rises as the new
    // counter plus 5: 200 becomes 201 and gives 206. From 249 the shade is 255, the border is
    // still 2 and the counter returns to 1.
    const TickCase cases[] = {
        {0, 1, 254, 1},
        {1, 2, 253, 1},
        {124, 125, 130, 1},
        {125, 126, 131, 2},
        {200, 201, 206, 2},
        {248, 249, 254, 2},
        {249, 1, 255, 2},
        // A counter outside the cycle only resets the border and comes back to the start.
        {300, 1, std::nullopt, 1},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.before);
        int tick = c.before;
        const ResultShade shade = advance_tick(tick);
        EXPECT_EQ(tick, c.after);
        EXPECT_EQ(shade.grey, c.grey);
        EXPECT_EQ(shade.border, c.border);
    }
}

TEST(ResultAnimation, FullCycleStaysWithinItsGreys) {
    int tick = 0;
    int lowest = 255, highest = 0, steps_to_restart = 0;
    advance_tick(tick); // the first pass starts at 1
    // The counter is already 1 here, so the condition has to be tested after the step. 248 steps
    // lead from 1 to 249 and one more back to 1, which makes 249.
    do {
        const ResultShade shade = advance_tick(tick);
        ASSERT_TRUE(shade.grey);
        lowest = std::min(lowest, *shade.grey);
        highest = std::max(highest, *shade.grey);
        ++steps_to_restart;
    } while (tick != 1);
    EXPECT_EQ(lowest, 130);
    EXPECT_EQ(highest, 255);
    EXPECT_EQ(steps_to_restart, 249);
}

TEST(ResultWindow, FormAndHeading) {
    int tick = 0;
    // The window deletes itself when closed, so it is created with a plain new and the QPointer
    // shows when it is gone.
    QPointer<Result> window = new Result(7, tick);
    EXPECT_EQ(window->objectName(), QStringLiteral("Result"));
    EXPECT_EQ(window->windowTitle(), QString(44, ' ') + QStringLiteral("Результат"));
    EXPECT_EQ(window->windowTitle().size(), 53);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_FALSE(window->windowIcon().isNull());
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->text_timer()->interval(), 50);
    EXPECT_TRUE(window->text_timer()->isActive());
    EXPECT_EQ(window->lbl_rez()->text(), QStringLiteral("По заданному коду выбытия выбыло:"));
    EXPECT_EQ(window->sh_enabled()->fillColour(), Result::desktop_colour());
    EXPECT_EQ(window->sh_enabled()->borderWidth(), 1);
    const QLabel* picture = window->findChild<QLabel*>(QStringLiteral("img_point"));
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->pixmap().isNull());
    // The text lies over the rectangle.
    const auto siblings = window->children();
    // Qt paints later siblings over earlier ones, so the order of the children decides what is on
    // top.
    EXPECT_GT(siblings.indexOf(window->lbl_rez()), siblings.indexOf(window->sh_enabled()));
    window->close();
    // Deletion on close is only posted as an event; no event loop runs here, so it is delivered by
    // hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

TEST(ResultWindow, TimerShadesTheRectangle) {
    int tick = 124;
    auto window = std::make_unique<Result>(1, tick);
    // The unique_ptr owns this window, so closing it must not delete it as well.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->text_timer_timer();
    EXPECT_EQ(window->sh_enabled()->fillColour(), QColor(130, 130, 130));
    EXPECT_EQ(window->sh_enabled()->borderWidth(), 1);
    // The timer object drives the same handler.
    ASSERT_TRUE(QMetaObject::invokeMethod(window->text_timer(), "timeout", Qt::DirectConnection));
    EXPECT_EQ(tick, 126);
    EXPECT_EQ(window->sh_enabled()->fillColour(), QColor(131, 131, 131));
    EXPECT_EQ(window->sh_enabled()->borderWidth(), 2);
    // Jumps to the last step of the cycle: 249 gives 255 with the thick border, and the next step
    // goes from 1 to 2, giving 253 with the thin one.
    tick = 249;
    window->text_timer_timer();
    EXPECT_EQ(window->sh_enabled()->fillColour(), QColor(255, 255, 255));
    EXPECT_EQ(window->sh_enabled()->borderWidth(), 2);
    window->text_timer_timer();
    EXPECT_EQ(window->sh_enabled()->fillColour(), QColor(253, 253, 253));
    EXPECT_EQ(window->sh_enabled()->borderWidth(), 1);
}

TEST(ResultWindow, AnimationContinuesAfterReopening) {
    FakeDialogs dialogs;
    QTemporaryDir dir;
    const QString path = dir.filePath("r.dat");
    ASSERT_TRUE(write_file(path, raw_record("A", "1", 2)));
    MW window(dialogs);
    window.show();
    // The path is queued before the action is triggered, since the fake dialog has to have its
    // answer ready.
    dialogs.paths.push_back(path);
    window.findChild<QAction*>("fl002")->trigger();
    auto* codes = window.findChild<QListWidget*>("code_list");
    auto* calc = window.findChild<QPushButton*>("btn_Calc");
    click_row(codes, 0);
    QTest::mouseClick(calc, Qt::LeftButton);
    QPointer<Result> first = window.open_result();
    ASSERT_TRUE(first);
    for (int i = 0; i < 3; ++i) {
        first->text_timer_timer();
    }
    EXPECT_EQ(window.result_tick, 3);
    first->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(first);

    QTest::mouseClick(calc, Qt::LeftButton);
    Result* second = window.open_result();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->lbl_rez()->text(), QStringLiteral("По заданному коду выбытия выбыло:\n\n"
                                                        "       2\n\n      человек(а)."));
    second->text_timer_timer();
    // The fourth step overall gives 255 - 4 = 251; a counter started afresh with the second window
    // would give 254.
    EXPECT_EQ(window.result_tick, 4);
    EXPECT_EQ(second->sh_enabled()->fillColour(), QColor(251, 251, 251));
}

} // namespace
