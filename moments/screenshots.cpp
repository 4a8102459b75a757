// Renders the README's pictures of moments on the present display: the main window with rows
// typed, and the message of a computed moment over it.
//   moments_screenshots FOLDER
#include "main_window.h"
#include "screenshot.h"
#include "type_text.h"
#include "ui/application.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

const char* const rows[][3] = {
    {"4", "1", "3"}, {"5", "2", "3"}, {"7", "4", "3"}, {"6", "3", "2"}, {"3", "5", "4"}};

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
        std::fprintf(stderr, "usage: moments_screenshots FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = true;

    RealDialogs dialogs;
    MW window(dialogs, QLocale::c());
    show_and_settle(&window);
    for (const auto& row : rows) {
        type_text(child<QLineEdit>(&window, "txt_num"), QString::fromLatin1(row[0]));
        type_text(child<QLineEdit>(&window, "txt_xi"), QString::fromLatin1(row[1]));
        type_text(child<QLineEdit>(&window, "txt_yi"), QString::fromLatin1(row[2]));
        child<QPushButton>(&window, "btn_add")->click();
    }
    QLineEdit* order = child<QLineEdit>(&window, "txt_value");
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
    child<QPushButton>(&window, "btn_calc_center")->click();
    return ok ? 0 : 1;
}
