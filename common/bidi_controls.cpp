// SPDX-License-Identifier: GPL-3.0-or-later
#include "bidi_controls.h"

#include <algorithm>

// Finds or strips the direction marks one UTF-16 unit at a time, which suffices because every mark
// lies below U+10000.
bool has_bidi_controls(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return is_bidi_control(c.unicode()); });
}

QString without_bidi_controls(const QString& text) {
    QString out = text;
    out.removeIf([](QChar c) { return is_bidi_control(c.unicode()); });
    return out;
}
