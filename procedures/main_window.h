// SPDX-License-Identifier: GPL-3.0-or-later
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
