// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_setup.h"

#include "ui/twips.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QHash>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QWidget>

#include <cmath>

namespace {

void snap_font_sizes(QWidget* window) {
    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->testAttribute(Qt::WA_SetFont)) {
            continue;
        }
        QFont f = w->font();
        const double pixels = std::round(f.pointSizeF() * 96.0 / 72.0);
        if (pixels > 0 && f.pointSizeF() != pixels * 72.0 / 96.0) {
            f.setPointSizeF(pixels * 72.0 / 96.0);
            w->setFont(f);
        }
    }
}

// True for a popup or other window that stands apart from the form's controls (a menu, a list's
// drop-down) and for what lies inside one.
bool apart_from_form(const QWidget* w, const QWidget* window) {
    for (const QWidget* a = w; a != nullptr && a != window; a = a->parentWidget()) {
        if (a->isWindow()) {
            return true;
        }
    }
    return false;
}

// Gives every control the font it draws in by the form: the properties its form file sets, the
// others from the control it stands in, and at the window from the forms' font. Qt lets a
// control take a desktop theme's font for its kind (QApplication::setFont(font, "QPushButton"),
// as qt6ct and Plasma set them) over the window's font unless the control has a font set on
// itself, so each control gets every property set on itself.
void fix_fonts(QWidget* window) {
    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>();
    QHash<const QWidget*, QFont> fonts;
    for (QWidget* w : widgets) {
        if (w != window && apart_from_form(w, window)) {
            continue;
        }
        // What a widget's font holds as set (its resolve mask) is what was set on the widget.
        QFont font = w->font().resolve(w == window ? forms_font()
                                                   : fonts.value(w->parentWidget(), forms_font()));
        font.setResolveMask(QFont::AllPropertiesResolved);
        fonts.insert(w, font);
    }
    for (QWidget* w : widgets) {
        if (fonts.contains(w)) {
            w->setFont(fonts.value(w));
        }
    }
}

int scaled(int px, double scale) {
    return static_cast<int>(std::lround(px * scale));
}

QSize scaled(QSize size, double scale) {
    const auto one = [scale](int v) { return v >= QWIDGETSIZE_MAX ? v : scaled(v, scale); };
    return QSize(one(size.width()), one(size.height()));
}

// Controls whose own children are their parts (a list's viewport, a box's line edit), not
// controls of the form.
bool has_own_parts(const QWidget* w) {
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QMenuBar*>(w) ||
           qobject_cast<const QStatusBar*>(w);
}

// Scales the form's placed controls: edges go to the nearest pixel, so that controls that
// meet at 96 dpi still meet.
void scale_children(QWidget* parent, double scale) {
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w == nullptr || w->isWindow()) {
            continue;
        }
        if (parent->layout() == nullptr) {
            const QRect g = w->geometry();
            const int left = scaled(g.left(), scale);
            const int top = scaled(g.top(), scale);
            w->setMinimumSize(scaled(w->minimumSize(), scale));
            w->setMaximumSize(scaled(w->maximumSize(), scale));
            w->setGeometry(left, top, scaled(g.left() + g.width(), scale) - left,
                           scaled(g.top() + g.height(), scale) - top);
        } else {
            w->setMinimumSize(scaled(w->minimumSize(), scale));
            w->setMaximumSize(scaled(w->maximumSize(), scale));
        }
        if (!has_own_parts(w)) {
            scale_children(w, scale);
        }
    }
}

} // namespace

QFont forms_font() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

void prepare_form(QWidget* window) {
    snap_font_sizes(window);
    fix_fonts(window);
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        if (QMenuBar* bar = main->menuBar()) {
            // Every property given, so that none is taken from the window's font.
            QFont menu_font = QApplication::font(bar);
            menu_font.setResolveMask(QFont::AllPropertiesResolved);
            bar->setFont(menu_font);
        }
    }
    const double scale = logical_dpi() / 96.0;
    if (std::abs(scale - 1.0) > 1e-9) {
        scale_children(window, scale);
    }
}
