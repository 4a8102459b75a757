// SPDX-License-Identifier: GPL-3.0-or-later
// A start-up probe: starts the way the program's main() does (or, built as the baseline, shows
// a bare QWidget), and once the main window has been shown and painted once prints the time
// of that moment and quits. bench_run takes the time of the process start with the same clock.
// The viewer's probe shows the file named as its argument, else the worked statement.
#include "probe.h"

#include <QApplication>
#include <QWidget>

#if defined(KV_BENCH_VIEWER_FILE)
#include "ui/application.h"
#include "ui/dialogs.h"
#include "viewer_window.h"
#elif !defined(KV_BENCH_BASELINE)
#include "main_window.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#endif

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
    const QString file =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString::fromUtf8(KV_BENCH_VIEWER_FILE);
    Viewer window(dialogs, file);
#else
    setup_application(app);
    RealDialogs dialogs;
    MW window(dialogs);
#endif
    const probe::FirstPaint painted([&](const QWidget* w) { return w == &window; },
                                    probe::end_and_quit);
    window.show();
    return app.exec();
}
