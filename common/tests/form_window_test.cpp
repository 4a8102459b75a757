// SPDX-License-Identifier: GPL-3.0-or-later
// The one set-up of a window by its kind, size, place and keys.
#include "ui/form_window.h"
#include "ui/testing/keyboard.h"
#include "ui/testing/placement_check.h"
#include "ui/testing/qt_print.h"
#include "ui/twips.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include <memory>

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

// A fixed form of `size` pixels whose controls lie on the window itself (as the register
// editor's do) or on a main window's central widget between a menu bar and a status bar: a box
// at the top, a button at each corner, one button hidden, an order of focus of its own and the
// focus on a button.
struct FixedForm {
    FixedForm(bool main, QSize size) {
        QWidget* form = window.get();
        int around = 0; // the menu bar and the status bar of a main window
        if (main) {
            auto* main_window = new QMainWindow;
            window.reset(main_window);
            main_window->menuBar()->addMenu(QStringLiteral("Файл"));
            main_window->statusBar()->showMessage(QStringLiteral("Готово"));
            form = new QWidget(main_window);
            form->setObjectName(QStringLiteral("centralwidget"));
            main_window->setCentralWidget(form);
            around = menu_height() + main_window->statusBar()->sizeHint().height();
        }
        window->setObjectName(QStringLiteral("form"));
        form_size = size - QSize(0, around);
        auto* box = new QLineEdit(form);
        box->setObjectName(QStringLiteral("box"));
        box->setGeometry(8, 8, 120, 20);
        const int right = form_size.width() - 88;
        const int foot = form_size.height() - 32;
        for (const auto& [name, place] :
             {std::pair{"top_right", QPoint(right, 8)}, std::pair{"foot_left", QPoint(8, foot)},
              std::pair{"foot_right", QPoint(right, foot)}, std::pair{"hidden", QPoint(8, 40)}}) {
            auto* button = new QPushButton(QString::fromLatin1(name), form);
            button->setObjectName(QString::fromLatin1(name));
            button->setGeometry(QRect(place, QSize(80, 24)));
        }
        control("hidden")->hide();
        QWidget::setTabOrder(control("box"), control("foot_right"));
        QWidget::setTabOrder(control("foot_right"), control("top_right"));
        QWidget::setTabOrder(control("top_right"), control("foot_left"));
        control("foot_left")->setFocus();
        built = places();
        // 15 twips a pixel at 96 dpi; a main window's menu bar comes on top of the form's area.
        const QSize twips_size(size.width() * 15, (size.height() - menu_height()) * 15);
        set_up_form_window(window.get(), FormKind::Dialog, twips_size, FormPlace::centred(), {});
    }

    QWidget* control(const char* name) const {
        return window->findChild<QWidget*>(QString::fromLatin1(name));
    }
    int menu_height() const {
        auto* main = qobject_cast<QMainWindow*>(window.get());
        return main ? main->menuBar()->sizeHint().height() : 0;
    }
    // Where each control lies in its form, by name, and whether it is shown.
    QStringList places() const {
        QStringList out;
        for (const char* name : {"box", "top_right", "foot_left", "foot_right", "hidden"}) {
            const QRect g = control(name)->geometry();
            out.append(QStringLiteral("%1 %2,%3 %4x%5 %6")
                           .arg(QString::fromLatin1(name))
                           .arg(g.x())
                           .arg(g.y())
                           .arg(g.width())
                           .arg(g.height())
                           .arg(control(name)->isHidden() ? "hidden" : "shown"));
        }
        return out;
    }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QSize form_size;   // the controls' own area: the window's, or the central widget's
    QStringList built; // places() as the form was built
};

TEST(FixedFormOnTheScreen, AFormThatFitsKeepsItsControlsOnTheWindowWithoutAScrollArea) {
    for (const bool main : {false, true}) {
        FixedForm form(main, QSize(400, 300));
        EXPECT_TRUE(form.window->findChildren<QScrollArea*>().isEmpty());
        EXPECT_EQ(form.window->size(), QSize(400, 300));
        QWidget* holder = main ? form.control("centralwidget") : form.window.get();
        EXPECT_EQ(form.control("box")->parentWidget(), holder);
        if (main) {
            EXPECT_EQ(static_cast<QMainWindow*>(form.window.get())->centralWidget(), holder);
        }
        EXPECT_EQ(form.places(), form.built);
    }
}

struct TooLargeCase {
    const char* name;
    bool main;
    bool tall, wide; // which way the form is larger than the test screen
};

void PrintTo(const TooLargeCase& c, std::ostream* os) {
    *os << c.name;
}

class FormLargerThanTheScreen : public ::testing::TestWithParam<TooLargeCase> {};

// The window opens inside the screen; its form keeps its size, places and controls, and scrolls
// only the way it does not fit; every button can be brought into view.
TEST_P(FormLargerThanTheScreen, ScrollsInsideTheScreenKeepingItsControls) {
    const TooLargeCase& c = GetParam();
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const QSize size(c.wide ? screen.width() + 200 : screen.width() / 2,
                     c.tall ? screen.height() + 200 : screen.height() / 2);
    FixedForm form(c.main, size);
    ASSERT_TRUE(activate(form.window.get()));
    auto* main = qobject_cast<QMainWindow*>(form.window.get());

    const auto areas = form.window->findChildren<QScrollArea*>();
    ASSERT_EQ(areas.size(), 1);
    QScrollArea* area = areas[0];
    QWidget* page = area->widget();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(area->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(area->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(page->size(), form.form_size);
    EXPECT_EQ(area->verticalScrollBar()->isVisible(), c.tall);
    EXPECT_EQ(area->horizontalScrollBar()->isVisible(), c.wide);
    if (!c.wide) {
        EXPECT_EQ(area->viewport()->width(), page->width());
    }
    if (!c.tall) {
        EXPECT_EQ(area->viewport()->height(), page->height());
    }
    // The frame takes what the available area holds, and no more.
    const QRect frame = frame_of(form.window.get());
    const QRect available = area_of(form.window.get());
    EXPECT_TRUE(available.contains(frame))
        << ::testing::PrintToString(frame) << " on " << ::testing::PrintToString(available);
    EXPECT_EQ(frame.height() >= available.height() - 40, c.tall);
    EXPECT_EQ(frame.width() >= available.width() - 20, c.wide);

    // Names, places, visibility, the order of focus and the focus itself are the form's.
    EXPECT_EQ(form.places(), form.built);
    if (main != nullptr) {
        EXPECT_EQ(page, form.control("centralwidget"));
        EXPECT_EQ(main->centralWidget(), area);
        EXPECT_EQ(main->menuBar()->parentWidget(), main);
        EXPECT_LE(main->menuBar()->geometry().bottom(), area->geometry().top());
        EXPECT_EQ(main->statusBar()->parentWidget(), main);
    } else {
        EXPECT_EQ(form.control("box")->parentWidget(), page);
    }
    EXPECT_EQ(QApplication::focusWidget(), form.control("foot_left"));
    EXPECT_EQ(words(tab_walk(form.control("box"))), "box foot_right top_right foot_left");
    expect_form_reachable(form.window.get(), size - QSize(0, form.menu_height()));
    expect_tab_keeps_focus_in_view(form.window.get());

    // Focus given by the program to a control out of sight brings it into view.
    form.control("foot_right")->setFocus();
    area->ensureWidgetVisible(form.control("foot_right"), 0, 0);
    form.control("box")->setFocus();
    const QRect box(form.control("box")->mapTo(area->viewport(), QPoint(0, 0)),
                    form.control("box")->size());
    EXPECT_TRUE(area->viewport()->rect().contains(box)) << ::testing::PrintToString(box);

    // A screen reader meets no named element of its own in the scroll area.
    for (QWidget* part : {static_cast<QWidget*>(area), area->viewport(), page}) {
        QAccessibleInterface* it = QAccessible::queryAccessibleInterface(part);
        ASSERT_NE(it, nullptr);
        EXPECT_TRUE(it->text(QAccessible::Name).isEmpty()) << part->objectName().toStdString();
        EXPECT_TRUE(it->text(QAccessible::Description).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    FixedFormOnTheScreen, FormLargerThanTheScreen,
    ::testing::Values(TooLargeCase{"tall_controls_on_the_window", false, true, false},
                      TooLargeCase{"wide_controls_on_the_window", false, false, true},
                      TooLargeCase{"tall_and_wide_controls_on_the_window", false, true, true},
                      TooLargeCase{"tall_main_window", true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
