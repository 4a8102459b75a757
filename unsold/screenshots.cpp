// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the README's pictures of unsold on the present display: the main window with a
// formed statement, the delays of its unrealized products, and the statement file it writes in
// the statement viewer.
//   unsold_screenshots FOLDER
#include "delays_window.h"
#include "main_window.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/screenshot.h"
#include "ui/testing/type_text.h"
#include "viewer_window.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Fills unsold's main window with sample products through its own controls and saves pictures of
// what appears. The products are typed and added one at a time, then the control date is chosen
// and the statement formed, because the delays window and the written statement both show the
// result of that pass. One set of fake dialogs serves the main window and the viewer, and supplies
// the path under which the statement is saved. The outcome of each picture is gathered into a
// single flag that take_shots returns to the tool's runner.
struct Product {
    const char* name;
    const char* col;
    const char* price;
    const char* date;
};

const Product products[] = {
    {"Стол письменный", "10", "1500", "032004"}, {"Стул", "25", "350", "112005"},
    {"Шкаф книжный", "3", "2.5", "052005"},      {"Полка", "12", "12.5", "0105"},
    {"Диван угловой", "1", "45990", "122004"},
};

// Qt sends activated only when a user picks an item, not on setCurrentIndex, so it is emitted by
// hand for slots connected to it.
void choose(QComboBox* list, const QString& item) {
    const int index = list->findText(item);
    list->setCurrentIndex(index);
    emit list->activated(index);
}

bool take_shots(const QString& folder) {
    bool ok = true;

    FakeDialogs dialogs;
    MW window(dialogs, [] { return QDate(2026, 12, 22); });
    show_and_settle(&window);
    for (const Product& p : products) {
        type_text(control<QLineEdit>(&window, "txt_name"), QString::fromUtf8(p.name));
        type_text(control<QLineEdit>(&window, "txt_col"), QString::fromUtf8(p.col));
        type_text(control<QLineEdit>(&window, "txt_price"), QString::fromUtf8(p.price));
        type_text(control<QLineEdit>(&window, "txt_pdate"), QString::fromUtf8(p.date));
        control<QPushButton>(&window, "btn_add")->click();
    }
    choose(control<QComboBox>(&window, "com_month"), QStringLiteral("06 - Июнь"));
    choose(control<QComboBox>(&window, "com_year"), QStringLiteral(" 2005 г."));
    control<QPushButton>(&window, "btn_calc")->click();
    settle(300);
    // save_shot stands to the left of &&, so this picture is still attempted after an earlier one
    // has failed.
    ok = save_shot(&window, folder, QStringLiteral("unsold-main")) && ok;

    control<QAction>(&window, "m_delays")->trigger();
    DelaysWindow* delays = window.open_delays();
    delays->move(0, 0);
    show_and_settle(delays);
    ok = save_shot(delays, folder, QStringLiteral("unsold-delays")) && ok;
    delays->close();

    // The statement as the window writes it, in the statement viewer that unsold starts.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Справка.txt"));
    // The path must be queued before the click, because the save dialog is answered from this list
    // while the click is handled.
    dialogs.paths.push_back(path);
    control<QPushButton>(&window, "btn_save")->click();
    if (!QFile::exists(path)) {
        std::fprintf(stderr, "screenshots: no statement was written\n");
        return false;
    }
    Viewer viewer(dialogs, path);
    viewer.move(0, 0);
    show_and_settle(&viewer);
    ok = save_shot(&viewer, folder, QStringLiteral("viewer-statement")) && ok;
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    return run_screenshot_tool(argc, argv, take_shots);
}
