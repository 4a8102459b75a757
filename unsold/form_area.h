// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The window's light grey background, drawn by itself so that the palette, which the controls
// inherit, stays as it is.
class form_area : public QWidget {
    Q_OBJECT

public:
    explicit form_area(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
