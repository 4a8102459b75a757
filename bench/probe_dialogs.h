// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs of a probe that runs a command in a real window: a message box means the command
// went wrong, and no one is there to answer it, so the probe says what it said and ends.
#pragma once

#include "ui/dialogs.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace probe {

class Dialogs : public RealDialogs {
public:
    MsgAnswer message(QWidget*, const QString& text, const QString& title, MsgIcon,
                      MsgButtons) override {
        std::fprintf(stderr, "probe: a message box «%s»: %s\n", qUtf8Printable(title),
                     qUtf8Printable(text));
        std::exit(1);
    }
};

} // namespace probe
