// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testing/theme_fonts.h"

#include <QApplication>
#include <QStringList>

namespace {

// The kinds of control a platform theme gives fonts to (QPlatformTheme's font roles), under the
// class names QApplication keeps them by.
const char* const themed_classes[] = {
    "QPushButton", "QCheckBox",      "QRadioButton", "QToolButton",      "QLabel",
    "QLineEdit",   "QComboBox",      "QGroupBox",    "QTabBar",          "QStatusBar",
    "QHeaderView", "QListView",      "QListBox",     "QTreeView",        "QAbstractItemView",
    "QMenu",       "QMenuBar",       "QTipLabel",    "QMessageBox",      "QComboMenuItem",
    "QTextEdit",   "QPlainTextEdit", "QSpinBox",     "QDockWidgetTitle", "QMdiSubWindowTitleBar"};

} // namespace

void set_theme_fonts(const QFont& general, const QFont& controls) {
    QApplication::setFont(general);
    for (const char* name : themed_classes) {
        QApplication::setFont(controls, name);
    }
}

ThemeFonts::ThemeFonts(const QFont& general, const QFont& controls) : saved_(QApplication::font()) {
    set_theme_fonts(general, controls);
}

ThemeFonts::~ThemeFonts() {
    // The application's font set without a class name drops the fonts of every class.
    QApplication::setFont(saved_);
}

void use_reference_desktop_font() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
}

QFont font_from_setting(const QString& text) {
    if (text.trimmed().isEmpty()) {
        return QFont(QString());
    }
    const QStringList parts = text.split(QLatin1Char(','));
    QFont font(parts.value(0).trimmed());
    bool ok = false;
    const double size = parts.value(1).trimmed().toDouble(&ok);
    if (ok && size > 0) {
        font.setPointSizeF(size);
    }
    return font;
}
