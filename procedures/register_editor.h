// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/dialogs.h"
#include "ui/focus_return.h"
#include "wd_rec.h"

#include <QWidget>

#include <memory>

class QCloseEvent;
class QLineEdit;

namespace Ui {
class AddCreate;
}

// The register editor: a new register of up to 20 withdrawal records typed one at a time,
// stepped through, deleted from, and written to a register file with Save as. Every opening
// starts a blank register. The window deletes itself when closed.
class AddCreate : public QWidget {
    Q_OBJECT

public:
    explicit AddCreate(Dialogs& dialogs, QWidget* parent = nullptr);
    ~AddCreate() override;

    // The register and the entry. Rows 1 to rec_count are what Save as writes.
    wd_table_t ed_table{};
    wd_table_t ed_write_buf{};
    wd_rec ed_entry;
    qint16 ed_entry_col = 0;
    int cur_rec = 1;
    qint16 rec_count = 1;
    int last_added = 1;
    int picture = 0; // the number (1 to 5) of the picture shown

protected:
    // Every way of closing the editor but a save: records that would be lost are asked about.
    void closeEvent(QCloseEvent* event) override;

private:
    void form_load();
    void store_entry();
    void show_label();
    void show_row(const wd_rec& row);

    void btn_add_click();
    void btn_erase_click();
    void btn_next_click();
    void btn_prev_click();
    void btn_create_click();
    void txt_Fname_click();
    void txt_shif_change();
    void txt_code_change();
    void txt_col_change();
    // Save as: true when the register was written and the editor closed.
    bool save_as();
    // The save dialog and the writing of rows 1 to rec_count; true when the file was written.
    bool write_register();
    // Rows 1 to rec_count hold a record that was typed and has not been written.
    bool has_unsaved_records() const;

    std::unique_ptr<Ui::AddCreate> ui;
    // The editor takes the activation and its focus back after each of its dialogs.
    FocusReturningDialogs dialogs_;
    bool saved_ = false; // the register was written; the editor is closing
};
