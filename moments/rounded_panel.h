#pragma once

#include <QFrame>

// A light grey panel with a thin black border and well rounded corners, drawn behind the
// choice of the list of values.
class RoundedPanel : public QFrame {
    Q_OBJECT

public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent* event) override;
};
