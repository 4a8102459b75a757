// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <gtest/gtest.h>

class QWidget;

// Checks that every caption of a shown window reads on what it is drawn on: for each label,
// button, option and check box, frame title, list row and table cell, the ink of its text
// against the background behind it, as the window draws them (the pixels of the drawn window,
// line by line, leaving out what other controls cover), keeps a contrast of at least 4.5:1.
// Disabled controls are left out, except lists, which the forms disable to show data; so are
// selected rows, which the system's selection colours paint.
// Returns one line per fault, naming the control, its text and the two colours.
QStringList contrast_faults(QWidget* window);

// Expects contrast_faults(window) to be empty, listing the faults when it is not.
#define EXPECT_INK_READS(window)                                                                   \
    do {                                                                                           \
        const QStringList faults_ = contrast_faults(window);                                       \
        EXPECT_TRUE(faults_.isEmpty()) << faults_.join(QLatin1Char('\n')).toStdString();           \
    } while (false)
