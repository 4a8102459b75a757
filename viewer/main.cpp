#include "ui/application.h"
#include "viewer_window.h"

#include <QApplication>

// kvadriga-viewer FILE: shows one text file; started by unsold on the statement it wrote.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setup_application(app);
    RealDialogs dialogs;
    const std::optional<QString> file = file_argument(QApplication::arguments(), dialogs);
    if (!file) {
        return 2;
    }
    Viewer viewer(dialogs, *file);
    viewer.show();
    return QApplication::exec();
}
