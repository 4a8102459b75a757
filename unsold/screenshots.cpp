// Renders the README's pictures of unsold on the present display: the main window with a
// formed statement, and the statement file it writes as the text it holds.
//   unsold_screenshots FOLDER
#include "code_page.h"
#include "fake_dialogs.h"
#include "main_window.h"
#include "screenshot.h"
#include "type_text.h"

#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

namespace {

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
    ok = save_shot(&window, folder, QStringLiteral("unsold-main")) && ok;

    // The statement as the window writes it, shown as the text it holds.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Справка.txt"));
    dialogs.paths.push_back(path);
    control<QPushButton>(&window, "btn_save")->click();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "screenshots: no statement was written\n");
        return false;
    }
    QPlainTextEdit text;
    text.setWindowTitle(QStringLiteral("Справка.txt"));
    text.setReadOnly(true);
    text.setFrameShape(QFrame::NoFrame);
    text.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text.setPlainText(from_cp1251(file.readAll()));
    text.resize(600, 350);
    text.move(0, 0);
    show_and_settle(&text);
    ok = save_shot(&text, folder, QStringLiteral("unsold-statement")) && ok;
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    return run_screenshot_tool(argc, argv, take_shots);
}
