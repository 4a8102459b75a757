// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the README's pictures of procedures on the present display: the main window with a
// register open and a code chosen, the result window of a count, the register editor, the
// summary by code, the register's structure (ABC) and its shift against a second register.
//   procedures_screenshots FOLDER
#include "code_summary_window.h"
#include "main_window.h"
#include "register_editor.h"
#include "register_file.h"
#include "result_window.h"
#include "ui/testing/fake_dialogs.h"
#include "ui/testing/screenshot.h"
#include "ui/testing/type_text.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

struct Row {
    const char* shif;
    const char* code;
    qint16 col;
};

const Row rows[] = {
    {"Завод \"Прибор\"", "12", 14}, {"Фабрика \"Заря\"", "7", 3}, {"Комбинат N 2", "12", 9},
    {"АО \"Сталь\"", "31", 21},     {"Артель \"Труд\"", "7", 5},  {"Завод ЖБИ", "12", 2},
};

// Two registers of one enterprise group in two years, for the structure and its shift.
const Row year_before[] = {
    {"Завод \"Прибор\"", "12", 46}, {"Фабрика \"Заря\"", "31", 27}, {"Комбинат N 2", "7", 14},
    {"АО \"Сталь\"", "5", 9},       {"Артель \"Труд\"", "40", 6},   {"Завод ЖБИ", "22", 4},
    {"Трест N 5", "3", 2},          {"Завод \"Прибор\"", "18", 1},
};
const Row year_after[] = {
    {"Завод \"Прибор\"", "12", 38}, {"Фабрика \"Заря\"", "31", 30}, {"Комбинат N 2", "7", 10},
    {"АО \"Сталь\"", "5", 12},      {"Артель \"Труд\"", "40", 3},   {"Завод ЖБИ", "22", 5},
    {"Трест N 5", "9", 2},
};

template <std::size_t N> bool write_register(const QString& path, const Row (&register_rows)[N]) {
    wd_table_t table{};
    int n = 0;
    for (const Row& r : register_rows) {
        table[n].shif.store(QString::fromUtf8(r.shif));
        table[n].code.store(QString::fromUtf8(r.code));
        table[n].col = r.col;
        ++n;
    }
    if (save_register(path, table, n)) {
        std::fprintf(stderr, "screenshots: cannot write the register\n");
        return false;
    }
    return true;
}

bool take_shots(const QString& folder) {
    bool ok = true;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("register.dat"));
    const QString before = dir.filePath(QStringLiteral("2023.dat"));
    const QString after = dir.filePath(QStringLiteral("2024.dat"));
    if (!write_register(path, rows) || !write_register(before, year_before) ||
        !write_register(after, year_after)) {
        return false;
    }

    FakeDialogs dialogs;
    MW window(dialogs);
    show_and_settle(&window);
    dialogs.paths.push_back(path);
    control<QAction>(&window, "fl002")->trigger();
    auto* codes = control<QListWidget>(&window, "code_list");
    QTest::mouseClick(codes->viewport(), Qt::LeftButton, {},
                      codes->visualItemRect(codes->item(0)).center());
    settle(300);
    ok = save_shot(&window, folder, QStringLiteral("procedures-main")) && ok;

    control<QPushButton>(&window, "btn_Calc")->click();
    Result* result = window.open_result();
    // A fixed step of the animation, so that the picture is the same on every run.
    result->text_timer()->stop();
    for (int step = 0; step < 40; ++step) {
        result->text_timer_timer();
    }
    show_and_settle(result);
    ok = save_shot(result, folder, QStringLiteral("procedures-result")) && ok;
    result->close();

    control<QAction>(&window, "fl001")->trigger();
    AddCreate* editor = window.open_editor();
    show_and_settle(editor);
    type_text(control<QLineEdit>(editor, "txt_shif"), QStringLiteral("Завод \"Прибор\""));
    type_text(control<QLineEdit>(editor, "txt_code"), QStringLiteral("12"));
    type_text(control<QLineEdit>(editor, "txt_col"), QStringLiteral("14"));
    control<QPushButton>(editor, "btn_add")->click();
    type_text(control<QLineEdit>(editor, "txt_shif"), QStringLiteral("Фабрика \"Заря\""));
    type_text(control<QLineEdit>(editor, "txt_code"), QStringLiteral("7"));
    type_text(control<QLineEdit>(editor, "txt_col"), QStringLiteral("3"));
    settle(300);
    ok = save_shot(editor, folder, QStringLiteral("procedures-editor")) && ok;
    editor->close();

    control<QAction>(&window, "an001")->trigger();
    CodeSummaryWindow* summary = window.open_code_summary();
    show_and_settle(summary);
    ok = save_shot(summary, folder, QStringLiteral("procedures-summary")) && ok;

    // The structure and the shift of a larger register, against the next year's.
    control<QAction>(&window, "fl003")->trigger();
    dialogs.paths.push_back(before);
    control<QAction>(&window, "fl002")->trigger();
    auto* tabs = control<QTabWidget>(summary, "tabs");
    tabs->setCurrentWidget(control<QWidget>(summary, "tab_abc"));
    settle(300);
    ok = save_shot(summary, folder, QStringLiteral("procedures-structure")) && ok;
    dialogs.paths.push_back(after);
    control<QPushButton>(summary, "btn_compare")->click();
    settle(300);
    ok = save_shot(summary, folder, QStringLiteral("procedures-shift")) && ok;
    summary->close();
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    return run_screenshot_tool(argc, argv, take_shots);
}
