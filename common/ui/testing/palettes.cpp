// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testing/palettes.h"

#include <QApplication>
#include <QStyle>

namespace {

// Supplies a palette for each colour scheme and puts it in force for the lifetime of a guard
// object. The dark palette is built from fixed colours, while the light one is asked of the
// application's style, so the QApplication must exist first. The guard keeps a copy of the palette
// it found, so nested guards must end in reverse order for the outermost one to bring back the
// starting palette.
QPalette breeze_dark() {
    const QColor text(252, 252, 252);
    const QColor button(49, 54, 59);
    const QColor window(42, 46, 50);
    const QColor base(27, 30, 32);
    QPalette p(text, button, button.lighter(130), button.darker(200), button.darker(130), text,
               Qt::white, base, window);
    p.setColor(QPalette::AlternateBase, QColor(35, 38, 41));
    p.setColor(QPalette::Highlight, QColor(61, 174, 233));
    p.setColor(QPalette::HighlightedText, text);
    p.setColor(QPalette::Link, QColor(29, 153, 243));
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(161, 169, 177));
    const QColor faint(110, 113, 117);
    // The constructor above gave all colour groups the same text colour; only the Disabled group
    // is changed here.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, faint);
    }
    return p;
}

} // namespace

QPalette palette_of(Scheme scheme) {
    return scheme == Scheme::Dark ? breeze_dark() : QApplication::style()->standardPalette();
}

const char* scheme_name(Scheme scheme) {
    return scheme == Scheme::Dark ? "dark" : "light";
}

SchemeInUse::SchemeInUse(Scheme scheme) : before_(QApplication::palette()) {
    QApplication::setPalette(palette_of(scheme));
}

SchemeInUse::~SchemeInUse() {
    QApplication::setPalette(before_);
}
