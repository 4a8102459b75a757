// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>
#include <QString>

// The colour schemes the windows are tried under: the style's own light palette, and a dark
// one as Breeze Dark (KDE, and qt6ct's darker scheme) sets it.
enum class Scheme { Light, Dark };

QPalette palette_of(Scheme scheme);
const char* scheme_name(Scheme scheme);

// Sets the application's palette for as long as it lives, and then the one it found.
class SchemeInUse {
public:
    explicit SchemeInUse(Scheme scheme);
    ~SchemeInUse();
    SchemeInUse(const SchemeInUse&) = delete;
    SchemeInUse& operator=(const SchemeInUse&) = delete;

private:
    QPalette before_;
};
