// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "delays_window.h"
#include "file_save.h"
#include "mm.h"
#include "product_list.h"
#include "record_file.h"
#include "statement.h"
#include "ui/about.h"
#include "ui/accessibility.h"
#include "ui/dialogs.h"
#include "ui/form_window.h"
#include "ui/lists.h"
#include "ui/one_line_boxes.h"
#include "ui_main_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QPalette>
#include <QScrollBar>
#include <QShortcut>

namespace {

// Runs the statement's window. The entry boxes pass through filters into the in_ values; Add, or
// an opened list file, puts products into tbl_add; a forming pass copies the unrealized ones to
// tbl_unrez and shows their total; saving writes both tables as the statement. Each table is shown
// by four parallel lists with a heading in row 0, so a row must go into all four at once. xmax and
// ymax are one past the last filled slot and start at 1. list_unsaved_ decides whether closing
// asks first, and unrez_changed keeps an open delays window up to date.
void append_row(const QStringList& row, QListWidget* name, QListWidget* col, QListWidget* price,
                QListWidget* date) {
    name->addItem(row[0]);
    col->addItem(row[1]);
    price->addItem(row[2]);
    date->addItem(row[3]);
}

// The lists are white, with black rows, under any scheme; their frames are drawn from a white
// window colour; their scroll bars keep the usual one.
void whiten_frame(QListWidget* list) {
    // The palette is copied before the change because the scroll bars are children of the list and
    // would inherit its white window colour. Each bar then gets the old brush back, in all three
    // colour groups.
    const QPalette usual = list->palette();
    QPalette white = usual;
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    list->setPalette(white);
    for (QScrollBar* bar : {list->horizontalScrollBar(), list->verticalScrollBar()}) {
        QPalette own = bar->palette();
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            own.setBrush(group, QPalette::Window, usual.brush(group, QPalette::Window));
        }
        bar->setPalette(own);
    }
}

// Only an item chosen from the list, with the mouse or the arrow keys, makes a choice: text
// typed into the entry line is neither completed to an item nor taken as one when the line
// is left or Enter is pressed in it.
void choose_by_list_only(QComboBox* list) {
    // The combo box must be editable already, as lineEdit() is null otherwise. The two disconnect
    // calls cut what links these signals of the line to the combo box itself; connections to other
    // receivers stay.
    list->setCompleter(nullptr);
    QLineEdit* line = list->lineEdit();
    QObject::disconnect(line, &QLineEdit::editingFinished, list, nullptr);
    QObject::disconnect(line, &QLineEdit::returnPressed, list, nullptr);
}

// The heading lands in row 0 only when the list is empty, so callers clear the list first.
void add_heading(QListWidget* list, const QString& heading) {
    list->addItem(heading);
    list->setCurrentRow(0);
}

const QString list_filter = QStringLiteral("Списки товаров (*.csv)");

} // namespace

// Q_INIT_RESOURCE has to be used outside any namespace, which is why this function stands apart
// from the helpers above. It registers the resources even where a linker would drop them from a
// static library.
static void init_unsold_resources() {
    Q_INIT_RESOURCE(unsold);
}

MW::MW(Dialogs& dialogs, std::function<QDate()> today_, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::MW>()), dialogs_(dialogs),
      today(std::move(today_)) {
    // Comes before setupUi, so that whatever the form takes from the resources is already
    // registered.
    init_unsold_resources();
    ui->setupUi(this);
    // The form's place on the screen; the form file keeps only its size for the top level. The
    // Enter key is wired below.
    set_up_form_window(this, FormKind::Main, QSize(8220, 9375), FormPlace::at(3570, 1440), {});

    for (QListWidget* list :
         {ui->lst_name_add, ui->lst_col_add, ui->lst_price_add, ui->lst_date_add,
          ui->lst_name_unrez, ui->lst_col_unrez, ui->lst_price_unrez, ui->lst_date_unrez}) {
        whiten_frame(list);
    }

    choose_by_list_only(ui->com_month);
    choose_by_list_only(ui->com_year);

    connect(ui->txt_name, &QLineEdit::textChanged, this, &MW::txt_name_change);
    connect(ui->txt_col, &QLineEdit::textChanged, this, &MW::txt_col_change);
    connect(ui->txt_price, &QLineEdit::textChanged, this, &MW::txt_price_change);
    connect(ui->txt_pdate, &QLineEdit::textChanged, this, &MW::txt_pdate_change);
    connect(ui->btn_add, &QPushButton::clicked, this, &MW::btn_add_click);
    connect(ui->btn_clr, &QPushButton::clicked, this, &MW::btn_clr_click);
    connect(ui->btn_clear, &QPushButton::clicked, this, &MW::btn_clear_click);
    // activated is sent for a user's choice and not for setCurrentIndex, so load and
    // control_date_reset can empty the choice without running these two handlers.
    connect(ui->com_month, &QComboBox::activated, this, &MW::com_month_click);
    connect(ui->com_year, &QComboBox::activated, this, &MW::com_year_click);
    connect(ui->btn_calc, &QPushButton::clicked, this, &MW::btn_calc_click);
    connect(ui->btn_unrez_clr, &QPushButton::clicked, this, &MW::btn_unrez_clr_click);
    connect(ui->btn_save, &QPushButton::clicked, this, &MW::btn_save_click);
    connect(ui->ab001, &QAction::triggered, this, &MW::ab001_click);
    connect(ui->m_open_list, &QAction::triggered, this, &MW::m_open_list_click);
    connect(ui->m_save_list, &QAction::triggered, this, &MW::m_save_list_click);
    connect(ui->m_delays, &QAction::triggered, this, &MW::m_delays_click);
    name_list_items_without_padding(this);
    // Row 0 of every list is its heading (head_lists puts it back whenever a list is emptied).
    head_columns_by_first_row({ui->lst_name_add, ui->lst_col_add, ui->lst_price_add,
                               ui->lst_date_add, ui->lst_name_unrez, ui->lst_col_unrez,
                               ui->lst_price_unrez, ui->lst_date_unrez});

    // btn_add is the window's default button. A main window has none of its own, so the Enter
    // key is a window shortcut; it also reaches the text boxes, which do not claim it.
    auto* enter = new QShortcut(this);
    // Key_Return is the main key and Key_Enter the one on the number pad; Qt treats them as
    // different keys, so both are named.
    enter->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    enter->setContext(Qt::WindowShortcut);
    connect(enter, &QShortcut::activated, this, &MW::enter_key_press);

    keep_boxes_one_line(this);
    // The lists are tied together in fours, one group for each table, because the two tables can
    // hold different numbers of rows.
    keep_rows_in_line({ui->lst_name_add, ui->lst_col_add, ui->lst_price_add, ui->lst_date_add});
    keep_rows_in_line(
        {ui->lst_name_unrez, ui->lst_col_unrez, ui->lst_price_unrez, ui->lst_date_unrez});

    load();
}

MW::~MW() = default;

void MW::load() {
    unrez_pos = 1;
    xmax = 1;
    ymax = 1;

    ctrl.reset();
    show_contr();
    // Both lists are sorted; the items come in their sorted order already.
    ui->com_month->addItems(month_items());
    ui->com_year->addItems(year_items(last_control_year(today().year())));
    // Adding items to an empty combo box makes the first one current, so the index is put back to
    // -1. That also empties the entry line, which is why the prompt is set after it and not
    // before.
    ui->com_month->setCurrentIndex(-1);
    ui->com_month->setEditText(month_prompt());
    ui->com_year->setCurrentIndex(-1);
    ui->com_year->setEditText(year_prompt());

    head_lists(2);
}

// With the heading in row 0, the product in slot n of a table is shown in row n of its lists: two
// products make three rows.
void MW::head_lists(std::int16_t mode) {
    if (mode == 1) {
        ui->lst_name_unrez->clear();
        ui->lst_col_unrez->clear();
        ui->lst_price_unrez->clear();
        ui->lst_date_unrez->clear();
        add_heading(ui->lst_col_unrez, QStringLiteral("Количество"));
        add_heading(ui->lst_date_unrez, QStringLiteral("Плановая Дата"));
        add_heading(ui->lst_name_unrez, QStringLiteral("Название"));
        add_heading(ui->lst_price_unrez, QStringLiteral("Цена"));
    } else if (mode == 2) {
        for (QListWidget* list :
             {ui->lst_name_add, ui->lst_name_unrez, ui->lst_col_add, ui->lst_col_unrez,
              ui->lst_price_add, ui->lst_price_unrez, ui->lst_date_add, ui->lst_date_unrez}) {
            list->clear();
        }
        add_heading(ui->lst_col_add, QStringLiteral("Количество"));
        add_heading(ui->lst_col_unrez, QStringLiteral("Количество"));
        add_heading(ui->lst_date_add, QStringLiteral("Плановая Дата"));
        add_heading(ui->lst_date_unrez, QStringLiteral("Плановая Дата"));
        add_heading(ui->lst_name_add, QStringLiteral("Название"));
        add_heading(ui->lst_name_unrez, QStringLiteral("Название"));
        add_heading(ui->lst_price_add, QStringLiteral("Цена"));
        add_heading(ui->lst_price_unrez, QStringLiteral("Цена"));
    }
}

// The label does not follow ctrl by itself, so this is called after each change of the control
// date.
void MW::show_contr() {
    ui->lb_contr->setText(ctrl.label());
}

void MW::control_date_reset() {
    // The lists first, so that the date ends as "000000" whatever their change of selection did.
    ui->com_month->setCurrentIndex(-1);
    ui->com_month->setEditText(month_prompt());
    ui->com_year->setCurrentIndex(-1);
    ui->com_year->setEditText(year_prompt());
    ctrl.reset();
    show_contr();
}

void MW::txt_name_change(const QString& text) {
    const NameEntry e = filter_name(text);
    // Text the filter accepts is not written back, so the handler does not set off another
    // textChanged for it. in_name is assigned last and so ends with this call's filtered value,
    // even if the rewrite ran the handler again. The other three boxes work the same way.
    if (e.text != text) {
        set_box_text(ui->txt_name, e.text);
    }
    in_name = e.value;
}

void MW::txt_col_change(const QString& text) {
    const ColEntry e = filter_col(text);
    if (e.text != text) {
        set_box_text(ui->txt_col, e.text);
    }
    in_col = e.value;
}

void MW::txt_price_change(const QString& text) {
    const PriceEntry e = filter_price(text);
    if (e.text != text) {
        set_box_text(ui->txt_price, e.text);
    }
    in_price = e.value;
}

void MW::txt_pdate_change(const QString& text) {
    const PdateEntry e = filter_pdate(text);
    if (e.text != text) {
        set_box_text(ui->txt_pdate, e.text);
    }
    in_pdate = e.value;
}

void MW::btn_add_click() {
    const EntryValues in{in_name, in_col, in_price, in_pdate};
    // An empty answer from refuse_add lets the entry through. A refused one stays in the boxes,
    // where it can be corrected, and no message is shown.
    if (!refuse_add(in).isEmpty()) {
        return;
    }
    // A full table takes no more products; refused like every other add.
    if (xmax > ProductTable::capacity) {
        return;
    }
    append_product(entry_product(in));
    // Set here and not in append_product, because open_path uses that too and products read from a
    // file do not count as unsaved.
    list_unsaved_ = true;
    btn_clr_click();
    // The next product is typed from its name.
    ui->txt_name->setFocus();
}

// There is no room test here: xmax must be at most the capacity on entry. btn_add_click tests that
// itself, and open_path asks the reader for no more products than there are free slots. With 49
// products xmax is 50; the next one fills slot 50 and leaves xmax at 51, which means full.
void MW::append_product(const product& p) {
    tbl_add[xmax] = p;
    append_row(add_row(p), ui->lst_name_add, ui->lst_col_add, ui->lst_price_add, ui->lst_date_add);
    ++xmax;
}

void MW::btn_clr_click() {
    set_box_text(ui->txt_col, QString());
    set_box_text(ui->txt_name, QString());
    set_box_text(ui->txt_pdate, QString());
    set_box_text(ui->txt_price, QString());
    // The values are reset directly, since a box that was already empty sends no textChanged and
    // its handler would not run.
    in_col = 0;
    in_price = 0;
    in_name.clear();
    in_pdate = FixedText<6>::stored(QString());
}

void MW::btn_clear_click() {
    tbl_add.blank(ProductTable::capacity);
    tbl_unrez.blank(ProductTable::capacity);
    xmax = 1;
    ymax = 1;
    unrez_pos = 1;
    head_lists(2);
    control_date_reset();
    // Nothing is left that closing could lose, and no forming pass stands.
    list_unsaved_ = false;
    pass_date_.reset();
    // Sent after the table, ymax and pass_date_ are reset, because an open delays window reads all
    // three as soon as the signal arrives.
    emit unrez_changed();
    ui->txt_name->setFocus();
}

void MW::com_month_click(int index) {
    if (index < 0) {
        return;
    }
    ctrl.choose_month(ui->com_month->itemText(index));
    show_contr();
}

void MW::com_year_click(int index) {
    if (index < 0) {
        return;
    }
    ctrl.choose_year(ui->com_year->itemText(index));
    show_contr();
}

void MW::btn_calc_click() {
    // This is the date that ctrl.reset() leaves, so it stands for no choice. The test comes before
    // anything is emptied, so the results of the last pass remain when it stops here.
    if (ctrl.ctrl_date.raw() == QStringLiteral("000000")) {
        dialogs_.message(this, QStringLiteral("Выберите контрольную дату !"),
                         QStringLiteral("Ошибка"), MsgIcon::Exclamation, MsgButtons::Ok);
        return;
    }
    head_lists(1);
    tbl_unrez.blank(ProductTable::capacity);
    unrez_pos = 1;
    // unrez_pos never runs ahead of slot, so tbl_unrez cannot overflow. If products 1 and 3 of
    // three are unrealized, they go to slots 1 and 2, and unrez_pos ends at 3, which becomes ymax.
    for (std::int16_t slot = 1; slot < xmax; ++slot) {
        if (is_unrez(ctrl.ctrl_date, tbl_add, slot) == truth_true) {
            tbl_unrez[unrez_pos] = tbl_add[slot];
            ++unrez_pos;
            append_row(unrez_row(tbl_add[slot]), ui->lst_name_unrez, ui->lst_col_unrez,
                       ui->lst_price_unrez, ui->lst_date_unrez);
        }
    }
    ymax = unrez_pos;
    ui->lb_rez->setText(total_label(unrez_total(ctrl.ctrl_date, tbl_unrez, ymax)));
    // Kept apart from ctrl because the user may choose another control date while the table still
    // holds this pass.
    pass_date_ = ctrl.ctrl_date;
    emit unrez_changed();
}

void MW::btn_unrez_clr_click() {
    // Only the lists are emptied. tbl_unrez, ymax and the total label keep the last pass, so a
    // statement saved afterwards still prints it.
    head_lists(1);
}

void MW::btn_save_click() {
    // The preset name begins with a Latin capital C; the other letters are Cyrillic.
    const FileRequest request{QString(), QStringLiteral("C") + QStringLiteral("правка"),
                              QStringLiteral("*.txt"), dialog_folder()};
    const std::optional<QString> chosen = ask_save_path(dialogs_, this, request, with_txt_suffix);
    if (!chosen) {
        return;
    }
    Fname = *chosen;
    // The tables are passed by reference and the total is taken from the label as shown, so the
    // statement repeats the last pass without calculating it again. The creation date is read at
    // the moment of saving.
    const StatementInput in{tbl_add, xmax, tbl_unrez, ymax, ctrl.ctrl_date, ui->lb_rez->text(),
                            today()};
    // A failed write ends here, so the viewer is started only for a file that was written. Fname
    // keeps the chosen path either way.
    if (const std::optional<FileError> error = save_file(Fname, statement_bytes(in))) {
        show_file_error(dialogs_, this, *error);
        return;
    }
    if (!dialogs_.open_in_viewer(Fname)) {
        dialogs_.message(
            this, QStringLiteral("Не удалось открыть файл в программе просмотра\r\n") + Fname,
            QStringLiteral("Ошибка"), MsgIcon::Exclamation, MsgButtons::Ok);
    }
}

void MW::ab001_click() {
    show_about(dialogs_, this);
}

// ---- The product list file ----

bool MW::save_product_list() {
    const FileRequest request{
        QString(), list_path_.isEmpty() ? QStringLiteral("Список товаров.csv") : list_path_,
        list_filter, dialog_folder(QString())};
    const std::optional<QString> chosen = ask_save_path(dialogs_, this, request, with_csv_suffix);
    if (!chosen) {
        return false;
    }
    if (const std::optional<FileError> error =
            save_file(*chosen, product_list_bytes(tbl_add, xmax))) {
        show_file_error(dialogs_, this, *error);
        return false;
    }
    // The path and the unsaved mark change only after a successful write; a cancelled dialog or a
    // file error leaves both as they were. closeEvent relies on the result to know whether it may
    // go on.
    list_path_ = *chosen;
    list_unsaved_ = false;
    return true;
}

void MW::m_save_list_click() {
    save_product_list();
}

void MW::m_open_list_click() {
    const FileRequest request{QString(), list_path_, list_filter, dialog_folder(QString())};
    const std::optional<QString> chosen = dialogs_.open_file(this, request);
    if (!chosen) {
        return;
    }
    open_path(*chosen);
}

void MW::open_path(const QString& path) {
    // The file's products are appended to those in the list, so nothing typed is lost; the
    // list's unsaved state stays as it was, as the file keeps what it added.
    const RecordsRead file = read_file_start(path, product_list_size_limit + 1);
    if (file.error) {
        show_file_error(dialogs_, this, *file.error);
        return;
    }
    // One byte more than the limit is asked for, which tells a file of exactly 1048576 bytes,
    // still accepted, from a longer one without reading all of the latter.
    if (file.bytes.size() > product_list_size_limit) {
        show_file_error(dialogs_, this,
                        FileError{FileOp::Read, path,
                                  QStringLiteral("файл больше 1 МиБ: это не список товаров")});
        return;
    }
    // xmax - 1 products are held already: with xmax at 11 that is 10, which leaves 40 of the 50
    // slots. This bound is what lets the loop below append without a test of its own.
    const ProductListRead read = read_product_list(file.bytes, ProductTable::capacity - (xmax - 1));
    if (read.not_a_list) {
        show_file_error(dialogs_, this, FileError{FileOp::Read, path, *read.not_a_list});
        return;
    }
    for (const product& p : read.products) {
        append_product(p);
    }
    // The next save offers this path as its preset. It is set even when some lines were refused,
    // since the accepted products are in the table by then.
    list_path_ = path;
    if (!read.refused.isEmpty()) {
        dialogs_.message(this,
                         refused_lines_message(QFileInfo(path).fileName(),
                                               static_cast<int>(read.products.size()),
                                               read.refused),
                         QStringLiteral("Предупреждение"), MsgIcon::Exclamation, MsgButtons::Ok);
    }
}

void MW::closeEvent(QCloseEvent* event) {
    if (list_unsaved_ && xmax > 1) {
        const MsgAnswer answer = dialogs_.message(
            this, QStringLiteral("Список товаров не сохранён.\r\nСохранить его?"),
            QStringLiteral("Предупреждение"), MsgIcon::Exclamation, MsgButtons::YesNoCancel);
        // No closes without saving. Yes closes only if save_product_list returns true, so
        // cancelling its dialog or failing to write keeps the window open with its products.
        if (answer == MsgAnswer::Cancel || (answer == MsgAnswer::Yes && !save_product_list())) {
            event->ignore();
            return;
        }
    }
    // Done after the question, so that a close the user calls off leaves the delays window open
    // too.
    if (delays_) {
        delays_->close();
    }
    QMainWindow::closeEvent(event);
}

// ---- Delays ----

DelaysWindow* MW::open_delays() const {
    return delays_.data();
}

void MW::m_delays_click() {
    // delays_ is a QPointer and turns null by itself once the window is destroyed, so a later
    // click creates a new one.
    if (delays_) {
        bring_to_front(delays_);
        return;
    }
    // Created on first use and destroyed when closed; while open it follows every forming pass.
    delays_ = new DelaysWindow(dialogs_, QLocale::system(), this);
    auto follow = [this] { delays_->show_unrez(tbl_unrez, ymax, pass_date_); };
    // Naming delays_ as the context object ends the connection when that window is destroyed, so
    // follow is not called through a null pointer.
    connect(this, &MW::unrez_changed, delays_, follow);
    // Shows the pass already made, as the signal only reports later ones.
    follow();
    delays_->show();
}

void MW::enter_key_press() {
    // With no focused widget the cast gives null and the default button's work is done. A focused
    // button is clicked instead, so Enter on the clear button clears and adds nothing.
    if (auto* button = qobject_cast<QAbstractButton*>(focusWidget())) {
        button->click();
        return;
    }
    btn_add_click();
}
