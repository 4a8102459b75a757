// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about.h"

#include "ui/dialogs.h"

#include <QStringList>

// Builds the credits text afresh on each call and hands it to the Dialogs object the caller
// supplies, so nothing is kept between calls; the 39 blanks that indent the second line are part
// of the text.
QString about_text() {
    return QStringList{
        QStringLiteral("Данная работа - часть прикладного пакета под названием"),
        QString(39, QChar(' ')) + QStringLiteral("'Квадрига'."),
        QStringLiteral("Выполнили студенты группы ЭС-41"),
        QStringLiteral("кафедры статистики и эконометрики"),
        QStringLiteral("Экономического университета."),
    }
        .join(QChar('\r'));
}

void show_about(Dialogs& dialogs, QWidget* parent) {
    dialogs.message(parent, about_text(), QStringLiteral("Об авторах"), MsgIcon::Information,
                    MsgButtons::Ok);
}
