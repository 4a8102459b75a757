// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/dialogs.h"

#include <QPointer>
#include <QWidget>

// The dialog seam for a window that the window manager may leave inactive once a message or a
// file dialog is gone (a tool window without an owner): after every message and file dialog
// the window comes to the front again, active, with the focus back on the control that had it.
class FocusReturningDialogs : public Dialogs {
public:
    FocusReturningDialogs(Dialogs& inner, QWidget* window) : inner_(inner), window_(window) {}

    MsgAnswer message(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                      MsgButtons buttons) override;
    std::optional<QString> open_file(QWidget* parent, const FileRequest& request) override;
    std::optional<QString> save_file(QWidget* parent, const FileRequest& request) override;
    bool open_in_viewer(const QString& path) override { return inner_.open_in_viewer(path); }

private:
    // Remembers the focus when made; gives the window the activation and the focus back when
    // it goes, unless the window was closed meanwhile.
    class Return {
    public:
        explicit Return(QWidget* window);
        ~Return();
        Return(const Return&) = delete;
        Return& operator=(const Return&) = delete;

    private:
        QPointer<QWidget> window_;
        QPointer<QWidget> focus_;
    };

    Dialogs& inner_;
    QWidget* window_;
};
