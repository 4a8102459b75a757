// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/twips.h"

#include <QSize>

#include <gtest/gtest.h>

// A size written down in pixels for each logical DPI the suite runs the forms at: 96, the
// offscreen screen's, and 120 (QT_FONT_DPI=120). Any other DPI fails the test that asks.
inline QSize pixels_at_screen_dpi(QSize at_96, QSize at_120) {
    const double dpi = logical_dpi();
    if (dpi == 96) {
        return at_96;
    }
    if (dpi == 120) {
        return at_120;
    }
    ADD_FAILURE() << "no sizes written down for " << dpi << " dpi";
    return {};
}
