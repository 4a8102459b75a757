// SPDX-License-Identifier: GPL-3.0-or-later
// procedures, the withdrawal-code register: where its parts live.
//
// Engine, engine/ (library procedures_engine: plain C++ over Qt Core, no widgets, tested by
// procedures_engine_tests):
//   wd_rec.h               the record wd_rec and the 20-row table type
//   register_file.*        reading and writing the register file of 26-byte records
//   mm.*                   MM: sort_by_code and count_for_code's arithmetic
//   code_summary.*         the code summary's table; code_structure.* its ABC structure,
//   structural_shift.*     and the shift against a second register
// Windows, this folder (library procedures_windows; each form in its .ui file):
//   main_window.*          MW, the register (this file); main.cpp starts it
//   result_window.*        Result, the count's total over the animated rectangle
//   register_editor.*      AddCreate, the register editor
//   code_summary_window.*  «Сводка по кодам», with code_chart.* and pareto_chart.*;
//   code_summary_print.cpp its print and PDF
// The forms' drawn controls are in common/ui/form_kit/, the window set-up in common/ui.
//
// Glossary, the names the forms, variables and routines carry:
//   MW, Result, AddCreate  the main window, the result window, the register editor
//   MM                     the module of plain routines (engine/mm.h)
//   wd_rec                 one record: shif (cipher, 20 chars), code (4 chars), col (persons)
//   wd_table, wd_read_buf  MW's working table (rows 1 to imax) and its read buffer
//   imax                   the rows of wd_table in use
//   ic                     MW's loop counter (record while reading, row while refilling)
//   sel                    the list index of the row last clicked in code_list
//   summ                   the count's total; 0 whenever no count runs
//   refill_lists           refills the three lists from wd_table
//   sort_by_code           sorts rows 1 to n by the numeric code; sort_mode 1 up, 2 down
//   count_for_code         adds col over the rows whose code is that of row sel
//   shif_list, code_list, col_list  the three list columns; only code_list is clicked
//   btn_SortU, btn_SortL   sort ascending, descending
//   btn_Calc               the count, shown in Result
//   stb_main               the status bar: panel 1 the messages, panel 2 the clock
//   commd                  the open dialog (asked through the dialog seam, ui/dialogs.h)
//   fl01, an01, ab01       the menus File, «Анализ», About
//   fl001, fl002, fl003    File: create (the editor), open, close a register
//   fl005, fl007           File: show results, exit (fl004 and fl006 are separators)
//   an001                  «Анализ»: the code summary (our addition)
//   ab001                  «Про авторов», F1: the About message
//   lbl_rez, text_timer    Result's label and its 50 ms timer
//   tick, sh_enabled       the animation's counter (kept across openings), the rectangle
//   img_point, Shape1, Line1 to Line4  Result's picture, outline and bevel lines
//   ed_table, ed_entry, ed_entry_col  the editor's table and the entry being typed
//   ed_write_buf, store_entry  the editor's write buffer; stores the entry in row cur_rec
//   cur_rec, rec_count, last_added  the record shown, the records, the last one added
//   txt_shif, txt_code, txt_col  the editor's cipher, code and count boxes
//   txt_Fname, cdiag       the file-name box («.dat» on a click) and the save dialog
//   btn_add, btn_erase     the editor's Add and Delete
//   btn_next, btn_prev     Next and Previous record
//   btn_create             Save as, which closes the editor
//   l_recN                 the record label, " 1 из  1"
//   pic, funny_img, d1, d2  the editor's picture (one of five), its pictures, backgrounds
//   Frame1, Frame2, Label1 to Label4, Label6  the forms' frames and captions
#pragma once

#include "record_file.h"
#include "ui/dialogs.h"
#include "wd_rec.h"

#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <memory>

class AddCreate;
class CodeSummaryWindow;
class QLabel;
class QTimer;
class Result;

namespace Ui {
class MW;
}

// The main window of the register: a register file opened into three list columns (cipher,
// code, number withdrawn), the selection of every row that shares the code clicked, the sorts
// by code, and the count shown in the result window. It also opens the register editor.
class MW : public QMainWindow {
    Q_OBJECT

public:
    // Message boxes and file dialogs go through `dialogs`, for this window and the editor.
    explicit MW(Dialogs& dialogs, QWidget* parent = nullptr);
    ~MW() override;

    // The window's state. Rows 1 to imax of wd_table are the register shown.
    wd_table_t wd_table{};
    wd_table_t wd_read_buf{};
    int ic = 0;
    qint16 imax = 0;
    qint16 sel = -1;       // list index of the row last clicked in code_list
    std::int32_t summ = 0; // the count's total; 0 whenever no count is running
    int result_tick = 0;   // the result window's animation counter, kept across its openings

    // The secondary windows while they are open, else null.
    Result* open_result() const;
    AddCreate* open_editor() const;
    CodeSummaryWindow* open_code_summary() const;
    // The text of status panel 1.
    QString status_text() const;
    // The Open command's work once its dialog has given `path`.
    void open_path(const QString& path);
    // A file named on the command line, opened as Open opens it, except that a missing file is
    // not created; a file that cannot be opened leaves the window as at start.
    void open_start_file(const QString& path);

signals:
    // A register was opened or closed.
    void register_changed();

protected:
    // Exit and the close box: the summary goes with this window; the editor and the result
    // window stay until the user closes them.
    void closeEvent(QCloseEvent* event) override;

private:
    void form_load();
    // Reads the register at `path` into the window; false after the message when it cannot.
    bool read_into_window(const QString& path, MissingFile missing);
    void refill_lists();
    void add_row_to_lists(int n);
    // The result window, created (running its load step) when it is not open.
    Result* result_window();
    void count_for_code();

    void fl001_click();
    void fl002_click();
    void fl003_click();
    void fl005_click();
    void fl007_click();
    void ab001_click();
    void an001_click();
    void code_list_click();
    void btn_SortU_click();
    void btn_SortL_click();
    void btn_Calc_click();
    void show_time();

    std::unique_ptr<Ui::MW> ui;
    Dialogs& dialogs_;
    QLabel* panel1_ = nullptr;
    QLabel* clock_ = nullptr;
    QTimer* clock_timer_ = nullptr;
    QString last_open_; // the open dialog offers the file chosen last
    QPointer<Result> result_;
    QPointer<AddCreate> editor_;
    QPointer<CodeSummaryWindow> code_summary_;
};
