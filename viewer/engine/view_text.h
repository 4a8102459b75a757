// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// The text the viewer shows for a file's bytes. The statements are Windows-1251; a file that
// starts with the UTF-8 byte-order mark and is valid UTF-8 after it is shown as UTF-8.
struct ViewText {
    enum class Encoding { Cp1251, Utf8 };

    QString text; // lines joined by LF
    Encoding encoding = Encoding::Cp1251;
    qsizetype unprintable = 0;  // characters that are not text, each shown as U+FFFD
    qsizetype broken_lines = 0; // lines longer than max_line, broken for the display
};

// The longest line shown as one: longer ones (binary files have few line breaks) are broken
// into pieces of this length, so the text view never lays out one giant line.
inline constexpr qsizetype view_max_line = 4096;

// Decodes the bytes for display: CR LF and lone CR become LF, control characters other than
// tab and line breaks, and the marks that turn the direction of writing, become U+FFFD. `cut` says
// the bytes stop inside the file, so a UTF-8 character cut at the end is dropped rather than
// counted as unprintable.
ViewText decode_for_view(QByteArrayView bytes, bool cut = false);
