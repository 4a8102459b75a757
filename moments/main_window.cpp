// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "field_filter.h"
#include "measurement_file.h"
#include "mm.h"
#include "numbers.h"
#include "summary_window.h"
#include "ui/about.h"
#include "ui/accessibility.h"
#include "ui/form_setup.h"
#include "ui/lists.h"
#include "ui/one_line_boxes.h"
#include "ui/placement.h"
#include "ui/twips.h"
#include "ui/window_keys.h"
#include "ui_main_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>

namespace {

const QString caption = QStringLiteral("Точечные оценки : начальные и центральные моменты.");
// Asked before rows are thrown away: by Open whenever the table holds rows, by Close file and
// Exit when rows were added since the last save or open.
const QString open_question = QStringLiteral("Ваш файл изменён.\r\nХотите его сохранить ?");

} // namespace

// The ui pointers are set only by setupUi, so the window set-up, the signal connections and the
// event filters all come after it. form_load then gives the entry state its starting values before
// the event loop can deliver any input.
MW::MW(Dialogs& dialogs, const QLocale& locale, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::MW>()), dialogs_(dialogs), locale_(locale) {
    // The pictures live in this static library; its resources are not registered by themselves.
    Q_INIT_RESOURCE(moments);
    ui->setupUi(this);
    prepare_form(this);

    // A fixed dialog-style border with a close box only, kept out of the taskbar. A parentless
    // tool window would not end the program when closed; this one is the program.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_QuitOnClose, true);
    // The form's height in twips leaves out the menu bar, so the bar's own height is added;
    // otherwise it would take room from the controls.
    setFixedSize(twips(8190), twips(5685) + ui->menubar->sizeHint().height());
    place_on_screen(this, QPoint(twips(3705), twips(3690)));

    // textChanged also fires when the program itself sets the text, so the in_ numbers follow
    // filtering and clearing as well as typing.
    connect(ui->txt_num, &QLineEdit::textChanged, this, [this] { on_txt_num_changed(); });
    connect(ui->txt_xi, &QLineEdit::textChanged, this, [this] { on_txt_xi_changed(); });
    connect(ui->txt_yi, &QLineEdit::textChanged, this, [this] { on_txt_yi_changed(); });
    connect(ui->txt_value, &QLineEdit::textChanged, this, [this] { on_txt_value_changed(); });
    connect(ui->btn_add, &QPushButton::clicked, this, [this] { on_btn_add_clicked(); });
    connect(ui->btn_clr, &QPushButton::clicked, this, [this] { on_btn_clr_clicked(); });
    connect(ui->op_x, &QRadioButton::clicked, this, [this] { on_op_x_clicked(); });
    connect(ui->op_y, &QRadioButton::clicked, this, [this] { on_op_y_clicked(); });
    connect(ui->btn_calc_start, &QPushButton::clicked, this,
            [this] { on_btn_calc_start_clicked(); });
    connect(ui->btn_calc_center, &QPushButton::clicked, this,
            [this] { on_btn_calc_center_clicked(); });
    connect(ui->btn_save, &QPushButton::clicked, this, [this] { on_btn_save_clicked(); });
    connect(ui->m_save, &QAction::triggered, this, [this] { on_m_save_clicked(); });
    connect(ui->m_open, &QAction::triggered, this, [this] { on_m_open_clicked(); });
    connect(ui->m_close, &QAction::triggered, this, [this] { on_m_close_clicked(); });
    connect(ui->m_exit, &QAction::triggered, this, [this] { on_m_exit_clicked(); });
    connect(ui->ab001, &QAction::triggered, this, [this] { on_ab001_clicked(); });
    connect(ui->m_summary, &QAction::triggered, this, [this] { on_m_summary_clicked(); });

    // Ctrl+C and Ctrl+X are the menu's close and exit, also while an entry box has the focus,
    // where the box would otherwise take them as copy and cut.
    for (QLineEdit* box : {ui->txt_num, ui->txt_xi, ui->txt_yi, ui->txt_value}) {
        box->installEventFilter(this);
    }

    keep_boxes_one_line(this);
    keep_rows_in_line({ui->lst_num, ui->lst_xi, ui->lst_yi});
    enter_presses_focused_button(this);
    name_list_items_without_padding(this);

    form_load();
    ui->txt_num->setFocus();
}

MW::~MW() = default;

bool MW::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        if (pressed == ui->m_close->shortcut() || pressed == ui->m_exit->shortcut()) {
            // Left unaccepted, the key goes on to the menu's shortcut.
            event->ignore();
            // Returning true keeps the event from the box. A line edit would accept the override,
            // and the key would then reach it as an ordinary copy or cut.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// next_row has to become 1 here: its member default is 0, and row n is stored at index n - 1, so
// adding a row before this would index below the table.
void MW::form_load() {
    cd1.folder = dialog_folder();
    cd1.filter = QStringLiteral("*.txt");
    cd1.list_every_file = true; // the caption "*.txt" selects no files out
    use_x = -1;
    order_k = 1;
    next_row = 1;
}

// ---- Entry ----

void MW::set_box_text(QLineEdit* box, const QString& text) {
    box->setText(text);
    box->setCursorPosition(0);
}

// Passes the box's text through filter_entry, writes the result back if it differs and returns the
// number. The write-back triggers textChanged, so the same handler runs nested inside this call.
// The nested call stores its number first and the outer caller then stores entry.value, which is
// the one that stays. The nesting ends once the filter returns a text unchanged.
qint16 MW::filtered(QLineEdit* box, int limit, QChar first, QChar last) {
    const EntryValue entry = filter_entry(box->text(), limit, first, last);
    if (entry.text != box->text()) {
        // Runs this box's change handling again, with the empty text.
        set_box_text(box, entry.text);
    }
    return entry.value;
}

void MW::on_txt_num_changed() {
    in_num = filtered(ui->txt_num, 3, QChar('0'), QChar('9'));
}

void MW::on_txt_xi_changed() {
    in_xi = filtered(ui->txt_xi, 3, QChar('0'), QChar('9'));
}

void MW::on_txt_yi_changed() {
    in_yi = filtered(ui->txt_yi, 3, QChar('0'), QChar('9'));
}

void MW::on_txt_value_changed() {
    order_k = filtered(ui->txt_value, 1, QChar('1'), QChar('4'));
}

// Adds one item to each of the three lists, which keeps them equally long; the column selection
// relies on this when it uses one list's count to index the other.
void MW::show_row(const meas_row& row) {
    ui->lst_num->addItem(display_int(row.num));
    ui->lst_xi->addItem(display_single(row.xi));
    ui->lst_yi->addItem(display_single(row.yi));
}

void MW::set_count_label() {
    // next_row is the next free row, so with next_row at 4 the label shows 3.
    ui->lb_ic->setText(QStringLiteral("Всего записей: ") + display_int(next_row - 1));
}

// Adds a row only when the number and X are non-zero and the table has room. An empty or zero Y
// takes the value of X: entering 5 and 12 with no Y stores 5, 12, 12.
void MW::on_btn_add_clicked() {
    if (in_num == 0 || in_xi == 0 || next_row > max_rows) {
        return;
    }
    if (in_yi == 0) {
        in_yi = in_xi;
    }
    meas_row& row = meas_table[next_row - 1];
    row = {in_num, static_cast<float>(in_xi), static_cast<float>(in_yi)};
    show_row(row);
    ++next_row;
    in_num = 0;
    set_box_text(ui->txt_num, QString());
    in_xi = 0;
    set_box_text(ui->txt_xi, QString());
    // Setting an already empty box to empty text emits no textChanged, so the number has to be
    // zeroed by hand. Without this, the Y copied from X above would carry over into the next row.
    in_yi = 0;
    set_box_text(ui->txt_yi, QString());
    set_count_label();
    rows_unsaved_ = true;
    emit table_changed();
}

// Empties the lists, the table and the count together, since they describe the same rows.
// rows_unsaved_ is left alone: may_discard_rows looks at next_row first and asks nothing about an
// empty table. Close and a successful file read also go through here.
void MW::on_btn_clr_clicked() {
    ui->lst_num->clear();
    ui->lst_xi->clear();
    ui->lst_yi->clear();
    meas_table.fill(meas_row{});
    next_row = 1;
    set_count_label();
    ui->txt_num->setFocus();
    emit table_changed();
}

void MW::on_op_x_clicked() {
    // Stored as -1 rather than 1; the moment handlers test it for non-zero and pass on -1 or 0.
    use_x = -1;
    for (int p = 0; p < ui->lst_xi->count(); ++p) {
        ui->lst_xi->item(p)->setSelected(true);
        ui->lst_yi->item(p)->setSelected(false);
    }
}

void MW::on_op_y_clicked() {
    use_x = 0;
    for (int p = 0; p < ui->lst_yi->count(); ++p) {
        ui->lst_yi->item(p)->setSelected(true);
        ui->lst_xi->item(p)->setSelected(false);
    }
}

void MW::on_m_exit_clicked() {
    // close() leads to closeEvent, so the question about unsaved rows is asked there once, both
    // for the menu command and for the close box.
    close();
}

void MW::closeEvent(QCloseEvent* event) {
    if (!may_discard_rows()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MW::on_ab001_clicked() {
    show_about(dialogs_, this);
}

// ---- Moments ----

Summary* MW::open_summary() const {
    return summary_.data();
}

void MW::on_m_summary_clicked() {
    // summary_ is a QPointer and turns null when the window is destroyed, so a non-null value
    // means there is a window to bring forward instead of making a second one.
    if (summary_) {
        summary_->show();
        summary_->raise();
        summary_->activateWindow();
        return;
    }
    // Created on first use and destroyed when closed; while open it follows every change of
    // the table.
    summary_ = new Summary(dialogs_, locale_, this);
    auto follow = [this] { summary_->show_rows(meas_table, next_row, list_texts(ui->lst_num)); };
    // With summary_ as the context object, Qt drops this connection when the summary is destroyed,
    // so the lambda isn't called by later table changes.
    connect(this, &MW::table_changed, summary_, follow);
    // The connection reports only later changes, so the rows already in the table are handed over
    // once here.
    follow();
    summary_->show_working_of(use_x != 0);
    summary_->show();
}

void MW::mean_count() {
    // The leading :: selects the engine's free function; the plain name would find this member.
    // The mean is taken from the texts shown in lst_num, with next_row giving the extent of the
    // rows.
    mean_num = ::mean_count(list_texts(ui->lst_num), next_row);
}

void MW::show_result(const QString& text) {
    msg_text = text;
    dialogs_.message(this, msg_text, QStringLiteral("Результат."), MsgIcon::Information,
                     MsgButtons::Ok);
}

void MW::show_not_computable() {
    dialogs_.message(this,
                     QStringLiteral("Момент не удаётся рассчитать:\r\n"
                                    "значения выходят за допустимые пределы."),
                     QStringLiteral("Ошибка."), MsgIcon::Exclamation, MsgButtons::Ok);
}

// Does nothing on an empty table. The engine returns no value when the moment can't be computed,
// and then only the error message appears, with mean_num and msg_text keeping their last results.
// mean_count must run before the message is built, because the message includes mean_num.
void MW::on_btn_calc_start_clicked() {
    if (next_row == 1) {
        return;
    }
    const auto value = raw_moment(meas_table, next_row, order_k, use_x ? -1 : 0);
    if (!value) {
        show_not_computable();
        return;
    }
    mean_count();
    show_result(moment_message(MomentKind::Raw, order_k, use_x != 0, plain_double(*value, locale_),
                               mean_num));
}

// Follows the same steps as the raw moment, but central_moment_text formats the value and is not
// given the window's locale.
void MW::on_btn_calc_center_clicked() {
    if (next_row == 1) {
        return;
    }
    const auto value = central_moment_wide(meas_table, next_row, order_k, use_x ? -1 : 0);
    if (!value) {
        show_not_computable();
        return;
    }
    mean_count();
    show_result(moment_message(MomentKind::Central, order_k, use_x != 0,
                               central_moment_text(*value), mean_num));
}

// ---- Measurement file ----

void MW::set_caption_with_file() {
    // The name is shown only if the file exists on disk; otherwise the brackets stay empty. Both
    // callers run this after a successful write or read.
    const QFileInfo found(file_name);
    setWindowTitle(caption + QStringLiteral(" (") +
                   (found.exists() ? found.fileName() : QString()) + QStringLiteral(")"));
}

bool MW::save_as() {
    cd1.name = file_name;
    const auto chosen = ask_save_path(dialogs_, this, cd1, with_dat_extension);
    if (!chosen) {
        return false;
    }
    // Set before the write, so the next file dialog starts from this path even if writing fails.
    // The title and rows_unsaved_ change only after success.
    file_name = *chosen;
    // Copies just the rows in use: with next_row at 4, the entries at indexes 0 to 2.
    const QList<meas_row> rows(meas_table.begin(), meas_table.begin() + (next_row - 1));
    if (const auto error = write_measurements(file_name, rows)) {
        dialogs_.message(this, error->text(), QStringLiteral("Ошибка"), MsgIcon::Exclamation,
                         MsgButtons::Ok);
        return false;
    }
    set_caption_with_file();
    rows_unsaved_ = false;
    return true;
}

bool MW::may_discard_rows() {
    if (next_row == 1 || !rows_unsaved_) {
        return true;
    }
    switch (dialogs_.message(this, open_question, QStringLiteral("Ошибка."), MsgIcon::Exclamation,
                             MsgButtons::YesNoCancel)) {
    case MsgAnswer::Yes:
        // A cancelled dialog or a failed write makes save_as return false, which also stops the
        // command that asked, so the rows stay.
        return save_as();
    case MsgAnswer::No:
        return true;
    default:
        return false;
    }
}

void MW::on_btn_save_clicked() {
    save_as();
}

void MW::on_m_save_clicked() {
    save_as();
}

void MW::on_m_open_clicked() {
    // Rows are replaced only once the user has agreed to lose them (or they were saved) and a
    // file has been chosen and read; every cancel or failure leaves them as they were.
    const bool has_rows = ui->lst_num->count() > 0 && !ui->lst_num->item(0)->text().isEmpty();
    if (has_rows) {
        const MsgAnswer answer = dialogs_.message(this, open_question, QStringLiteral("Ошибка."),
                                                  MsgIcon::Exclamation, MsgButtons::YesNo);
        // Any answer other than Yes goes on to the file dialog without saving. After Yes, an
        // unfinished save ends the command with the rows untouched.
        if (answer == MsgAnswer::Yes && !save_as()) {
            return;
        }
    }
    cd1.name = file_name;
    const auto chosen = dialogs_.open_file(this, cd1);
    if (!chosen) {
        return;
    }
    open_path(*chosen);
}

void MW::open_path(const QString& path) {
    file_name = path;
    read_into_table(MissingFile::Create);
}

void MW::open_start_file(const QString& path) {
    // read_into_table works on file_name, so the path is put there first and the former one
    // restored if the read fails.
    const QString before = file_name;
    file_name = path;
    if (!read_into_table(MissingFile::Refuse)) {
        file_name = before;
    }
}

bool MW::read_into_table(MissingFile missing) {
    // The file is read completely before the table is touched, so an error returns with the old
    // rows, title and unsaved mark intact.
    const MeasurementRead read = read_measurements(file_name, missing);
    if (read.error) {
        dialogs_.message(this, read.error->text(), QStringLiteral("Ошибка"), MsgIcon::Exclamation,
                         MsgButtons::Ok);
        return false;
    }
    // Clearing resets next_row to 1, which the loop below needs to fill from index 0. It also
    // emits table_changed, so an open summary is refreshed twice: once for the empty table and
    // once for the loaded rows.
    on_btn_clr_clicked();
    for (const meas_row& row : read.rows) {
        meas_table[next_row - 1] = row;
        show_row(row);
        ++next_row;
    }
    set_count_label();
    set_caption_with_file();
    rows_unsaved_ = false;
    emit table_changed();
    return true;
}

void MW::on_m_close_clicked() {
    if (!may_discard_rows()) {
        return;
    }
    // file_name is kept, so the next open or save dialog still starts from the last file; only the
    // title loses its name.
    on_btn_clr_clicked();
    setWindowTitle(caption);
}
