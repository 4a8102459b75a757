// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/one_line_boxes.h"

#include "bidi_controls.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QValidator>

namespace {

bool is_line_break(QChar c) {
    switch (c.unicode()) {
    case '\n':
    case '\r':
    case '\v':
    case '\f':
    case 0x85:   // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

bool is_one_line(const QString& text) {
    return one_line_text(text) == text;
}

// Pastes `text` into `box` as the box's own paste would: over the selection, at the cursor.
void paste_one_line(QLineEdit* box, const QString& text) {
    const QString line = one_line_text(text);
    if (!line.isEmpty() || box->hasSelectedText()) {
        box->insert(line);
    }
}

// Takes the marks that turn the direction of writing out of every text the box is given. A line
// edit asks its validator about each change before it reports the change, whatever made it:
// its own editing, setText from the program, and a screen reader's insert, replace and set,
// which call setText. A validator the box had already gets the text after that.
class WithoutBidiControls : public QValidator {
public:
    WithoutBidiControls(const QValidator* before, QObject* parent)
        : QValidator(parent), before_(before) {}

    State validate(QString& text, int& pos) const override {
        if (has_bidi_controls(text)) {
            const qsizetype removed_before = pos - without_bidi_controls(text.left(pos)).size();
            text = without_bidi_controls(text);
            pos -= static_cast<int>(removed_before);
        }
        return before_ ? before_->validate(text, pos) : Acceptable;
    }

    void fixup(QString& text) const override {
        if (before_) {
            before_->fixup(text);
        }
    }

private:
    QPointer<const QValidator> before_;
};

class OneLineFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box == nullptr || box->isReadOnly()) {
            return false;
        }
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (has_bidi_controls(key->text())) {
                return type_without_bidi_controls(box, key);
            }
            if (!key->matches(QKeySequence::Paste)) {
                return false;
            }
            // A text that is one line already is left to the box's own paste.
            const QString text = QApplication::clipboard()->text();
            if (is_one_line(text)) {
                return false;
            }
            paste_one_line(box, text);
            return true;
        }
        case QEvent::MouseButtonRelease:
            return middle_button_paste(box, static_cast<QMouseEvent*>(event));
        case QEvent::ContextMenu:
            if (box->contextMenuPolicy() != Qt::DefaultContextMenu) {
                return false;
            }
            show_context_menu(box, static_cast<QContextMenuEvent*>(event));
            return true;
        case QEvent::Drop:
            return drop(box, static_cast<QDropEvent*>(event));
        case QEvent::InputMethod:
            return commit_without_bidi_controls(box, static_cast<QInputMethodEvent*>(event));
        default:
            return false;
        }
    }

private:
    // A key that types a mark turning the direction of writing (some layouts have them) types
    // the rest of its text, and a key that types nothing else does nothing: the box's change
    // handling sees no change. The box's validator would drop the mark too, but only by
    // setting the whole text anew, which reports an unchanged text as a change and clears the
    // box's undo steps.
    static bool type_without_bidi_controls(QLineEdit* box, QKeyEvent* event) {
        const QString text = without_bidi_controls(event->text());
        if (!text.isEmpty()) {
            QKeyEvent again(event->type(), event->key(), event->modifiers(),
                            event->nativeScanCode(), event->nativeVirtualKey(),
                            event->nativeModifiers(), text, event->isAutoRepeat(),
                            static_cast<quint16>(event->count()));
            static_cast<QObject*>(box)->event(&again);
        }
        event->accept();
        return true;
    }

    // The same for the text an input method commits; the text it is still composing is shown
    // as it is until it is committed.
    static bool commit_without_bidi_controls(QLineEdit* box, QInputMethodEvent* event) {
        if (!has_bidi_controls(event->commitString())) {
            return false;
        }
        QInputMethodEvent again(event->preeditString(), event->attributes());
        again.setCommitString(without_bidi_controls(event->commitString()),
                              event->replacementStart(), event->replacementLength());
        static_cast<QObject*>(box)->event(&again);
        event->setAccepted(again.isAccepted());
        return true;
    }

    // The X11 selection pasted by the middle button, at the click.
    static bool middle_button_paste(QLineEdit* box, const QMouseEvent* event) {
        QClipboard* clipboard = QApplication::clipboard();
        if (event->button() != Qt::MiddleButton || !clipboard->supportsSelection() ||
            is_one_line(clipboard->text(QClipboard::Selection))) {
            return false;
        }
        box->deselect();
        box->setCursorPosition(box->cursorPositionAt(event->position().toPoint()));
        paste_one_line(box, clipboard->text(QClipboard::Selection));
        return true;
    }

    // The box's own menu, with its Paste going through the rule.
    static void show_context_menu(QLineEdit* box, const QContextMenuEvent* event) {
        QMenu* menu = box->createStandardContextMenu();
        // The menu's Paste is the action whose caption is the box's own "&Paste", perhaps
        // followed by its shortcut.
        const QString caption = QLineEdit::tr("&Paste");
        for (QAction* action : menu->actions()) {
            if (action->text() == caption || action->text().startsWith(caption + QChar('\t'))) {
                QObject::disconnect(action, &QAction::triggered, box, nullptr);
                const QPointer<QLineEdit> target(box);
                QObject::connect(action, &QAction::triggered, box, [target] {
                    if (target) {
                        paste_one_line(target, QApplication::clipboard()->text());
                    }
                });
            }
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }

    // A dropped text that breaks the rule is dropped again as its one line.
    static bool drop(QLineEdit* box, QDropEvent* event) {
        const QMimeData* data = event->mimeData();
        if (data == nullptr || !data->hasText()) {
            return false;
        }
        if (is_one_line(data->text())) {
            return false;
        }
        QMimeData cleaned;
        cleaned.setText(one_line_text(data->text()));
        QDropEvent again(event->position(), event->possibleActions(), &cleaned, event->buttons(),
                         event->modifiers());
        again.setDropAction(event->dropAction());
        // Straight to the box: the drop is under way and its target is already this box.
        static_cast<QObject*>(box)->event(&again);
        event->setDropAction(again.dropAction());
        event->setAccepted(again.isAccepted());
        return true;
    }
};

} // namespace

QString one_line_text(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (is_line_break(c)) {
            break;
        }
        if (c.category() != QChar::Other_Control && !is_bidi_control(c.unicode())) {
            out.append(c);
        }
    }
    return out;
}

void keep_boxes_one_line(QWidget* window) {
    auto* filter = new OneLineFilter(window);
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        box->installEventFilter(filter);
        box->setValidator(new WithoutBidiControls(box->validator(), box));
    }
}

void set_box_text(QLineEdit* box, const QString& text) {
    box->setText(text);
    box->setCursorPosition(0);
}
