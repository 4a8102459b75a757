// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QTimer;
class Shape;

namespace Ui {
class Result;
}

// One step of the result window's animation: the counter moves on by one, the rectangle gets
// a border width and, while the counter lies within 1 to 250, a new grey. The grey darkens from
// 254 to 130 over ticks 1 to 125 (border 1), lightens from 131 to 255 over ticks 126 to 250
// (border 2), and after 250 the counter starts again from 1.
struct ResultShade {
    std::optional<int> grey;
    int border = 1;
};
ResultShade advance_tick(int& tick);

// The small result window of a count: a heading chosen when the window is created, the totals
// appended by the counts, a picture, and a rectangle under the text whose grey is animated
// every 50 ms. The animation counter `tick` belongs to the caller, so that it runs on from where
// it stopped when the window is closed and created again.
class Result : public QWidget {
    Q_OBJECT

public:
    // `summ` is the total at the moment of creation: 0 gives the heading for no chosen value.
    Result(std::int32_t summ, int& tick, QWidget* parent = nullptr);
    ~Result() override;

    QLabel* lbl_rez() const;
    QTimer* text_timer() const { return text_timer_; }
    Shape* sh_enabled() const;

    // The timer's handler: one step of the animation.
    void text_timer_timer();

    // The fill colour of the rectangle at design: the desktop colour of the classic scheme.
    static QColor desktop_colour() { return QColor(58, 110, 165); }

private:
    void form_load(std::int32_t summ);

    std::unique_ptr<Ui::Result> ui;
    int& tick_;
    QTimer* text_timer_ = nullptr;
};
