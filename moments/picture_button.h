#pragma once

#include <QPushButton>

// A command button in the graphical style: its picture stands centred at the top and its
// caption, wrapped onto as many lines as it needs, below it.
class PictureButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};
