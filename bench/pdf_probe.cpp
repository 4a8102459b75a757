// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF probe: the viewer's window on FILE as its main() shows it; once it is painted, the
// PDF of the file is written through the viewer's own PDF-save entry point, and the time runs
// from there to the PDF written. The peak memory is the whole viewer's.
// pdf_probe FILE FOLDER
#include "probe.h"
#include "probe_dialogs.h"
#include "ui/application.h"
#include "viewer_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The one call into the viewer's PDF code, kept alone so the probe follows it as it changes.
bool write_pdf(Viewer& viewer, const QString& pdf) {
    if (const std::optional<FileError> error = viewer.save_pdf(pdf)) {
        std::fprintf(stderr, "probe: %s\n", qUtf8Printable(error->text()));
        return false;
    }
    return QFileInfo(pdf).size() > 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FILE FOLDER\n", argv[0]);
        return 2;
    }
    setup_application(app);
    probe::Dialogs dialogs;
    Viewer window(dialogs, QString::fromLocal8Bit(argv[1]));
    const QString pdf =
        QDir(QString::fromLocal8Bit(argv[2]))
            .filePath(QStringLiteral("probe-%1.pdf").arg(QCoreApplication::applicationPid()));
    const probe::FirstPaint painted([&](const QWidget* w) { return w == &window; },
                                    [&] {
                                        probe::report_begin();
                                        if (!write_pdf(window, pdf)) {
                                            probe::give_up("no PDF was written");
                                            return;
                                        }
                                        probe::end_and_quit();
                                        QFile::remove(pdf);
                                    });
    window.show();
    return app.exec();
}
