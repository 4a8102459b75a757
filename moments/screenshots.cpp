// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the README's pictures of moments on the present display: the main window with rows
// typed, the message of a computed moment over it, and the moments summary.
//   moments_screenshots FOLDER
#include "main_window.h"
#include "summary_window.h"
#include "ui/dialogs.h"
#include "ui/testing/screenshot.h"
#include "ui/testing/type_text.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

const char* const rows[][3] = {
    {"4", "1", "3"}, {"5", "2", "3"}, {"7", "4", "3"}, {"6", "3", "2"}, {"3", "5", "4"}};

bool take_shots(const QString& folder) {
    bool ok = true;

    RealDialogs dialogs;
    MW window(dialogs, QLocale::c());
    show_and_settle(&window);
    for (const auto& row : rows) {
        type_text(control<QLineEdit>(&window, "txt_num"), QString::fromLatin1(row[0]));
        type_text(control<QLineEdit>(&window, "txt_xi"), QString::fromLatin1(row[1]));
        type_text(control<QLineEdit>(&window, "txt_yi"), QString::fromLatin1(row[2]));
        control<QPushButton>(&window, "btn_add")->click();
    }
    QLineEdit* order = control<QLineEdit>(&window, "txt_value");
    order->selectAll();
    type_text(order, QStringLiteral("2"));
    settle(300);
    ok = save_shot(&window, folder, QStringLiteral("moments-main")) && ok;

    // The moment's message waits for its answer inside the click: the picture is taken while
    // it is open, then it is answered.
    QTimer::singleShot(800, &window, [&] {
        ok = save_shot(&window, folder, QStringLiteral("moments-result")) && ok;
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        } else {
            std::fprintf(stderr, "screenshots: the moment's message did not open\n");
            ok = false;
        }
    });
    control<QPushButton>(&window, "btn_calc_center")->click();

    control<QAction>(&window, "m_summary")->trigger();
    Summary* summary = window.open_summary();
    show_and_settle(summary);
    ok = save_shot(summary, folder, QStringLiteral("moments-summary")) && ok;
    summary->close();
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    return run_screenshot_tool(argc, argv, take_shots);
}
