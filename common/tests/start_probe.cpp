// SPDX-License-Identifier: GPL-3.0-or-later
// A program started through the programs' own start-up (run_main_window) that prints what Qt
// made of its command line and the file it was given to open, then ends. The start-up's tests
// run it as a child process with the command lines they check.
#include "ui/application.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class ProbeWindow : public QWidget {
public:
    explicit ProbeWindow(Dialogs&) {
        // Runs once the start-up has shown the window and handed it the file.
        QTimer::singleShot(0, this, [this] {
            QString out = QStringLiteral("direction: ") +
                          (QGuiApplication::isRightToLeft() ? QStringLiteral("right-to-left")
                                                            : QStringLiteral("left-to-right")) +
                          QStringLiteral("\nplatform: ") + QGuiApplication::platformName() +
                          QStringLiteral("\n");
            for (const QString& word : QCoreApplication::arguments().mid(1)) {
                out += QStringLiteral("qt argument: ") + word + QStringLiteral("\n");
            }
            if (file_) {
                out += QStringLiteral("start file: ") + *file_ + QStringLiteral("\n");
            }
            std::fputs(out.toUtf8().constData(), stdout);
            QCoreApplication::quit();
        });
    }
    void open_start_file(const QString& path) { file_ = path; }

private:
    std::optional<QString> file_;
};

} // namespace

int main(int argc, char** argv) {
    const ProgramInfo info{QStringLiteral("start_probe"), QStringLiteral("Проба."),
                           QStringLiteral("Файл."), QString()};
    return run_main_window<ProbeWindow>(argc, argv, info);
}
