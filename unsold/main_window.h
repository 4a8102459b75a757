// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control_date.h"
#include "fixed_text.h"
#include "product.h"

#include <QDate>
#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class Dialogs;
class QLineEdit;
class QListWidget;

namespace Ui {
class MW;
}

// The statement's main window: product entry, the control date, the lists of all and of the
// unrealized products, and the statement file.
class MW : public QMainWindow {
    Q_OBJECT

public:
    // `today` gives the creation date printed on the statement's first line.
    explicit MW(Dialogs& dialogs, std::function<QDate()> today = &QDate::currentDate,
                QWidget* parent = nullptr);
    ~MW() override;

    // The form-level state of the window.
    product_table tbl_add;   // every entered product, in the order of entry
    product_table tbl_unrez; // the unrealized products of the last forming pass
    std::int16_t xmax = 1;   // next free slot of tbl_add; 51 when full
    std::int16_t ymax = 1;   // one past the last filled slot of tbl_unrez
    std::int16_t unrez_pos = 1;

    QString in_name;
    std::int16_t in_col = 0;
    float in_price = 0;
    FixedText<6> in_pdate = FixedText<6>::stored(QString());

    control_date ctrl; // ctrl_month, ctrl_year, ctrl_date
    QString Fname;     // the path of the last statement file

private:
    void load();
    // Mode 1 empties the four unrealized lists, mode 2 all eight, and puts their selected
    // heading rows back; any other mode does nothing.
    void head_lists(std::int16_t mode);
    void control_date_reset();
    void show_contr();

    void on_txt_name_changed(const QString& text);
    void on_txt_col_changed(const QString& text);
    void on_txt_price_changed(const QString& text);
    void on_txt_pdate_changed(const QString& text);
    void on_btn_add_clicked();
    void on_btn_clr_clicked();
    void on_btn_clear_clicked();
    void on_com_month_click(int index);
    void on_com_year_click(int index);
    void on_btn_calc_clicked();
    void on_btn_unrez_clr_clicked();
    void on_btn_save_clicked();
    void on_ab001_click();
    // The Enter key: the focused command button, otherwise the default button btn_add.
    void on_enter_key();

    std::unique_ptr<Ui::MW> ui;
    Dialogs& dialogs;
    std::function<QDate()> today;
};
