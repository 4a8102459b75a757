// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/drawn_caption.h"

#include <QPushButton>

// A push button for a narrow upright bar: its caption stands letter under letter.
class upright_button : public QPushButton, public DrawnCaption {
    Q_OBJECT

public:
    explicit upright_button(QWidget* parent = nullptr);

    // The letters one to a line, the block centred in the bar.
    QString caption_text() const override;
    QRect caption_room() const override { return rect().adjusted(1, 1, -1, -1); }
    int caption_flags() const override { return Qt::AlignCenter; }

protected:
    void paintEvent(QPaintEvent* event) override;
};
