// SPDX-License-Identifier: GPL-3.0-or-later
// unsold, the statement of unsold products: where its parts live.
//
// Engine, engine/ (library unsold_engine: plain C++ over Qt Core, no widgets, tested by
// unsold_engine_tests):
//   product.*              the record product, the 50-slot table and the entry filters
//   control_date.*         the control month and year
//   mm.*                   MM: is_unrez and unrez_total
//   statement.*            the statement text file
//   product_list.*         the product list file, read through csv_records.*
//   delays.*               the delays' table and groups
// Windows, this folder (library unsold_windows; each form in its .ui file):
//   main_window.*          MW, the statement (this file); main.cpp starts it
//   delays_window.*        «Просрочка реализации», with delay_chart.*; delays_print.cpp its
//                          print and PDF
// The statement is shown by kvadriga-viewer (viewer/). The forms' drawn controls are in
// common/ui/form_kit/, the window set-up in common/ui.
//
// Glossary, the names the forms, variables and routines carry:
//   MW                     the main window
//   MM                     the module of plain routines (engine/mm.h)
//   product                one line: name (40 chars), col (quantity), price, pdate (MMYYYY)
//   tbl_add, xmax          every product entered; xmax its next free slot (51 when full)
//   tbl_unrez, ymax        the unrealized products of the last pass; ymax one past the last
//   unrez_pos              the next slot of tbl_unrez while a pass fills it
//   in_name, in_col, in_price, in_pdate  the entry's values from the four boxes
//   txt_name, txt_col, txt_price, txt_pdate  the entry boxes, each with its filter
//   ctrl_month, ctrl_year, ctrl_date  the control date (MM, YYYY, both joined)
//   com_month, com_year    the month and year choices
//   lb_contr               «Контрольная Дата:» and ctrl_date
//   head_lists             empties the lists and puts their headings back: 1 unrealized, 2 all
//   is_unrez               true (-1) when a slot's planned date lies before the control date
//   unrez_total            the value of a table's products
//   btn_add, lb_add        add the entry (also the Enter key) and its caption
//   btn_clr, Label1        clear the entry and its caption
//   btn_calc               form the unrealized list and its total
//   btn_unrez_clr          the upright bar that clears the unrealized lists
//   btn_clear              clear all the data
//   btn_save, cd_1, Fname  write the statement; the save dialog; the path it gave
//   lb_rez                 the total, «Общая сумма = …»
//   lst_name_add, lst_col_add, lst_price_add, lst_date_add  the lists of all products
//   lst_name_unrez, lst_col_unrez, lst_price_unrez, lst_date_unrez  the unrealized lists
//   fr1 to fr4             the frames: entry, control date, all products, unrealized products
//   lb1, lb_month, lb_Year, Shape1  the entry's and the date's captions; the buttons' outline
//   ab001                  «Про авторов», F1: the About message
//   m_open_list, m_save_list  «Файл»: open and save the product list (our addition)
//   m_delays               «Анализ»: the delays window (our addition)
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
