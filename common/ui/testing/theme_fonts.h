// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

// The fonts a desktop's platform theme gives a program, set as the themes of qt6ct and Plasma
// set them: the application's font and the same font again for each kind of control
// (QApplication::setFont(font, "QPushButton") and so on), which a control takes instead of the
// font of the window it stands in unless it has a font of its own.
void set_theme_fonts(const QFont& general, const QFont& controls);

// The theme's fonts for as long as the object lives; the application's font as it was
// afterwards, with no font for any kind of control.
class ThemeFonts {
public:
    ThemeFonts(const QFont& general, const QFont& controls);
    ~ThemeFonts();
    ThemeFonts(const ThemeFonts&) = delete;
    ThemeFonts& operator=(const ThemeFonts&) = delete;

private:
    QFont saved_;
};

// Gives the application the font of the desktop the tests and the README pictures are taken
// on: Liberation Sans 8.25 pt, the face and size of the forms, so that what our own windows and
// the menus look like does not hang on the machine's default font. Call it before
// setup_application, as a platform theme sets its font before the program's start-up.
void use_reference_desktop_font();

// A font as a desktop's settings name it: "DejaVu Sans,12" (family, point size), the size
// optional; an empty font (family empty) when `text` is empty.
QFont font_from_setting(const QString& text);
