// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The marks that turn the direction of writing (Unicode's Bidi_Control characters): the
// embeddings and overrides U+202A to U+202E, the isolates U+2066 to U+2069, the marks U+200E,
// U+200F and U+061C. Invisible themselves, they make the text after them read otherwise than it
// was typed: «\u202Eмир» shows as «рим».
constexpr bool is_bidi_control(char16_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
           c == 0x200F || c == 0x061C;
}

bool has_bidi_controls(const QString& text);

// The text without those marks.
QString without_bidi_controls(const QString& text);
