#pragma once

#include "ui/drawn_caption.h"

#include <QPushButton>

// A command button in the graphical style: its picture stands centred at the top and its
// caption, wrapped onto as many lines as it needs, below it.
class PictureButton : public QPushButton, public DrawnCaption {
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
};
