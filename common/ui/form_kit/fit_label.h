// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A one-line label for texts of any length (a status bar's panel showing a path): where the
// text is wider than the label it is drawn a little smaller, down to 6 points, and only then
// cut. The label's font stays as set.
class FitLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // The font the text is drawn in at the label's present width.
    QFont drawn_font() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
