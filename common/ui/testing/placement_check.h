// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QPushButton>
#include <QRect>
#include <QScreen>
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
// available area of its screen; a form taller than that area opens at its top, so that its
// title bar is on the screen.
inline void expect_on_screen(const QWidget* window, QPoint part_place) {
    const QRect frame = frame_of(window);
    const QRect area = area_of(window);
    if (frame.height() > area.height()) {
        EXPECT_EQ(frame.y(), area.y()) << ::testing::PrintToString(frame);
        EXPECT_GE(frame.x(), area.x()) << ::testing::PrintToString(frame);
        EXPECT_LE(frame.right(), area.right()) << ::testing::PrintToString(frame);
        return;
    }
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
