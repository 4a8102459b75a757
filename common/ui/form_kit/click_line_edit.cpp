// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_kit/click_line_edit.h"

#include <QMouseEvent>

// The base class handles the release first, so a slot moving the insertion point has the last
// word.
void ClickLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}
