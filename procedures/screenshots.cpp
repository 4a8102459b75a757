// Renders the README's pictures of procedures on the present display: the main window with a
// register open and a code chosen, the result window of a count, the register editor.
//   procedures_screenshots FOLDER
#include "fake_dialogs.h"
#include "main_window.h"
#include "register_editor.h"
#include "register_file.h"
#include "result_window.h"
#include "screenshot.h"
#include "type_text.h"
#include "ui/application.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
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

template <class T> T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (c == nullptr) {
        std::fprintf(stderr, "screenshots: no control %s\n", name);
        std::exit(1);
    }
    return c;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setup_application(app);
    if (argc < 2) {
        std::fprintf(stderr, "usage: procedures_screenshots FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = true;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("register.dat"));
    wd_table_t table{};
    int n = 0;
    for (const Row& r : rows) {
        table[n].shif.store(QString::fromUtf8(r.shif));
        table[n].code.store(QString::fromUtf8(r.code));
        table[n].col = r.col;
        ++n;
    }
    if (save_register(path, table, n)) {
        std::fprintf(stderr, "screenshots: cannot write the register\n");
        return 1;
    }

    FakeDialogs dialogs;
    MW window(dialogs);
    show_and_settle(&window);
    dialogs.paths.push_back(path);
    child<QAction>(&window, "fl002")->trigger();
    auto* codes = child<QListWidget>(&window, "code_list");
    QTest::mouseClick(codes->viewport(), Qt::LeftButton, {},
                      codes->visualItemRect(codes->item(0)).center());
    settle(300);
    ok = save_shot(&window, folder, QStringLiteral("procedures-main")) && ok;

    child<QPushButton>(&window, "btn_Calc")->click();
    Result* result = window.open_result();
    show_and_settle(result, 1500); // the animation's grey has darkened a little
    result->text_timer()->stop();
    settle(100);
    ok = save_shot(result, folder, QStringLiteral("procedures-result")) && ok;
    result->close();

    child<QAction>(&window, "fl001")->trigger();
    AddCreate* editor = window.open_editor();
    show_and_settle(editor);
    type_text(child<QLineEdit>(editor, "txt_shif"), QStringLiteral("Завод \"Прибор\""));
    type_text(child<QLineEdit>(editor, "txt_code"), QStringLiteral("12"));
    type_text(child<QLineEdit>(editor, "txt_col"), QStringLiteral("14"));
    child<QPushButton>(editor, "btn_add")->click();
    type_text(child<QLineEdit>(editor, "txt_shif"), QStringLiteral("Фабрика \"Заря\""));
    type_text(child<QLineEdit>(editor, "txt_code"), QStringLiteral("7"));
    type_text(child<QLineEdit>(editor, "txt_col"), QStringLiteral("3"));
    settle(300);
    ok = save_shot(editor, folder, QStringLiteral("procedures-editor")) && ok;
    editor->close();
    return ok ? 0 : 1;
}
