// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_texts.h"

#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>

namespace {

// A window named by its caption as spoken_text gives it (the result window's caption is
// centred with blanks).
class PlainWindow : public QAccessibleWidget {
public:
    // The role is fixed here from the window type, so the window's flags must be set before its
    // interface is made.
    explicit PlainWindow(QWidget* window)
        : QAccessibleWidget(window, window->windowType() == Qt::Dialog ? QAccessible::Dialog
                                                                       : QAccessible::Window) {}

    QString text(QAccessible::Text t) const override {
        const QString text = QAccessibleWidget::text(t);
        return t == QAccessible::Name ? spoken_text(text) : text;
    }
};

// A caption without its mnemonic marks: "&&" is one "&", a single "&" goes.
QString without_mnemonic(const QString& text) {
    QString out;
    out.reserve(text.size());
    // A mark is skipped and the character after it copied without being looked at, which is how a
    // doubled one survives: "A&&B" gives "A&B", "&Файл" gives "Файл". A lone "&" at the very end
    // has nothing after it and is dropped.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            ++i;
            if (i == text.size()) {
                break;
            }
        }
        out.append(text[i]);
    }
    return out;
}

// A label of text, named by that text as it reads: rich text as plain text, without mnemonic
// marks when it labels a control, as spoken_text gives it. The name follows the text, which
// changes for the count labels.
class PlainLabel : public QAccessibleWidget {
public:
    explicit PlainLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) {
            return QAccessibleWidget::text(t);
        }
        // An accessible name set on the label replaces its text and is not searched for markup or
        // mnemonic marks.
        QString name = widget()->accessibleName();
        if (name.isEmpty()) {
            name = label()->text();
            // With AutoText the label decides by the text itself whether it is rich, so the same
            // test is made here; otherwise the tags would be read aloud.
            if (label()->textFormat() == Qt::RichText ||
                (label()->textFormat() == Qt::AutoText && Qt::mightBeRichText(name))) {
                QTextDocument document;
                document.setHtml(name);
                name = document.toPlainText();
            }
            // QLabel treats "&" as a mnemonic mark only when it has a buddy; without one the
            // character is shown and so stays in the name. This comes after the conversion from
            // HTML, where "&" also begins entities such as "&amp;".
            if (label()->buddy() != nullptr) {
                name = without_mnemonic(name);
            }
        }
        return spoken_text(name);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto out = QAccessibleWidget::relations(match);
        // The argument is a set of relation flags, so the bit is tested rather than compared for
        // equality.
        if ((match & QAccessible::Labelled) && label()->buddy() != nullptr) {
            out.append(
                {QAccessible::queryAccessibleInterface(label()->buddy()), QAccessible::Labelled});
        }
        return out;
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

} // namespace

// Null or a widget that is not a label gives false. A label with empty text passes, since only the
// absence of a picture, pixmap or movie is tested.
bool is_text_label(const QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label != nullptr && label->pixmap().isNull() && label->picture().isNull() &&
           label->movie() == nullptr;
}

namespace {

// A command button named by its caption as spoken_text gives it (" по возрастанию кодов
// выбытия" has a leading blank), with the states and actions of a Qt button.
class PlainButton : public QAccessibleWidget {
public:
    explicit PlainButton(QPushButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString own = widget()->accessibleName();
            // Mnemonic marks are taken only from the caption: " &Печать" is named "Печать", while
            // an "&" in an accessible name is kept.
            return spoken_text(own.isEmpty() ? without_mnemonic(button()->text()) : own);
        }
        if (t == QAccessible::Accelerator) {
            // A default button answers with Enter even if its caption has a mnemonic; a button
            // with neither falls through to Qt's answer.
            if (button()->isDefault()) {
                return QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText);
            }
            const QKeySequence mnemonic = QKeySequence::mnemonic(button()->text());
            if (!mnemonic.isEmpty()) {
                return mnemonic.toString(QKeySequence::NativeText);
            }
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::Role role() const override {
        // Computed on each call, so it follows a button made checkable later. Auto-exclusive
        // buttons are option buttons because checking one unchecks its siblings.
        if (button()->isCheckable()) {
            return button()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
        }
        return QAccessible::Button;
    }

    QAccessible::State state() const override {
        // Starts from the widget's general state, such as focus and visibility, and adds what only
        // a button knows.
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        state.defaultButton = button()->isDefault();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) {
            // One of the two is offered, never both: toggling for a checkable button, pressing for
            // the others.
            names.append(button()->isCheckable() ? toggleAction() : pressAction());
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        // A screen reader may ask for an action it learned of before the button was disabled, so
        // the state is tested again here.
        if (!widget()->isEnabled()) {
            return;
        }
        if (name == pressAction()) {
            // animateClick returns at once and the click follows shortly after, so the caller is
            // not held up while the button's handler runs, for example one that opens a dialog.
            button()->animateClick();
        } else if (name == toggleAction()) {
            // toggle() changes the checked state and emits toggled but not clicked; it does
            // nothing on a button that is not checkable.
            button()->toggle();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    QPushButton* button() const { return static_cast<QPushButton*>(widget()); }
};

} // namespace

// This and the two functions below return a new object that the caller takes over; the factory
// passes it on to Qt, which keeps it for the widget.
QAccessibleInterface* plain_window_interface(QWidget* window) {
    return new PlainWindow(window);
}

QAccessibleInterface* text_label_interface(QLabel* label) {
    return new PlainLabel(label);
}

QAccessibleInterface* command_button_interface(QPushButton* button) {
    return new PlainButton(button);
}
