// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFlags>
#include <QPoint>
#include <QSize>

class QWidget;

// What a window is, which gives its frame and how long it lives. Every window keeps the program
// running while it is open.
enum class FormKind {
    // A program's main window: a fixed single border whose title bar holds the close box, a
    // taskbar entry; the program ends with it.
    Main,
    // The same with a minimise box beside the close box.
    MainMinimisable,
    // A program's main window with a fixed dialog-style border, the close box only, kept out of
    // the taskbar: a tool window that, being the program, still ends it when closed.
    MainOutOfTaskbar,
    // A window the main window opens on first use, without an owner (the result window): a
    // fixed tool window with the close box only, kept out of the taskbar, destroyed when closed.
    Tool,
    // A secondary window with a fixed dialog frame and the close box only (the register editor).
    Dialog,
    // A window of our own (a summary): the system's frame, resizable, laid out by itself;
    // destroyed when closed.
    Own,
};

// Where a window opens: at a place of the form (the frame's top left corner, in twips; moved
// inside the screens when it does not lie on one), centred on the screen, or where the system
// puts new windows.
struct FormPlace {
    enum class How { System, Centred, At };
    How how = How::System;
    QPoint twips;

    static FormPlace at(int left, int top) { return {How::At, QPoint(left, top)}; }
    static FormPlace centred() { return {How::Centred, QPoint()}; }
    static FormPlace system() { return {}; }
};

// The keys a window takes by itself (window_keys.h): Esc closes it, as its close box does;
// Enter presses the command button that has the focus.
enum class FormKey { EscapeCloses = 0x1, EnterPressesButton = 0x2 };
Q_DECLARE_FLAGS(FormKeys, FormKey)
Q_DECLARE_OPERATORS_FOR_FLAGS(FormKeys)

// Sets up a window right after setupUi: for the forms (every kind but Own) first readies the
// form (form_setup.h: font sizes, geometry at the screen's DPI, the menu bar's font), then gives
// the window its kind's frame and life, the fixed size `twips_size` (the form's area; a main
// window's menu bar comes on top of it; none for our own windows), its place and its keys.
void set_up_form_window(QWidget* window, FormKind kind, QSize twips_size, FormPlace place,
                        FormKeys keys);

// Shows the window, raises it above the others and makes it the active window.
void bring_to_front(QWidget* window);
