#pragma once

#include <QGroupBox>
#include <QWidget>

// The statement's flat look. Both draw their fixed colours themselves and leave the palette,
// which their children inherit, as it is.

// The window's light grey background.
class form_area : public QWidget {
    Q_OBJECT

public:
    explicit form_area(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A group box: a grey background over the whole box, a thin darker border with slightly
// rounded corners a little below the top edge, and the title on that border line near the
// left end.
class titled_box : public QGroupBox {
    Q_OBJECT

public:
    explicit titled_box(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
