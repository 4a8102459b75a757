// SPDX-License-Identifier: GPL-3.0-or-later
// A summary probe: the program's main window as its main() shows it, with a full file open;
// once the window is painted, the summary's command is given (its action triggered, as the
// menu item and the shortcut do) and the time runs from there to the first paint of the
// summary's window. Built for procedures («Сводка по кодам…», a register of 20 rows) and for
// moments («Сводка моментов…», 50 measurement rows).
// summary_probe FOLDER: the file is written into FOLDER first.
#include "main_window.h"
#include "probe.h"
#include "probe_dialogs.h"
#include "ui/application.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>

#if defined(KV_BENCH_PROCEDURES)
#include "register_file.h"
#else
#include "measurement_file.h"
#endif

namespace {

#if defined(KV_BENCH_PROCEDURES)
const char* const command_name = "an001";

std::optional<FileError> write_full_file(const QString& path) {
    wd_table_t rows{};
    for (int k = 0; k < register_rows; ++k) {
        rows[k].shif = FixedText<20>::stored(QStringLiteral("Завод № %1").arg(k + 1));
        rows[k].code = FixedText<4>::stored(QString::number(k % 7 + 1));
        rows[k].col = static_cast<qint16>(k * 3 + 1);
    }
    return save_register(path, rows, register_rows);
}
#else
const char* const command_name = "m_summary";

std::optional<FileError> write_full_file(const QString& path) {
    QList<meas_row> rows;
    for (int k = 0; k < max_rows; ++k) {
        rows.append({static_cast<qint16>(k % 9 + 1), 10.0F + 0.25F * static_cast<float>(k),
                     3.0F + 0.5F * static_cast<float>(k % 11)});
    }
    return write_measurements(path, rows);
}
#endif

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    setup_application(app);
    const QString file =
        QDir(QString::fromLocal8Bit(argv[1]))
            .filePath(QStringLiteral("summary-%1.dat").arg(QCoreApplication::applicationPid()));
    if (const std::optional<FileError> error = write_full_file(file)) {
        std::fprintf(stderr, "probe: %s\n", qUtf8Printable(error->text()));
        return 1;
    }
    probe::Dialogs dialogs;
    MW window(dialogs);
    window.open_path(file);

    const probe::FirstPaint summary_painted([&](const QWidget* w) { return w != &window; },
                                            probe::end_and_quit);
    const probe::FirstPaint main_painted(
        [&](const QWidget* w) { return w == &window; },
        [&] {
            auto* command = window.findChild<QAction*>(QString::fromLatin1(command_name));
            if (command == nullptr || !command->isEnabled()) {
                probe::give_up("the summary's command is missing or disabled");
                return;
            }
            probe::report_begin();
            command->trigger();
        });
    window.show();
    const int status = QApplication::exec();
    QFile::remove(file);
    return status;
}
