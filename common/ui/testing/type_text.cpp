#include "type_text.h"

#include <QTest>

void type_text(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::KeyAction::Click, widget, Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
    }
}
