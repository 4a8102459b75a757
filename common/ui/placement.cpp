// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/placement.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

qint64 overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// The first coordinate at which [start, start + length) lies in [low, low + room), as near to
// start as can be; the low end when the length is more than the room.
int keep_inside(int start, int length, int low, int room) {
    return std::max(low, std::min(start, low + room - length));
}

// The window system's decorations around the window, or an estimate before it has any: a
// title bar and a thin border, taken from the style.
QMargins decorations(const QWidget* window) {
    if (const QWindow* handle = window->windowHandle()) {
        const QMargins real = handle->frameMargins();
        if (!real.isNull()) {
            return real;
        }
    }
    const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return QMargins(border, title + border, border, border);
}

QList<QRect> available_areas() {
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        areas.append(primary->availableGeometry());
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen()) {
            areas.append(screen->availableGeometry());
        }
    }
    return areas;
}

} // namespace

QPoint place_within(const QRect& frame, const QList<QRect>& areas) {
    if (areas.isEmpty()) {
        return frame.topLeft();
    }
    for (const QRect& area : areas) {
        if (area.contains(frame)) {
            return frame.topLeft();
        }
    }
    const QRect* best = &areas.front();
    for (const QRect& area : areas) {
        if (overlap(frame, area) > overlap(frame, *best)) {
            best = &area;
        }
    }
    return QPoint(keep_inside(frame.x(), frame.width(), best->x(), best->width()),
                  keep_inside(frame.y(), frame.height(), best->y(), best->height()));
}

void place_on_screen(QWidget* window, QPoint wanted) {
    const QMargins around = decorations(window);
    const QSize outer = window->size().grownBy(around);
    window->move(place_within(QRect(wanted, outer), available_areas()));
}

void centre_on_screen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize outer = window->size().grownBy(decorations(window));
    const QPoint centred = area.center() - QPoint(outer.width() / 2, outer.height() / 2);
    window->move(place_within(QRect(centred, outer), {area}));
}
