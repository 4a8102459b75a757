// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << " x " << r.height() << " at " << r.x() << ", " << r.y();
}
QT_END_NAMESPACE

// The suite runs the tests of where windows open on the default test screen and once more on
// 1366 x 768 and 1920 x 1080 screens at the scales 1, 1.25, 1.5 and 2 and at 120 and 144 dpi
// (a separate process for each, as the scale is read when the application starts).

// The frame of a shown top-level window, decorations included.
inline QRect frame_of(const QWidget* window) {
    return QRect(window->pos(), window->frameGeometry().size());
}

// The available area of the screen the window is on.
inline QRect area_of(const QWidget* window) {
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

// A shown window of fixed size at the form's place `part_place` when its frame fits there with
// room to spare for window decorations larger than the test platform's, else inside the
// available area of its screen.
inline void expect_on_screen(const QWidget* window, QPoint part_place) {
    const QRect frame = frame_of(window);
    const QRect area = area_of(window);
    EXPECT_TRUE(area.contains(frame))
        << ::testing::PrintToString(frame) << " on " << ::testing::PrintToString(area);
    const QRect with_room(part_place, frame.size() + QSize(32, 32));
    if (area.contains(with_room)) {
        EXPECT_EQ(window->pos(), part_place);
    }
}

// A shown window (a summary, the viewer, the editor) lies inside the available area of its
// screen, and so does every command button outside its scrolled parts (the row of buttons at
// its foot), whole, inside the window and not squeezed.
inline void expect_fits_screen(const QWidget* window) {
    const QRect frame = frame_of(window);
    const QRect area = area_of(window);
    EXPECT_TRUE(area.contains(frame))
        << window->windowTitle().toStdString() << ": " << ::testing::PrintToString(frame) << " on "
        << ::testing::PrintToString(area);
    int buttons = 0;
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        bool scrolled = false;
        for (const QWidget* w = button->parentWidget(); w != window; w = w->parentWidget()) {
            scrolled = scrolled || qobject_cast<const QAbstractScrollArea*>(w) != nullptr;
        }
        if (scrolled || !button->isVisibleTo(window)) {
            continue;
        }
        ++buttons;
        const QRect inside(button->mapTo(window, QPoint(0, 0)), button->size());
        const QRect on_screen(button->mapToGlobal(QPoint(0, 0)), button->size());
        const std::string name = button->text().toStdString();
        EXPECT_TRUE(window->rect().contains(inside))
            << name << ": " << ::testing::PrintToString(inside) << " in "
            << ::testing::PrintToString(window->rect());
        EXPECT_TRUE(area.contains(on_screen)) << name << ": " << ::testing::PrintToString(on_screen)
                                              << " on " << ::testing::PrintToString(area);
        EXPECT_GE(button->width(), button->minimumSizeHint().width()) << name;
    }
    EXPECT_TRUE(buttons > 0 || window->findChildren<QPushButton*>().isEmpty());
}

// The scroll area whose contents hold `w`, inside its window; none when it is in none.
inline QScrollArea* scrolled_in(const QWidget* w) {
    for (QWidget* p = w->parentWidget(); p != nullptr && !p->isWindow(); p = p->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(p);
            area != nullptr && area->widget() != nullptr && area->widget()->isAncestorOf(w)) {
            return area;
        }
    }
    return nullptr;
}

// A shown window of a fixed form whose form's area is `form` pixels (a main window's menu bar
// comes on top of it). Its frame lies inside the available area of its screen. Where the form
// fits there with the window's decorations, nothing is added: the window has the form's size
// and holds no scroll area. Where it does not, the form's area scrolls: one scroll area without
// a frame of its own. Either way every button can be brought into view: scrolled to, it lies
// whole inside the scroll area's viewport, the window and the available area.
inline void expect_form_reachable(QWidget* window, QSize form) {
    const std::string name = window->objectName().toStdString();
    const QRect frame = frame_of(window);
    const QRect area = area_of(window);
    EXPECT_TRUE(area.contains(frame)) << name << ": " << ::testing::PrintToString(frame) << " on "
                                      << ::testing::PrintToString(area);
    int menu = 0;
    if (const auto* main = qobject_cast<const QMainWindow*>(window)) {
        menu = main->menuWidget() ? main->menuWidget()->sizeHint().height() : 0;
    }
    const QSize whole = form + QSize(0, menu);
    const QSize decorations = frame.size() - window->size();
    const bool fits = whole.width() + decorations.width() <= area.width() &&
                      whole.height() + decorations.height() <= area.height();
    const QList<QScrollArea*> areas = window->findChildren<QScrollArea*>();
    if (fits) {
        EXPECT_EQ(window->size(), whole) << name;
        EXPECT_TRUE(areas.isEmpty()) << name;
    } else {
        EXPECT_EQ(areas.size(), 1) << name;
        for (const QScrollArea* scroll : areas) {
            EXPECT_EQ(scroll->frameShape(), QFrame::NoFrame) << name;
        }
    }
    int buttons = 0;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QString button_name = button->objectName();
        if (!button->isVisibleTo(window) || button_name.isEmpty() ||
            button_name.startsWith(QStringLiteral("qt_"))) {
            continue;
        }
        ++buttons;
        const std::string what = name + "." + button_name.toStdString();
        if (QScrollArea* scroll = scrolled_in(button)) {
            scroll->ensureWidgetVisible(button, 0, 0);
            const QRect in_view(button->mapTo(scroll->viewport(), QPoint(0, 0)), button->size());
            EXPECT_TRUE(scroll->viewport()->rect().contains(in_view))
                << what << ": " << ::testing::PrintToString(in_view) << " in "
                << ::testing::PrintToString(scroll->viewport()->rect());
        }
        const QRect inside(button->mapTo(window, QPoint(0, 0)), button->size());
        const QRect on_screen(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_TRUE(window->rect().contains(inside))
            << what << ": " << ::testing::PrintToString(inside) << " in "
            << ::testing::PrintToString(window->rect());
        EXPECT_TRUE(area.contains(on_screen)) << what << ": " << ::testing::PrintToString(on_screen)
                                              << " on " << ::testing::PrintToString(area);
    }
    EXPECT_TRUE(buttons > 0 || window->findChildren<QAbstractButton*>().isEmpty()) << name;
}

// In an active window, Tab takes the focus round every control once, and each control it
// reaches in a scrolled form comes into view: whole, or as much of it as the view holds.
inline void expect_tab_keeps_focus_in_view(QWidget* window) {
    const std::string name = window->objectName().toStdString();
    ASSERT_EQ(QApplication::activeWindow(), window) << name;
    int stops = 0;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        stops += (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() ? 1 : 0;
    }
    for (int i = 0; i < stops; ++i) {
        QWidget* before = QApplication::focusWidget();
        QTest::keyClick(before != nullptr ? before : window, Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        ASSERT_NE(now, nullptr) << name;
        QScrollArea* scroll = scrolled_in(now);
        if (scroll == nullptr) {
            continue;
        }
        const QRect view = scroll->viewport()->rect();
        const QRect in_view(now->mapTo(scroll->viewport(), QPoint(0, 0)), now->size());
        const bool room = now->width() <= view.width() && now->height() <= view.height();
        EXPECT_TRUE(room ? view.contains(in_view) : view.intersects(in_view))
            << name << "." << now->objectName().toStdString() << ": "
            << ::testing::PrintToString(in_view) << " in " << ::testing::PrintToString(view);
    }
}
