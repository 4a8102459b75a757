// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/form_kit/drawn_caption.h"

#include <QColor>
#include <QGroupBox>

// A frame of a form: its background over the whole box, a thin grey border with slightly
// rounded corners through the middle of the title's line, and the title in a gap of that
// border near its left end. The background is the dynamic property "fill" (a colour) when the
// form gives one, else the palette's window colour. The border stays one pixel inside the
// box's bottom and right edges, so that a status bar or the next frame lying over the box's
// last row leaves it whole.
class FormFrame : public QGroupBox, public DrawnCaption, public DrawnLines {
    Q_OBJECT

public:
    explicit FormFrame(QWidget* parent = nullptr);

    QColor fill() const;
    // The rectangle whose outline is the border.
    QRect border_rect() const;

    QString caption_text() const override { return title(); }
    QRect caption_room() const override;
    int caption_flags() const override;
    QList<QRect> drawn_lines() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
