// SPDX-License-Identifier: GPL-3.0-or-later
// What every benchmark probe shares: the clock bench_run reads, the lines it reads, and the
// wait for a window's first paint.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <functional>
#include <utility>

namespace probe {

inline long long monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The end of what is timed: a line with the time alone. Without a begin, bench_run times from
// the process start.
inline void report_end() {
    std::printf("%lld\n", monotonic_ns());
    std::fflush(stdout);
}

// The begin of what is timed, when it is not the process start (a command given in a window
// already shown).
inline void report_begin() {
    std::printf("from %lld\n", monotonic_ns());
    std::fflush(stdout);
}

// A probe that cannot measure says why and ends with an error.
inline void give_up(const char* why) {
    std::fprintf(stderr, "probe: %s\n", why);
    std::fflush(stderr);
    QCoreApplication::exit(1);
}

// Runs `then` once a window that `wanted` accepts has been painted. The paint of one window
// runs all its widgets' paint events and the flush to the screen in one go, so a zero timer
// started from the first of them fires once the painted window has reached the screen.
class FirstPaint : public QObject {
public:
    FirstPaint(std::function<bool(const QWidget*)> wanted, std::function<void()> then)
        : wanted_(std::move(wanted)), then_(std::move(then)) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            wanted_(static_cast<QWidget*>(watched)->window())) {
            seen_ = true;
            QTimer::singleShot(0, qApp, then_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(const QWidget*)> wanted_;
    std::function<void()> then_;
    bool seen_ = false;
};

// The probe's end: the time, then the program quits.
inline void end_and_quit() {
    report_end();
    QApplication::quit();
}

} // namespace probe
