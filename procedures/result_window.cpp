// SPDX-License-Identifier: GPL-3.0-or-later
#include "result_window.h"

#include "form_widgets.h"
#include "ui/form_setup.h"
#include "ui/placement.h"
#include "ui/twips.h"
#include "ui/window_keys.h"
#include "ui_result_window.h"

#include <QTimer>

// Shows a count's heading and animates the rectangle under it. The constructor builds the form,
// lets form_load choose heading and first fill from the total, then starts a 50 ms timer; each
// timeout moves the counter on through advance_tick and applies the border and grey it returns.
// The counter is a reference to the caller's variable, which must outlive the window.
ResultShade advance_tick(int& tick) {
    ResultShade shade;
    tick = tick + 1;
    shade.border = 1;
    if (tick >= 1 && tick <= 125) {
        // Tick 40 gives grey 215 and tick 125 gives 130; the second half goes on from 131 at tick
        // 126, so the shade turns without a jump.
        shade.grey = 255 - tick;
        shade.border = 1;
    } else if (tick >= 126 && tick <= 250) {
        shade.grey = 130 + (tick - 125);
        shade.border = 2;
    }
    // The shade for tick 250 (grey 255, border 2) is already set when the counter goes back.
    if (tick > 249) {
        tick = 1;
    }
    return shade;
}

Result::Result(std::int32_t summ, int& tick, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::Result>()), tick_(tick) {
    Q_INIT_RESOURCE(procedures);
    ui->setupUi(this);
    prepare_form(this);

    make_owned_tool_window(this, QSize(twips(5010), twips(1755)));
    centre_on_screen(this);

    text_timer_ = new QTimer(this);
    text_timer_->setObjectName(QStringLiteral("text_timer"));
    text_timer_->setInterval(50);
    connect(text_timer_, &QTimer::timeout, this, [this] { on_text_timer_timer(); });

    escape_closes(this);
    // The label takes the focus when a count writes it, so that screen readers read it out.
    ui->lbl_rez->setFocusPolicy(Qt::TabFocus);

    form_load(summ);
    text_timer_->start();
}

// Defined where Ui::Result is complete, as unique_ptr needs to delete it.
Result::~Result() = default;

QLabel* Result::lbl_rez() const {
    return ui->lbl_rez;
}

Shape* Result::sh_enabled() const {
    return ui->sh_enabled;
}

void Result::form_load(std::int32_t summ) {
    ui->img_point->setPixmap(QPixmap(QStringLiteral(":/procedures/images/result.png")));
    // A negative total also counts as a value. The fill set here lasts only until the timer's
    // first grey; the heading stays.
    if (summ != 0) {
        ui->sh_enabled->setFillColour(desktop_colour());
        ui->lbl_rez->setText(QStringLiteral("По заданному коду выбытия выбыло:"));
    } else {
        ui->lbl_rez->setText(QStringLiteral("...Значение не выбрано..."));
        ui->sh_enabled->setFillColour(QColor(0, 0, 0));
    }
}

void Result::on_text_timer_timer() {
    const ResultShade shade = advance_tick(tick_);
    ui->sh_enabled->setBorderWidth(shade.border);
    // No grey is returned for a counter outside 1 to 250, and the rectangle then keeps its colour.
    if (shade.grey) {
        ui->sh_enabled->setFillColour(QColor(*shade.grey, *shade.grey, *shade.grey));
    }
}
