// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/drawn_caption.h"

#include <QFrame>

// A light grey panel with a thin black border and well rounded corners, drawn behind the
// choice of the list of values.
class RoundedPanel : public QFrame, public DrawnLines {
    Q_OBJECT

public:
    using QFrame::QFrame;

    // The straight runs of the border; the rounded corners lie inside their bounding boxes.
    QList<QRect> drawn_lines() const override { return outline_edges(rect()); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
