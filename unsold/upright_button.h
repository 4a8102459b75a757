#pragma once

#include <QPushButton>

// A push button for a narrow upright bar: its caption stands letter under letter.
class upright_button : public QPushButton {
    Q_OBJECT

public:
    explicit upright_button(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
