// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/form_kit/drawn_caption.h"

#include <QPushButton>

// A push button in the style's own look that draws its caption itself: wrapped onto as many
// lines as its width needs, or, with the dynamic property "upright" true, for a narrow upright
// bar, letter under letter, the block centred in the bar and moved a pixel down while the
// button is held down.
class CaptionButton : public QPushButton, public DrawnCaption {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    bool upright() const;
    QString caption_text() const override;
    QRect caption_room() const override;
    int caption_flags() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
