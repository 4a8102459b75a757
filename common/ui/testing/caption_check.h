// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class QWidget;

// Checks a shown window's captions as they are laid out: every label, button, option button,
// frame title and list row shows its whole text inside its own control and inside every control
// around it; no frame border, rectangle or line of the form runs through or touches a caption;
// no frame's border is hidden under the status bar, the menu bar or the window's edge.
// Returns one line per fault, naming the control and its text; empty when the window is sound.
QStringList caption_faults(QWidget* window);

// Expects caption_faults(window) to be empty, listing the faults when it is not.
#define EXPECT_CAPTIONS_FIT(window)                                                                \
    do {                                                                                           \
        const QStringList faults_ = caption_faults(window);                                        \
        EXPECT_TRUE(faults_.isEmpty()) << faults_.join(QLatin1Char('\n')).toStdString();           \
    } while (false)

// The font of every control of a window, by the control's place in it (the same in two windows
// built from one form). Taken from a form built while no theme's fonts are set, these are the
// form's fonts: a theme's fonts set later reach the controls of that window as well.
using ControlFonts = QHash<QString, QFont>;
ControlFonts fonts_of_controls(QWidget* window);

// Checks that a window's controls draw in the fonts of its form whatever fonts a desktop theme
// sets: every control but the menu bar (which keeps the menu font) has its font in `form`.
// Returns one line per control whose font differs; empty when every font is the form's.
QStringList font_faults(QWidget* window, const ControlFonts& form);

// Expects font_faults(window, form) to be empty, listing the faults when it is not.
#define EXPECT_FORM_FONTS(window, form)                                                            \
    do {                                                                                           \
        const QStringList faults_ = font_faults(window, form);                                     \
        EXPECT_TRUE(faults_.isEmpty()) << faults_.join(QLatin1Char('\n')).toStdString();           \
    } while (false)
