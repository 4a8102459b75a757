// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/focus_return.h"

#include "ui/form_window.h"

// Passes each dialog on to inner_ while a Return object remembers which widget of the window had
// the focus; when the dialog is over, its destructor brings the window forward and gives that
// widget the focus again.
FocusReturningDialogs::Return::Return(QWidget* window)
    : window_(window), focus_(window->focusWidget()) {}

FocusReturningDialogs::Return::~Return() {
    // A window hidden by then is left as it is.
    if (!window_ || !window_->isVisible()) {
        return;
    }
    bring_to_front(window_);
    if (focus_) {
        focus_->setFocus(Qt::OtherFocusReason);
    }
}

MsgAnswer FocusReturningDialogs::message(QWidget* parent, const QString& text, const QString& title,
                                         MsgIcon icon, MsgButtons buttons) {
    // Must be a named local, so that it is destroyed only after inner_ has answered.
    const Return back(window_);
    return inner_.message(parent, text, title, icon, buttons);
}

std::optional<QString> FocusReturningDialogs::open_file(QWidget* parent,
                                                        const FileRequest& request) {
    const Return back(window_);
    return inner_.open_file(parent, request);
}

std::optional<QString> FocusReturningDialogs::save_file(QWidget* parent,
                                                        const FileRequest& request) {
    const Return back(window_);
    return inner_.save_file(parent, request);
}
