// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

// A shown top-level window lies inside the available area of one screen, and at the form's
// place `part_place` when its frame fits there with room to spare for window decorations larger
// than the test platform's. The suite runs this on the default test screen and once more on a
// 1920 x 1080 screen at scale 1.5, where some forms do not fit.
inline void expect_on_screen(const QWidget* window, QPoint part_place) {
    const QRect frame(window->pos(), window->frameGeometry().size());
    bool inside = false;
    bool place_fits = false;
    for (const QScreen* screen : QGuiApplication::screens()) {
        inside = inside || screen->availableGeometry().contains(frame);
        const QRect with_room(part_place, frame.size() + QSize(32, 32));
        place_fits = place_fits || screen->availableGeometry().contains(with_room);
    }
    EXPECT_TRUE(inside) << "frame at " << frame.x() << ", " << frame.y() << ", size "
                        << frame.width() << " x " << frame.height();
    if (place_fits) {
        EXPECT_EQ(window->pos(), part_place);
    }
}
