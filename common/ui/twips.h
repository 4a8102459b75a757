// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Form geometry is given in twips, 1440 to the screen's logical inch: 15 twips make a pixel at
// 96 dpi (4305 twips is 287 px), 12 at 120 dpi, so that the forms grow with their fonts.

// The logical DPI of the primary screen, 96 without a screen.
double logical_dpi();

// Twips to whole pixels at the screen's logical DPI.
int twips(int value);

// Twips to whole pixels at the given DPI, to the nearest pixel.
constexpr int twips_at(int value, double dpi) {
    const double px = value * dpi / 1440.0;
    return static_cast<int>(px < 0 ? px - 0.5 : px + 0.5);
}
