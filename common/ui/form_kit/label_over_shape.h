// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPointer>

class Shape;

// A transparent label laid partly over a filled figure of its form: the text over the figure
// is drawn in the fixed colour that reads on the figure's present fill, the rest in the
// palette's text colour, which reads on the window's background.
class LabelOverShape : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    void setShape(::Shape* shape);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<::Shape> shape_;
};
