// SPDX-License-Identifier: GPL-3.0-or-later
// The statement's road: unsold's main window as its main() shows it; once it is painted, the
// save button is clicked, the save dialog answers at once with a new file in FOLDER, and unsold
// writes the statement and starts the viewer the way it starts kvadriga-viewer. The viewer is
// the viewer's start-up probe, which reports its first paint on the output it inherits, so the
// time runs from the click to the viewer's window on the screen.
// road_probe VIEWER-PROBE FOLDER (the statements stay there: the viewer reads them after unsold)
#include "main_window.h"
#include "probe.h"
#include "probe_dialogs.h"
#include "ui/application.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

namespace {

class RoadDialogs : public probe::Dialogs {
public:
    RoadDialogs(QString viewer, QString statement)
        : viewer_(std::move(viewer)), statement_(std::move(statement)) {}

    std::optional<QString> save_file(QWidget*, const FileRequest&) override { return statement_; }
    bool open_in_viewer(const QString& path) override { return start_viewer(viewer_, path); }

private:
    QString viewer_;
    QString statement_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s VIEWER-PROBE FOLDER\n", argv[0]);
        return 2;
    }
    setup_application(app);
    // A name of its own in each run: the viewer may still read the last one.
    RoadDialogs dialogs(
        QString::fromLocal8Bit(argv[1]),
        QDir(QString::fromLocal8Bit(argv[2]))
            .filePath(QStringLiteral("statement-%1").arg(QCoreApplication::applicationPid())));
    MW window(dialogs);
    const probe::FirstPaint painted([&](const QWidget* w) { return w == &window; },
                                    [&] {
                                        auto* save = window.findChild<QPushButton*>(
                                            QStringLiteral("btn_save"));
                                        if (save == nullptr) {
                                            probe::give_up("unsold has no save button btn_save");
                                            return;
                                        }
                                        probe::report_begin();
                                        save->click();
                                        // The viewer is a process of its own and outlives unsold,
                                        // as it does for users.
                                        QApplication::quit();
                                    });
    window.show();
    return app.exec();
}
