// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testing/screenshot.h"

#include "ui/application.h"
#include "ui/testing/palettes.h"
#include "ui/testing/theme_fonts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <cstdio>

// Drives a screenshot program: it creates the application, applies fonts and palette from the
// environment, and hands the output folder to a callback. That callback can show windows, let
// events run until they are painted, and save what the screen holds as PNG files. Paths of saved
// pictures go to stdout and problems to stderr.
void settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(10);
    }
}

void show_and_settle(QWidget* window, int ms) {
    window->show();
    // A window that is not exposed in time is only reported; the wait and the caller's picture
    // still follow.
    if (!QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "screenshot: %s was not shown\n", qPrintable(window->objectName()));
    }
    settle(ms);
}

bool save_shot(const QWidget* window, const QString& folder, const QString& name) {
    QScreen* screen = window->screen();
    const QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
    // Window id 0 stands for the screen itself; grabbing the widget would leave out other windows
    // lying over it.
    const QPixmap shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (shot.isNull() || !shot.save(path, "PNG")) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

int run_screenshot_tool(int argc, char** argv, const std::function<bool(const QString&)>& shots) {
    QApplication app(argc, argv);
    use_reference_desktop_font();
    setup_application(app);
    // KV_SHOT_PALETTE=dark: the windows under a dark colour scheme.
    if (qEnvironmentVariable("KV_SHOT_PALETTE") == QLatin1String("dark")) {
        QApplication::setPalette(palette_of(Scheme::Dark));
    }
    // KV_SHOT_FONT="DejaVu Sans,12": the windows as a desktop theme with that font shows them.
    const QFont theme_font = font_from_setting(qEnvironmentVariable("KV_SHOT_FONT"));
    // An unset variable gives a font with an empty family, which leaves the fonts set up above as
    // they are.
    if (!theme_font.family().isEmpty()) {
        set_theme_fonts(theme_font, theme_font);
    }
    // QApplication has already removed the options it knows, such as -platform, from argc and
    // argv, so the folder is argument 1.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    return shots(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
