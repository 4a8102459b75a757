// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/twips.h"

#include <QGuiApplication>
#include <QScreen>

double logical_dpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
}

// Reads the DPI anew each call; at 120 dpi, 100 twips give 8.33, so 8 px.
int twips(int value) {
    return twips_at(value, logical_dpi());
}
