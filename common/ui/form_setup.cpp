// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_setup.h"

#include "ui/twips.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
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

void prepare_form(QWidget* window) {
    snap_font_sizes(window);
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
