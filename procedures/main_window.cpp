// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "code_summary_window.h"
#include "mm.h"
#include "numbers.h"
#include "random_pick.h"
#include "register_editor.h"
#include "register_file.h"
#include "result_window.h"
#include "ui/about.h"
#include "ui/accessibility.h"
#include "ui/form_kit/fit_label.h"
#include "ui/form_window.h"
#include "ui/lists.h"
#include "ui/twips.h"
#include "ui_main_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTime>
#include <QTimer>

namespace {

const QString greetings[] = {
    QStringLiteral("Добро пожаловать !!!"),
    QStringLiteral("Доброго Вам времени суток ."),
    QStringLiteral("Со мной ваша жизнь станет легче."),
    QStringLiteral("Не забудьте выключить компьютер."),
    QStringLiteral("Вы не пожалеете о времени, потраченном на моё освоение."),
};

} // namespace

MW::MW(Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::MW>()), dialogs_(dialogs) {
    // The pictures live in this static library; its resources are not registered by themselves.
    Q_INIT_RESOURCE(procedures);
    ui->setupUi(this);
    set_up_form_window(this, FormKind::MainMinimisable, QSize(7170, 6075),
                       FormPlace::at(4305, 3150), FormKey::EnterPressesButton);

    // The cipher and count columns are for display only: disabled, yet as readable as the
    // code column beside them.
    for (QListWidget* list : {ui->shif_list, ui->col_list}) {
        QPalette p = list->palette();
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::Base}) {
            p.setColor(QPalette::Disabled, role, p.color(QPalette::Active, role));
        }
        list->setPalette(p);
    }
    keep_rows_in_line({ui->shif_list, ui->code_list, ui->col_list});

    // Panel 1 takes the width that the clock panel leaves. Both panels use the window's font;
    // a text wider than panel 1 (a long path) is drawn a little smaller rather than cut. The
    // bar is as high as the form gives it.
    ui->stb_main->setFixedHeight(twips(315));
    panel1_ = new FitLabel(this);
    panel1_->setObjectName(QStringLiteral("stb_panel1"));
    panel1_->setFont(font());
    ui->stb_main->addWidget(panel1_, 1);
    auto* clock_panel = new QWidget(this);
    clock_panel->setObjectName(QStringLiteral("stb_panel2"));
    clock_panel->setFixedWidth(twips(1440));
    auto* clock_layout = new QHBoxLayout(clock_panel);
    clock_layout->setContentsMargins(2, 0, 2, 0);
    clock_layout->setSpacing(4);
    auto* clock_icon = new QLabel(clock_panel);
    clock_icon->setPixmap(QPixmap(QStringLiteral(":/procedures/images/clock.png")));
    clock_layout->addWidget(clock_icon);
    clock_ = new QLabel(clock_panel);
    clock_->setObjectName(QStringLiteral("stb_clock"));
    clock_->setFont(font());
    clock_layout->addWidget(clock_, 1);
    ui->stb_main->addPermanentWidget(clock_panel);
    clock_timer_ = new QTimer(this);
    clock_timer_->setInterval(1000);
    connect(clock_timer_, &QTimer::timeout, this, &MW::show_time);
    clock_timer_->start();
    show_time();

    connect(ui->fl001, &QAction::triggered, this, &MW::fl001_click);
    connect(ui->fl002, &QAction::triggered, this, &MW::fl002_click);
    connect(ui->fl003, &QAction::triggered, this, &MW::fl003_click);
    connect(ui->fl005, &QAction::triggered, this, &MW::fl005_click);
    connect(ui->fl007, &QAction::triggered, this, &MW::fl007_click);
    connect(ui->ab001, &QAction::triggered, this, &MW::ab001_click);
    connect(ui->an001, &QAction::triggered, this, &MW::an001_click);
    // A row is picked by a mouse click on it, or by a key that moves the current row or
    // selects it (Space); either way the handling runs once, after the list has updated its
    // own selection, so the rows it adds stay selected.
    connect(ui->code_list, &QListWidget::itemClicked, this, &MW::code_list_click);
    connect(ui->code_list, &ClickList::keyboardClicked, this, &MW::code_list_click);
    connect(ui->btn_SortU, &QPushButton::clicked, this, &MW::btn_SortU_click);
    connect(ui->btn_SortL, &QPushButton::clicked, this, &MW::btn_SortL_click);
    connect(ui->btn_Calc, &QPushButton::clicked, this, &MW::btn_Calc_click);
    name_list_items_without_padding(this);
    // Only the code list takes the focus: each code tells a screen reader the rest of its row.
    describe_items_by_row(ui->code_list, {{QStringLiteral("Шифр предприятия"), ui->shif_list},
                                          {QStringLiteral("выбыло"), ui->col_list}});

    form_load();
}

MW::~MW() {
    // The secondary windows have no owner; they go when the program does.
    delete result_.data();
    delete editor_.data();
}

Result* MW::open_result() const {
    return result_.data();
}

AddCreate* MW::open_editor() const {
    return editor_.data();
}

CodeSummaryWindow* MW::open_code_summary() const {
    return code_summary_.data();
}

QString MW::status_text() const {
    return panel1_->text();
}

void MW::show_time() {
    clock_->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
}

void MW::form_load() {
    panel1_->setText(greetings[pick_one_of_five() - 1]);
    ui->btn_Calc->setEnabled(false);
    ui->fl003->setEnabled(false);
    ui->an001->setEnabled(false);
    sel = -1;
    summ = 0;
}

void MW::add_row_to_lists(int n) {
    const wd_rec& row = wd_table[n - 1];
    ui->shif_list->addItem(row.shif.shown());
    ui->code_list->addItem(row.code.shown());
    ui->col_list->addItem(display_int(row.col));
}

void MW::refill_lists() {
    ui->shif_list->clear();
    ui->code_list->clear();
    ui->col_list->clear();
    for (ic = 1; ic <= imax; ++ic) {
        add_row_to_lists(ic);
    }
}

// ---- File menu ----

void MW::fl001_click() {
    // The editor opens active, with the focus in its cipher box, so that what the user types
    // next goes to it and not to the code list here.
    if (!editor_) {
        editor_ = new AddCreate(dialogs_);
    }
    bring_to_front(editor_);
}

void MW::fl002_click() {
    FileRequest request;
    request.name = last_open_;
    const std::optional<QString> path = dialogs_.open_file(this, request);
    if (!path) {
        return;
    }
    open_path(*path);
}

void MW::open_path(const QString& path) {
    last_open_ = path;
    read_into_window(path, MissingFile::Create);
}

void MW::open_start_file(const QString& path) {
    if (read_into_window(path, MissingFile::Refuse)) {
        last_open_ = path;
    }
}

bool MW::read_into_window(const QString& path, MissingFile missing) {
    const QString panel_before = panel1_->text();
    panel1_->setText(path);

    // Read into copies first: a register that cannot be read leaves the window as it was.
    wd_table_t table = wd_table;
    wd_table_t read_buf = wd_read_buf;
    int last_taken = 0;
    const std::optional<FileError> error = read_register(
        path, read_buf, table, [&last_taken](int n) { last_taken = n; }, missing);
    if (error) {
        panel1_->setText(panel_before);
        show_file_error(dialogs_, this, *error);
        return false;
    }
    wd_table = table;
    wd_read_buf = read_buf;
    for (ic = 1; ic <= last_taken; ++ic) {
        add_row_to_lists(ic);
        imax = static_cast<qint16>(ic);
    }
    panel1_->setText(QStringLiteral("Выполните необходимые Вам действия."));
    ui->fl002->setEnabled(false);
    ui->fl003->setEnabled(true);
    ui->an001->setEnabled(true);
    emit register_changed();
    return true;
}

void MW::fl003_click() {
    for (ic = 1; ic <= register_rows; ++ic) {
        wd_rec& row = wd_table[ic - 1];
        row.code.store(QString());
        row.col = 0;
        row.shif.store(QString());
    }
    ui->shif_list->clear();
    ui->code_list->clear();
    ui->col_list->clear();
    ui->fl002->setEnabled(true);
    summ = 0;
    imax = 0;
    panel1_->setText(QStringLiteral("Загрузите нужный вам файл или создайте новый."));
    ui->fl003->setEnabled(false);
    ui->fl005->setEnabled(true);
    ui->btn_Calc->setEnabled(false);
    ui->an001->setEnabled(false);
    emit register_changed();
}

void MW::fl005_click() {
    Result* window = result_window();
    bring_to_front(window);
    window->text_timer()->stop();
}

void MW::fl007_click() {
    close();
}

void MW::closeEvent(QCloseEvent* event) {
    if (code_summary_) {
        code_summary_->close();
    }
    QMainWindow::closeEvent(event);
}

void MW::ab001_click() {
    show_about(dialogs_, this);
}

void MW::an001_click() {
    if (code_summary_) {
        bring_to_front(code_summary_);
        return;
    }
    // Created on first use and destroyed when closed; while open it follows the register.
    code_summary_ = new CodeSummaryWindow(dialogs_, QLocale::system(), this);
    auto follow = [this] {
        code_summary_->show_register(list_texts(ui->code_list), list_texts(ui->col_list), imax);
    };
    connect(this, &MW::register_changed, code_summary_, follow);
    follow();
    code_summary_->show();
}

// ---- The register ----

void MW::code_list_click() {
    ui->btn_Calc->setEnabled(true);
    sel = static_cast<qint16>(ui->code_list->currentRow());
    const QListWidgetItem* clicked = ui->code_list->item(sel);
    if (clicked == nullptr) {
        return;
    }
    const double value = parse_number(clicked->text());
    for (ic = 0; ic <= imax - 1 && ic < ui->code_list->count(); ++ic) {
        QListWidgetItem* item = ui->code_list->item(ic);
        if (parse_number(item->text()) == value) {
            item->setSelected(true);
        }
    }
}

void MW::btn_SortU_click() {
    qint16 mode = 1;
    sort_by_code(wd_table, imax, mode);
    refill_lists();
}

void MW::btn_SortL_click() {
    qint16 mode = 2;
    sort_by_code(wd_table, imax, mode);
    refill_lists();
}

Result* MW::result_window() {
    if (!result_) {
        result_ = new Result(summ, result_tick);
    }
    return result_;
}

void MW::count_for_code() {
    summ = ::count_for_code(list_texts(ui->code_list), list_texts(ui->col_list), imax, sel);
    // Creating the window here, while summ holds the new total, picks its heading.
    Result* window = result_window();
    QLabel* label = window->lbl_rez();
    const QString blanks(6, QChar(' '));
    label->setText(label->text() + QStringLiteral("\n\n") + blanks + display_int(summ) +
                   QStringLiteral("\n\n") + blanks + QStringLiteral("человек(а)."));
    // Shown in front, also when it was open already behind this window: it has no taskbar
    // entry, and Show results is disabled after a count. The focus on the label has a screen
    // reader read the total just written.
    bring_to_front(window);
    label->setFocus(Qt::OtherFocusReason);
    summ = 0;
}

void MW::btn_Calc_click() {
    count_for_code();
    ui->fl005->setEnabled(false);
    result_window()->text_timer()->start();
}
