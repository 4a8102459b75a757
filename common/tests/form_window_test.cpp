// SPDX-License-Identifier: GPL-3.0-or-later
// The one set-up of a window by its kind, size, place and keys.
#include "ui/form_window.h"
#include "ui/twips.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct KindCase {
    const char* name;
    FormKind kind;
    Qt::WindowType type;
    bool minimise_box; // our own windows have the system's full title bar
    bool deleted_when_closed;
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class FormKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(FormKinds, GiveTheFrameAndTheLifeOfTheirKind) {
    const KindCase& c = GetParam();
    QWidget window;
    const bool form = c.kind != FormKind::Own;
    set_up_form_window(&window, c.kind, form ? QSize(1500, 750) : QSize(), FormPlace::system(), {});

    EXPECT_EQ(window.windowType(), c.type);
    EXPECT_EQ(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint), c.minimise_box);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(form && window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Every window keeps the program running while it is open, a tool window too.
    EXPECT_TRUE(window.testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(window.testAttribute(Qt::WA_DeleteOnClose), c.deleted_when_closed);
    if (form) {
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_EQ(window.size(),
                  QSize(twips_at(1500, logical_dpi()), twips_at(750, logical_dpi())));
    } else {
        EXPECT_NE(window.minimumSize(), window.maximumSize());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Window, FormKinds,
    ::testing::Values(
        KindCase{"main", FormKind::Main, Qt::Window, false, false},
        KindCase{"main_minimisable", FormKind::MainMinimisable, Qt::Window, true, false},
        KindCase{"main_out_of_taskbar", FormKind::MainOutOfTaskbar, Qt::Tool, false, false},
        KindCase{"tool", FormKind::Tool, Qt::Tool, false, true},
        KindCase{"dialog", FormKind::Dialog, Qt::Dialog, false, true},
        KindCase{"own", FormKind::Own, Qt::Window, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormWindow, AMainWindowsMenuBarComesOnTopOfTheFormsArea) {
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Файл"));
    set_up_form_window(&window, FormKind::Main, QSize(1500, 750), FormPlace::system(), {});
    EXPECT_EQ(window.size(),
              QSize(twips_at(1500, logical_dpi()),
                    twips_at(750, logical_dpi()) + window.menuBar()->sizeHint().height()));
}

TEST(FormWindow, KeysAreTakenOnlyWhereAsked) {
    for (const FormKeys keys :
         {FormKeys(), FormKeys(FormKey::EscapeCloses), FormKeys(FormKey::EnterPressesButton),
          FormKey::EscapeCloses | FormKey::EnterPressesButton}) {
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("Закрыть"), &window);
        set_up_form_window(&window, FormKind::Own, QSize(), FormPlace::system(), keys);
        bring_to_front(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_EQ(button->autoDefault(), keys.testFlag(FormKey::EnterPressesButton));
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_EQ(window.isVisible(), !keys.testFlag(FormKey::EscapeCloses));
    }
}

} // namespace
