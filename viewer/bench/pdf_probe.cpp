// SPDX-License-Identifier: GPL-3.0-or-later
// viewer_pdf_probe FILE PDF: opens FILE in the viewer's window, saves it as PDF and prints one
// line: seconds of the save, the longest time the event loop went unserved during it (ms), the
// resident memory with the file open (MiB), the peak resident memory during the save (MiB) and
// the PDF's size (MiB). pdf_probe.sh makes the files and runs it.
#include "ui/application.h"
#include "ui/dialogs.h"
#include "viewer_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// A line of /proc/self/status in kB, as MiB.
double status_mib(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::stod(line.substr(key.size() + 1)) / 1024.0;
        }
    }
    return -1;
}

// Starts the peak count again from the present resident size.
void reset_peak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "viewer_pdf_probe FILE PDF\n");
        return 2;
    }
    setup_application(app);
    RealDialogs dialogs;
    Viewer viewer(dialogs, QString::fromLocal8Bit(argv[1]));
    viewer.show();
    QApplication::processEvents();
    const double open_mib = status_mib("VmRSS");

    // A timer that the event loop serves every 10 ms while it runs: the longest gap between
    // two of its shots is the longest the window stood frozen.
    QElapsedTimer gap;
    qint64 longest_gap = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout,
                     [&] { longest_gap = std::max(longest_gap, gap.restart()); });
    tick.start(10);

    const QString pdf = QString::fromLocal8Bit(argv[2]);
    reset_peak();
    QElapsedTimer clock;
    clock.start();
    gap.start();
    const auto error = viewer.save_pdf(pdf);
    longest_gap = std::max(longest_gap, gap.elapsed());
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const double peak_mib = status_mib("VmHWM");
    if (error) {
        std::fprintf(stderr, "%s\n", error->text().toLocal8Bit().constData());
        return 1;
    }
    std::printf("%.2f %lld %.0f %.0f %.1f\n", seconds, static_cast<long long>(longest_gap),
                open_mib, peak_mib, static_cast<double>(QFileInfo(pdf).size()) / (1024.0 * 1024.0));
    return 0;
}
