// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
