// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_window.h"

#include <QWidget>

namespace {

void make_owned_window(QWidget* window, Qt::WindowType type, QSize size) {
    window->setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setAttribute(Qt::WA_QuitOnClose, true);
    window->setAttribute(Qt::WA_DeleteOnClose, true);
    window->setFixedSize(size);
}

} // namespace

void make_owned_tool_window(QWidget* window, QSize size) {
    make_owned_window(window, Qt::Tool, size);
}

void make_owned_dialog_window(QWidget* window, QSize size) {
    make_owned_window(window, Qt::Dialog, size);
}
