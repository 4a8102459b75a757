// SPDX-License-Identifier: GPL-3.0-or-later
// A start-up probe: starts the way the program's main() does (or, built as the baseline, shows
// a bare QWidget), and once the main window has been shown and painted once prints the time
// of that moment (CLOCK_MONOTONIC, nanoseconds) on standard output and quits. bench_run takes
// the time of the process start with the same clock.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

#if defined(KV_BENCH_VIEWER_FILE)
#include "ui/application.h"
#include "ui/dialogs.h"
#include "viewer_window.h"
#elif !defined(KV_BENCH_BASELINE)
#include "main_window.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#endif

namespace {

long long monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Waits for the first paint event of any widget of the window. The paint of one window runs
// all its widgets' paint events and the flush to the screen in one go, so a zero timer started
// from the first of them fires once the painted window has reached the screen.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget& window) : window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, [] {
                std::printf("%lld\n", monotonic_ns());
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    bool seen_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
#if defined(KV_BENCH_BASELINE)
    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.resize(640, 480);
#elif defined(KV_BENCH_VIEWER_FILE)
    // The viewer as unsold starts it: on a statement.
    setup_application(app);
    RealDialogs dialogs;
    Viewer window(dialogs, QString::fromUtf8(KV_BENCH_VIEWER_FILE));
#else
    setup_application(app);
    RealDialogs dialogs;
    MW window(dialogs);
#endif
    FirstPaint probe(window);
    app.installEventFilter(&probe);
    window.show();
    return app.exec();
}
