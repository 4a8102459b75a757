// SPDX-License-Identifier: GPL-3.0-or-later
// Times a summary's command in the real main window, with the mouse and keys coming through the
// X server as a user's do (xdotool): a click on its item in the «Анализ» menu, and its shortcut
// Ctrl+M. For each it gives the milliseconds from the moment the program receives the event
// that acts (the button release on the item; the key press) to the moment the command handler
// has returned (the window built and shown) and to the summary's first painted frame; and from
// the start of xdotool to that event, which is the tool's own time.
//   xvfb-run -a build/tools/menu_latency_moments [ROUNDS]
//   xvfb-run -a build/tools/menu_latency_procedures [ROUNDS]
// Prints the medians over the rounds (20 by default; the order of the two alternates), and the
// style hints and effects that decide what a menu does between the click and its command.
#include "main_window.h"
#include "ui/application.h"
#include "ui/dialogs.h"

#if defined(KV_MENU_LATENCY_PROCEDURES)
#include "code_summary_window.h"
#else
#include "summary_window.h"
#endif

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

double now_ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

#if defined(KV_MENU_LATENCY_PROCEDURES)
const char* const menu_name = "an01";
const char* const item_name = "an001";
QWidget* summary_of(MW& window) {
    return window.open_code_summary();
}
#else
const char* const menu_name = "m_analysis";
const char* const item_name = "m_summary";
QWidget* summary_of(MW& window) {
    return window.open_summary();
}
#endif

// A wait that did not end as it should ends the run: its times would mean nothing.
void require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "menu_latency: %s\n", what);
        std::exit(1);
    }
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The time of the summary's first paint, taken in a zero timer started by it: the paint of a
// window runs all its widgets' paint events and the flush in one go.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(MW& window) : window_(window) {}
    void reset() { painted_ = 0; }
    double painted() const { return painted_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (painted_ == 0 && !pending_ && event->type() == QEvent::Paint &&
            watched->isWidgetType() && summary_of(window_) != nullptr &&
            static_cast<QWidget*>(watched)->window() == summary_of(window_)) {
            pending_ = true;
            QTimer::singleShot(0, qApp, [this] {
                painted_ = now_ms();
                pending_ = false;
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    MW& window_;
    double painted_ = 0;
    bool pending_ = false;
};

// The time the program received the first event of `type` since reset(); for a key event, of
// the key `key` (the shortcut's letter, not the Ctrl pressed before it).
class EventTime : public QObject {
public:
    explicit EventTime(QEvent::Type type, int key = 0) : type_(type), key_(key) {}
    void reset() { at_ = 0; }
    double at() const { return at_; }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (at_ == 0 && event->type() == type_ && watched->isWidgetType() &&
            (key_ == 0 || static_cast<QKeyEvent*>(event)->key() == key_)) {
            at_ = now_ms();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    int key_;
    double at_ = 0;
};

// xdotool, started without waiting for it, so that the event loop runs while it sends.
void x_input(const QStringList& arguments) {
    require(QProcess::startDetached(QStringLiteral("xdotool"), arguments), "no xdotool");
}

QStringList screen_point(QWidget* widget, QPoint at) {
    const QPoint p = widget->mapToGlobal(at);
    return {QString::number(p.x()), QString::number(p.y())};
}

void close_summary(MW& window) {
    if (QWidget* s = summary_of(window)) {
        s->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(150);
    window.activateWindow();
    require(QTest::qWaitForWindowActive(&window), "the main window is not active");
}

struct Times {
    std::vector<double> tool, ready, shown;
    void add(double started, double acted, double ready_at, double shown_at) {
        tool.push_back(acted - started);
        ready.push_back(ready_at - acted);
        shown.push_back(shown_at - acted);
    }
    void print(const char* what) const {
        std::printf("%-9s xdotool %5.1f | handler returned %5.1f, painted %5.1f\n", what,
                    median(tool), median(ready), median(shown));
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setup_application(app);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    RealDialogs dialogs;
    MW window(dialogs);
    window.show();
    require(QTest::qWaitForWindowExposed(&window), "the main window is not shown");
#if defined(KV_MENU_LATENCY_PROCEDURES)
    // The command is offered while a register is open.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.dat"));
    QFile file(path);
    require(file.open(QIODevice::WriteOnly), "no register file");
    file.write(QByteArray("A                   7   \x02\x00", 26));
    file.close();
    window.open_path(path);
#endif
    auto* menu = window.findChild<QMenu*>(QString::fromLatin1(menu_name));
    auto* item = window.findChild<QAction*>(QString::fromLatin1(item_name));
    require(menu != nullptr && item != nullptr && item->isEnabled(), "no enabled «Анализ» item");
    PaintWatch watch(window);
    EventTime release(QEvent::MouseButtonRelease);
    EventTime key(QEvent::ShortcutOverride, Qt::Key_M);
    app.installEventFilter(&watch);
    app.installEventFilter(&release);
    app.installEventFilter(&key);
    double ready = 0;
    QObject::connect(item, &QAction::triggered, &app, [&ready] { ready = now_ms(); });

    std::printf("style %s: SH_Menu_FlashTriggeredItem %d, SH_Menu_FadeOutOnHide %d; "
                "UI_AnimateMenu %d, UI_FadeMenu %d\n",
                qPrintable(app.style()->name()),
                app.style()->styleHint(QStyle::SH_Menu_FlashTriggeredItem, nullptr, menu),
                app.style()->styleHint(QStyle::SH_Menu_FadeOutOnHide, nullptr, menu),
                int(QApplication::isEffectEnabled(Qt::UI_AnimateMenu)),
                int(QApplication::isEffectEnabled(Qt::UI_FadeMenu)));

    QMenuBar* bar = window.menuBar();
    Times by_menu;
    Times by_key;
    const auto through_menu = [&] {
        close_summary(window);
        x_input(QStringList{QStringLiteral("mousemove")} +
                screen_point(bar, bar->actionGeometry(menu->menuAction()).center()) +
                QStringList{QStringLiteral("click"), QStringLiteral("1")});
        require(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000) &&
                    QTest::qWaitForWindowExposed(menu),
                "the menu does not open");
        QTest::qWait(150);
        x_input(QStringList{QStringLiteral("mousemove")} +
                screen_point(menu, menu->actionGeometry(item).center()));
        QTest::qWait(100);
        watch.reset();
        release.reset();
        const double started = now_ms();
        // Press and release at once: xdotool's own "click" waits its delay (100 ms) after
        // the release before it ends.
        x_input({QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mouseup"),
                 QStringLiteral("1")});
        require(QTest::qWaitFor([&] { return watch.painted() != 0; }, 5000),
                "the menu item shows no summary");
        by_menu.add(started, release.at(), ready, watch.painted());
    };
    const auto through_key = [&] {
        close_summary(window);
        watch.reset();
        key.reset();
        const double started = now_ms();
        x_input({QStringLiteral("key"), QStringLiteral("ctrl+m")});
        require(QTest::qWaitFor([&] { return watch.painted() != 0; }, 5000),
                "the shortcut shows no summary");
        by_key.add(started, key.at(), ready, watch.painted());
    };
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            through_menu();
            through_key();
        } else {
            through_key();
            through_menu();
        }
    }
    std::printf("medians of %d rounds, ms:\n", rounds);
    by_menu.print("menu");
    by_key.print("shortcut");
    return 0;
}
