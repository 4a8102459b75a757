// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// How well a text colour reads on a background, by the WCAG 2 formulas: the relative luminance
// of a colour (0 for black, 1 for white) and the contrast ratio of two colours (1 to 21).
double relative_luminance(const QColor& colour);
double contrast_ratio(const QColor& a, const QColor& b);

// The least contrast a caption keeps against its background (WCAG AA for body text).
constexpr double least_contrast = 4.5;

// The fixed text colour for a fixed background: black where it reads, else white.
QColor ink_on(const QColor& background);
