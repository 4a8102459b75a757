// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testing/type_text.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

void type_text(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        // The key code stays unknown; the character travels as the event's text alone, with no
        // Latin-1 step.
        QTest::sendKeyEvent(QTest::KeyAction::Click, widget, Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
    }
}

void paste_text(QWidget* box, const QString& text) {
    // Replaces the clipboard's contents and leaves `text` there afterwards.
    QApplication::clipboard()->setText(text);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}
