#include "main_window.h"
#include "ui/application.h"
#include "ui/dialogs.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setup_application(app);
    RealDialogs dialogs;
    MW window(dialogs);
    window.show();
    return app.exec();
}
