#include "ui/application.h"
#include "viewer_window.h"

#include <QApplication>

// kvadriga-viewer FILE: shows one text file; started by unsold on the statement it wrote.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setup_application(app);
    RealDialogs dialogs;
    const QStringList args = QApplication::arguments().mid(1);
    if (args.size() != 1) {
        dialogs.message(nullptr,
                        QStringLiteral("Программа просмотра показывает один файл: укажите его "
                                       "имя.\r\nkvadriga-viewer ФАЙЛ"),
                        QStringLiteral("Ошибка"), MsgIcon::Exclamation, MsgButtons::Ok);
        return 2;
    }
    Viewer viewer(dialogs, args.constFirst());
    viewer.show();
    return QApplication::exec();
}
