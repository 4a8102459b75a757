// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/dialogs.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

// A scripted stand-in for the dialog seam: records every call and answers from queues.
// A message with no queued answer gets its first button (OK or Yes); a file dialog with no
// queued answer is cancelled. `unexpected` counts the calls that found their queue empty.
class FakeDialogs : public Dialogs {
public:
    enum class Kind { Message, Open, Save, Viewer };
    struct Call {
        Kind kind = Kind::Message;
        QString text;
        QString title;
        MsgIcon icon = MsgIcon::Information;
        MsgButtons buttons = MsgButtons::Ok;
        FileRequest request;
        QString path;
    };

    std::deque<MsgAnswer> answers;
    std::deque<std::optional<QString>> paths;
    bool viewer_starts = true;
    QList<Call> calls;
    int unexpected = 0;
    // Runs while each message or file dialog is "shown", as a real one would take the
    // activation and the focus from its window.
    std::function<void()> while_shown;

    MsgAnswer message(QWidget*, const QString& text, const QString& title, MsgIcon icon,
                      MsgButtons buttons) override {
        calls.append({Kind::Message, text, title, icon, buttons, {}, {}});
        if (while_shown) {
            while_shown();
        }
        if (answers.empty()) {
            ++unexpected;
            return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Yes;
        }
        const MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<QString> open_file(QWidget*, const FileRequest& request) override {
        return file(Kind::Open, request);
    }
    std::optional<QString> save_file(QWidget*, const FileRequest& request) override {
        return file(Kind::Save, request);
    }
    bool open_in_viewer(const QString& path) override {
        calls.append({Kind::Viewer, {}, {}, MsgIcon::Information, MsgButtons::Ok, {}, path});
        return viewer_starts;
    }

    // The calls of one kind, in order.
    QList<Call> of(Kind kind) const {
        QList<Call> out;
        for (const Call& c : calls) {
            if (c.kind == kind) {
                out.append(c);
            }
        }
        return out;
    }
    QList<Call> messages() const { return of(Kind::Message); }

private:
    std::optional<QString> file(Kind kind, const FileRequest& request) {
        calls.append({kind, {}, {}, MsgIcon::Information, MsgButtons::Ok, request, {}});
        if (while_shown) {
            while_shown();
        }
        if (paths.empty()) {
            ++unexpected;
            return std::nullopt;
        }
        auto p = paths.front();
        paths.pop_front();
        calls.back().path = p.value_or(QString());
        return p;
    }
};
