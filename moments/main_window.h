// SPDX-License-Identifier: GPL-3.0-or-later
// moments, the point-estimates calculator: where its parts live.
//
// Engine, engine/ (library moments_engine: plain C++ over Qt Core, no widgets, tested by
// moments_engine_tests):
//   meas_row.h             the row meas_row and the 50-row table type
//   mm.*                   MM: raw_moment, central_moment and mean_count's arithmetic
//   measurement_file.*     the measurement file of 10-byte records
//   moments_summary.*      the summary's figures, with descriptive.* (textbook figures)
//   summary_lines.*        the summary's working as text and CSV
// Windows, this folder (library moments_windows; each form in its .ui file):
//   main_window.*          MW, the calculator (this file); main.cpp starts it
//   summary_window.*       «Сводка моментов», with moments_chart.*; summary_print.cpp its
//                          print and PDF
// The forms' drawn controls are in common/ui/form_kit/, the window set-up in common/ui.
//
// Glossary, the names the forms, variables and routines carry:
//   MW                     the main window
//   MM                     the module of plain routines (engine/mm.h)
//   meas_row               one row: num (measurements), xi (value X), yi (value Y)
//   meas_table, next_row   the table; next_row its next free row (1 empty, 51 full)
//   write_buf, read_buf    the measurement file's staging tables
//   in_num, in_xi, in_yi   the entry's numbers from txt_num, txt_xi, txt_yi
//   order_k                the moment's order, from txt_value (1 to 4)
//   use_x                  true (-1) when op_x chooses the X column, false for Y
//   raw_moment             the raw moment of order k of X or Y
//   central_moment         the central moment of order k of X or Y
//   mean_count, mean_num   the mean number of measurements, from lst_num
//   msg_text               the moment's message being built
//   file_name, cd1         the measurement file last chosen; the open and save dialogs
//   txt_num, txt_xi, txt_yi  the entry boxes
//   txt_value, op_x, op_y  the order; the choice of the X or the Y column
//   btn_add, btn_clr       add the row; clear all lists
//   btn_calc_start         the raw moment
//   btn_calc_center        the central moment
//   btn_save               save the rows (as m_save)
//   lst_num, lst_xi, lst_yi  the three list columns
//   lb_ic                  «Всего записей:» and the count of rows
//   fr1, fr2, fr3          the frames: data, entry, moments
//   lb_num, lb_xi, lb_yi, lb_val, lb_comm00, lb_comm01, Shape1  captions; the choice's panel
//   m_file, m_open, m_save, m_close, m_exit  File: open, save, close, exit (sep01 a line)
//   m_summary              «Анализ»: the moments summary (our addition)
//   m_about, ab001         About; «Про авторов», F1: the About message
#pragma once

#include "meas_row.h"
#include "record_file.h"
#include "ui/dialogs.h"

#include <QLocale>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <memory>

class QLineEdit;
class QListWidget;
class Summary;

namespace Ui {
class MW;
}

// The window of the calculator: the measurement table shown in three list columns, the entry
// of rows, the raw and central moments, and the measurement file.
class MW : public QMainWindow {
    Q_OBJECT

public:
    // Message boxes and file dialogs go through `dialogs`. The raw moment is written with the
    // decimal separator of `locale`, the user's regional settings unless a caller says otherwise.
    explicit MW(Dialogs& dialogs, const QLocale& locale = QLocale::system(),
                QWidget* parent = nullptr);
    ~MW() override;

    // The window's state. Rows 1 to next_row - 1 of the table are in use.
    meas_table_t meas_table{};
    qint16 next_row = 0;
    qint16 in_num = 0; // the numbers of the entry boxes, 0 for an empty box
    qint16 in_xi = 0;
    qint16 in_yi = 0;
    qint16 order_k = 0;  // order of the moment
    qint16 use_x = 0;    // -1 while the X column is chosen, 0 for Y
    qint16 mean_num = 0; // mean number of measurements of the last result
    QString msg_text;    // the last result message
    QString file_name;   // the measurement file last chosen

    // The moments summary while it is open, else null.
    Summary* open_summary() const;

    // The Open command's work once its dialog has given `path`.
    void open_path(const QString& path);
    // A file named on the command line, opened as Open opens it, except that a missing file is
    // not created; a file that cannot be opened leaves the window as at start.
    void open_start_file(const QString& path);

signals:
    // The rows of the table changed: a row was added, the table was cleared, opened or closed.
    void table_changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Exit and the close box: rows that would be lost are asked about first; the summary
    // closes with this window.
    void closeEvent(QCloseEvent* event) override;

private:
    void form_load();
    // Reads the measurement file `file_name` into the table; false after the message when it
    // cannot.
    bool read_into_table(MissingFile missing);

    void txt_num_change();
    void txt_xi_change();
    void txt_yi_change();
    void txt_value_change();
    void btn_add_click();
    void btn_clr_click();
    void op_x_click();
    void op_y_click();
    void btn_calc_start_click();
    void btn_calc_center_click();
    void btn_save_click();
    void m_save_click();
    void m_open_click();
    void m_close_click();
    void m_exit_click();
    void ab001_click();
    void m_summary_click();

    // Applies the digit-only filter to a box and gives its number.
    qint16 filtered(QLineEdit* box, int limit, QChar first, QChar last);
    void show_row(const meas_row& row);
    void set_count_label();
    void set_caption_with_file();
    void mean_count();
    void show_result(const QString& text);
    void show_not_computable();
    // Save as: true when the rows were written (or there were none to write).
    bool save_as();
    // Before Close file or Exit throws the table away: asks whether to save rows added since
    // the last save or open. True when the command may go on (saved, or the user said No).
    bool may_discard_rows();

    std::unique_ptr<Ui::MW> ui;
    Dialogs& dialogs_;
    QLocale locale_;
    FileRequest cd1;            // what the open and save dialogs start with
    bool rows_unsaved_ = false; // a row was added since the last save or open
    QPointer<Summary> summary_;
};
