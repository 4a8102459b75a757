#pragma once

#include <QString>

class QWidget;

// For the programs' screenshot tools, which run on a real display (Xvfb in ./dev screenshots).

// Shows a window and lets the event loop run until it has been painted.
void show_and_settle(QWidget* window, int ms = 400);

// Runs the event loop for a while: timers fire, windows repaint.
void settle(int ms);

// Saves what the screen shows over the window's client area (a message box lying over it
// included) as a PNG file in `folder`, named `name`.png. False, with a message on stderr, when
// it cannot be written.
bool save_shot(const QWidget* window, const QString& folder, const QString& name);
