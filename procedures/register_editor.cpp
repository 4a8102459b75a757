// SPDX-License-Identifier: GPL-3.0-or-later
#include "register_editor.h"

#include "field_filter.h"
#include "numbers.h"
#include "random_pick.h"
#include "register_file.h"
#include "ui/form_window.h"
#include "ui/one_line_boxes.h"
#include "ui_register_editor.h"

#include <QApplication>
#include <QCloseEvent>

#include <algorithm>

// Lets the user build a register in memory and write it to a file. Typing runs the change
// handlers, which keep ed_entry and ed_entry_col equal to the boxes; Add and Delete copy that
// entry into row cur_rec of ed_table through store_entry, and Next and Previous load a row back
// into the boxes. Text that has not been added is therefore not yet part of the table. Saving
// copies rows 1 to rec_count into the write buffer, and closeEvent asks first when the table holds
// unwritten records.
AddCreate::AddCreate(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::AddCreate>()), dialogs_(dialogs, this) {
    // Registers the resources linked in with the library; form_load needs them for its
    // ":/procedures/" pictures.
    Q_INIT_RESOURCE(procedures);
    ui->setupUi(this);
    set_up_form_window(this, FormKind::Dialog, QSize(7095, 3660), FormPlace::system(),
                       FormKey::EnterPressesButton | FormKey::EscapeCloses);

    // The labels over the pictures are drawn in the 3-D highlight colour of the classic light
    // scheme, white: the pictures keep their colour under any scheme, and so does the text.
    const QColor highlight(Qt::white);
    for (QLabel* label : {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label6, ui->l_recN}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, highlight);
        label->setPalette(p);
    }

    connect(ui->btn_add, &QPushButton::clicked, this, &AddCreate::btn_add_click);
    connect(ui->btn_erase, &QPushButton::clicked, this, &AddCreate::btn_erase_click);
    connect(ui->btn_next, &QPushButton::clicked, this, &AddCreate::btn_next_click);
    connect(ui->btn_prev, &QPushButton::clicked, this, &AddCreate::btn_prev_click);
    connect(ui->btn_create, &QPushButton::clicked, this, &AddCreate::btn_create_click);
    connect(ui->txt_Fname, &ClickLineEdit::clicked, this, &AddCreate::txt_Fname_click);
    connect(ui->txt_shif, &QLineEdit::textChanged, this, &AddCreate::txt_shif_change);
    connect(ui->txt_code, &QLineEdit::textChanged, this, &AddCreate::txt_code_change);
    connect(ui->txt_col, &QLineEdit::textChanged, this, &AddCreate::txt_col_change);

    keep_boxes_one_line(this);

    form_load();
    ui->txt_shif->setFocus();
}

// Defined here because the header only declares Ui::AddCreate, and unique_ptr needs the complete
// type to delete it.
AddCreate::~AddCreate() = default;

void AddCreate::form_load() {
    const QPixmap backdrop(QStringLiteral(":/procedures/images/backdrop.png"));
    ui->d1->setPixmap(backdrop);
    ui->d2->setPixmap(backdrop);
    picture = pick_one_of_five();
    ui->pic->setPixmap(QPixmap(QStringLiteral(":/procedures/images/funny%1.png").arg(picture)));
    cur_rec = 1;
    rec_count = 1;
    // With one record there is nothing to step to; the first Add enables both buttons.
    ui->btn_next->setEnabled(false);
    ui->btn_prev->setEnabled(false);
    show_label();
    last_added = 1;
}

void AddCreate::store_entry() {
    // Records are numbered from 1 and the array from 0, so cur_rec must lie within 1 to
    // register_rows here.
    wd_rec& row = ed_table[cur_rec - 1];
    row.code = ed_entry.code;
    row.col = ed_entry_col;
    row.shif = ed_entry.shif;
}

void AddCreate::show_label() {
    ui->l_recN->setText(display_int(cur_rec) + QStringLiteral(" из ") + display_int(rec_count));
}

void AddCreate::show_row(const wd_rec& row) {
    // Filling the boxes also runs their change handlers, so the entry becomes a copy of the row
    // shown, and an Add straight afterwards stores the same values again.
    set_box_text(ui->txt_shif, row.shif.shown());
    set_box_text(ui->txt_code, row.code.shown());
    set_box_text(ui->txt_col, QString::number(row.col));
}

// ---- Records ----

void AddCreate::btn_add_click() {
    // The entry is stored before the limit is tested, so the last row is already in the table when
    // the message appears.
    store_entry();
    cur_rec += 1;
    rec_count = static_cast<qint16>(cur_rec);
    if (cur_rec > register_rows) {
        const MsgAnswer answer = dialogs_.message(
            this, QStringLiteral("Достигнут предел массива. Вы хотите его сохранить ?"),
            QStringLiteral("Предел достигнут"), MsgIcon::Information, MsgButtons::YesNo);
        // cur_rec has just gone one past the table (21 with 20 rows). Both numbers go back before
        // save_as, which writes rec_count rows. If the user declines or the save fails, the boxes
        // keep their text and another Add stores row 20 again.
        cur_rec = register_rows;
        rec_count = register_rows;
        if (answer == MsgAnswer::Yes && save_as()) {
            return;
        }
        show_label();
        return;
    }
    set_box_text(ui->txt_shif, QString());
    set_box_text(ui->txt_code, QString());
    set_box_text(ui->txt_col, QStringLiteral("0"));
    show_label();
    last_added = cur_rec;
    ui->btn_next->setEnabled(true);
    ui->btn_prev->setEnabled(true);
}

void AddCreate::btn_erase_click() {
    // Emptying the boxes blanks the entry through the change handlers, so store_entry then writes
    // a blank record over row cur_rec. The boxes must be emptied first, or the old values would be
    // stored again.
    set_box_text(ui->txt_shif, QString());
    set_box_text(ui->txt_code, QString());
    set_box_text(ui->txt_col, QStringLiteral("0"));
    store_entry();
    const int old_count = rec_count;
    cur_rec -= 1;
    if (cur_rec < 1) {
        cur_rec = old_count;
    }
    last_added -= 1;
    if (last_added < 1) {
        last_added = old_count;
    }
    rec_count = static_cast<qint16>(rec_count - 1);
    // The editor keeps at least one row to type in: deleting the only record leaves a blank record
    // 1 and nothing to step to.
    if (rec_count < 1) {
        rec_count = 1;
        ui->btn_next->setEnabled(false);
        ui->btn_prev->setEnabled(false);
    }
    show_label();
}

void AddCreate::btn_next_click() {
    cur_rec += 1;
    if (cur_rec > rec_count) {
        cur_rec = 1;
    }
    // Add sets rec_count from cur_rec, so it is offered only on the record added last. Pressed at
    // record 2 of 5 it would cut the count to 3.
    ui->btn_add->setEnabled(last_added == cur_rec);
    show_row(ed_table[cur_rec - 1]);
    show_label();
}

void AddCreate::btn_prev_click() {
    cur_rec -= 1;
    if (cur_rec < 1) {
        cur_rec = rec_count;
    }
    ui->btn_add->setEnabled(last_added == cur_rec);
    show_row(ed_table[cur_rec - 1]);
    show_label();
}

// ---- File ----

void AddCreate::btn_create_click() {
    save_as();
}

bool AddCreate::save_as() {
    if (!write_register()) {
        return false;
    }
    // write_register has set saved_, so the closeEvent this runs does not ask about the records
    // again.
    close();
    return true;
}

bool AddCreate::write_register() {
    FileRequest request;
    request.name = ui->txt_Fname->text();
    const std::optional<QString> path = ask_save_path(dialogs_, this, request);
    // No path means no file was chosen: nothing is written and the editor stays open.
    if (!path) {
        return false;
    }
    for (int i = 1; i <= rec_count; ++i) {
        ed_write_buf[i - 1] = ed_table[i - 1];
    }
    // save_register returns a value only when it fails. saved_ then stays false, so closing still
    // asks about the records.
    if (const std::optional<FileError> error = save_register(*path, ed_write_buf, rec_count)) {
        show_file_error(dialogs_, this, *error);
        return false;
    }
    saved_ = true;
    return true;
}

bool AddCreate::has_unsaved_records() const {
    if (saved_) {
        return false;
    }
    // Blank rows do not count, so an untouched editor, or one whose records were all deleted,
    // closes without a question.
    return std::any_of(ed_table.begin(), ed_table.begin() + rec_count,
                       [](const wd_rec& row) { return !is_blank(row); });
}

void AddCreate::closeEvent(QCloseEvent* event) {
    if (has_unsaved_records()) {
        const MsgAnswer answer = dialogs_.message(
            this, QStringLiteral("Записи не сохранены.\r\nСохранить их?"),
            QStringLiteral("Предупреждение"), MsgIcon::Exclamation, MsgButtons::YesNoCancel);
        // Yes calls write_register and not save_as, which would call close() again from inside
        // this event. A cancelled or failed save keeps the window open just as Cancel does; No
        // lets it close and drops the records.
        if (answer == MsgAnswer::Cancel || (answer == MsgAnswer::Yes && !write_register())) {
            event->ignore();
            return;
        }
    }
    QWidget::closeEvent(event);
}

void AddCreate::txt_Fname_click() {
    // Emptied first, so that a click leaves exactly ".dat", whatever name stood there.
    set_box_text(ui->txt_Fname, QString());
    set_box_text(ui->txt_Fname, ui->txt_Fname->text() + QStringLiteral(".dat"));
}

// ---- Entry ----

void AddCreate::txt_shif_change() {
    // Text that is too long empties the whole box instead of being cut: a fifth character in a
    // code of width 4 clears all five. The nested change stores the empty text, and the line after
    // the test stores it once more.
    if (ui->txt_shif->text().size() > ed_entry.shif.width) {
        set_box_text(ui->txt_shif, QString());
    }
    ed_entry.shif.store(ui->txt_shif->text());
}

void AddCreate::txt_code_change() {
    if (ui->txt_code->text().size() > ed_entry.code.width) {
        set_box_text(ui->txt_code, QString());
    }
    ed_entry.code.store(ui->txt_code->text());
}

void AddCreate::txt_col_change() {
    const EntryValue entry = filter_entry(ui->txt_col->text(), 4);
    if (entry.text != ui->txt_col->text()) {
        // Runs this box's change handling again, with the empty text.
        set_box_text(ui->txt_col, entry.text);
    }
    // When the text was replaced, the nested run has already set this field; the value from the
    // first filtering is assigned last and stays.
    ed_entry_col = entry.value;
}
