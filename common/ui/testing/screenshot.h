// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <functional>

// For the programs' screenshot tools, which run on a real display (Xvfb in ./dev screenshots).

// Shows a window and lets the event loop run until it has been painted.
void show_and_settle(QWidget* window, int ms = 400);

// Runs the event loop for a while: timers fire, windows repaint.
void settle(int ms);

// Saves what the screen shows over the window's client area (a message box lying over it
// included) as a PNG file in `folder`, named `name`.png. False, with a message on stderr, when
// it cannot be written.
bool save_shot(const QWidget* window, const QString& folder, const QString& name);

// A program's screenshot tool: `tool FOLDER`. Creates the application with the programs'
// start-up setup, runs `shots` with the folder and returns 0 when every picture was saved.
// With KV_SHOT_FONT set ("DejaVu Sans,12") the application's font and the font of every kind of
// control are that font, as a desktop theme sets them (theme_fonts.h).
// With KV_SHOT_PALETTE=dark in the environment the windows are taken under a dark scheme.
int run_screenshot_tool(int argc, char** argv, const std::function<bool(const QString&)>& shots);

// The control of this name in a window; the tool ends when the form has none.
template <class T> T* control(QWidget* window, const char* name) {
    T* c = window->findChild<T*>(QString::fromLatin1(name));
    if (c == nullptr) {
        std::fprintf(stderr, "screenshots: no control %s\n", name);
        std::exit(1);
    }
    return c;
}
