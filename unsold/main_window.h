// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control_date.h"
#include "fixed_text.h"
#include "product.h"

#include <QDate>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class DelaysWindow;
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
    ProductTable tbl_add;   // every entered product, in the order of entry
    ProductTable tbl_unrez; // the unrealized products of the last forming pass
    std::int16_t xmax = 1;  // next free slot of tbl_add; 51 when full
    std::int16_t ymax = 1;  // one past the last filled slot of tbl_unrez
    std::int16_t unrez_pos = 1;

    QString in_name;
    std::int16_t in_col = 0;
    float in_price = 0;
    FixedText<6> in_pdate = FixedText<6>::stored(QString());

    ControlDate ctrl; // ctrl_month, ctrl_year, ctrl_date
    QString Fname;    // the path of the last statement file

    // The delays window while it is open, else null.
    DelaysWindow* open_delays() const;
    // The product list Open's work once its dialog has given `path`.
    void open_path(const QString& path);

signals:
    // The unrealized table changed: a forming pass, or clear all.
    void unrez_changed();

protected:
    // The close box: products typed and not saved are asked about first.
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    // Mode 1 empties the four unrealized lists, mode 2 all eight, and puts their selected
    // heading rows back; any other mode does nothing.
    void head_lists(std::int16_t mode);
    void control_date_reset();
    void show_contr();

    void txt_name_change(const QString& text);
    void txt_col_change(const QString& text);
    void txt_price_change(const QString& text);
    void txt_pdate_change(const QString& text);
    void btn_add_click();
    void btn_clr_click();
    void btn_clear_click();
    void com_month_click(int index);
    void com_year_click(int index);
    void btn_calc_click();
    void btn_unrez_clr_click();
    void btn_save_click();
    void ab001_click();
    void m_open_list_click();
    void m_save_list_click();
    void m_delays_click();

    // Appends a product to tbl_add and its row to the add lists.
    void append_product(const product& p);
    // «Сохранить список товаров…»: true when the list was written.
    bool save_product_list();
    // The Enter key: the focused command button, otherwise the default button btn_add.
    void enter_key_press();

    std::unique_ptr<Ui::MW> ui;
    Dialogs& dialogs_;
    std::function<QDate()> today;

    QString list_path_;                     // the product list file last opened or saved
    bool list_unsaved_ = false;             // a product was added since the last save
    std::optional<FixedText<6>> pass_date_; // the control date of the last forming pass
    QPointer<DelaysWindow> delays_;
};
