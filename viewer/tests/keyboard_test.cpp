// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard in the viewer: its menus open with Alt and a letter of their captions, and it
// takes the focus when a user starts it, not when unsold opens a statement beside itself.
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/file_faults.h"
#include "ui/testing/keyboard.h"
#include "ui/testing/keyboard_checks.h"
#include "ui/testing/wait.h"
#include "viewer_window.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ViewerKeyboard : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.filePath(QStringLiteral("a.txt"));
        ASSERT_TRUE(write_file(path, "a\r\nb\r\n"));
    }

    QTemporaryDir dir;
    QString path;
    FakeDialogs dialogs;
};

TEST_F(ViewerKeyboard, EachMenuOpensWithAltAndALetterOfItsCaption) {
    Viewer v(dialogs, path);
    ASSERT_TRUE(activate(&v));
    expect_menus_open_with_alt(&v, {
                                       {"file", QStringLiteral("Файл"), u'Ф'},
                                       {"view", QStringLiteral("Вид"), u'В'},
                                       {"help", QStringLiteral("Справка"), u'С'},
                                   });
    // The text is the one control: Tab stays on it.
    EXPECT_EQ(words(tab_walk(v.findChild<QWidget*>(QStringLiteral("txt_view")))), "txt_view");
}

// Started from a file manager or a command line, the viewer is the window the user works in;
// started by unsold (which says so in its environment), it opens without taking the focus
// from unsold. What the viewer starts in turn is not told so.
TEST_F(ViewerKeyboard, TakesTheFocusUnlessUnsoldStartedIt) {
    const struct {
        const char* start;
        const char* variable; // null: not set
        bool takes_focus;
    } starts[] = {
        {"by a user", nullptr, true},
        {"by unsold", "1", false},
    };
    for (const auto& s : starts) {
        SCOPED_TRACE(s.start);
        if (s.variable != nullptr) {
            qputenv(viewer_no_focus_variable, s.variable);
        }
        const std::unique_ptr<QWidget> started = start_viewer_window(dialogs, path);
        ASSERT_NE(started, nullptr);
        EXPECT_TRUE(qEnvironmentVariableIsEmpty(viewer_no_focus_variable));
        // What the window asks of the window system (the offscreen platform activates every
        // window it shows, so only the request can be seen here).
        ASSERT_NE(started->windowHandle(), nullptr);
        EXPECT_EQ(started->testAttribute(Qt::WA_ShowWithoutActivating), !s.takes_focus);
        EXPECT_EQ(started->windowHandle()->property("_q_showWithoutActivating").toBool(),
                  !s.takes_focus);
        if (s.takes_focus) {
            ASSERT_TRUE(wait_until([&] { return QApplication::activeWindow() == started.get(); }));
            EXPECT_EQ(QApplication::focusWidget(),
                      started->findChild<QPlainTextEdit*>(QStringLiteral("txt_view")));
        }
    }
}

} // namespace
