// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/form_kit/drawn_caption.h"

#include <QPushButton>

// A command button in the forms' graphical style: a flat face in the palette's button colour
// (the form's own colour where it gives one) inside a raised bevel, its picture centred at the
// top and its caption, wrapped onto as many lines as it needs, below it; a button without a
// caption shows its picture in the middle. A default button has a black outline around the
// bevel, a pressed one a sunken border; the focus is a dotted rectangle inside.
class GraphicalButton : public QPushButton, public DrawnCaption {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    QString caption_text() const override { return text(); }
    QRect caption_room() const override;
    int caption_flags() const override {
        return Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The face inside the outline and the bevel.
    QRect face() const;
};
