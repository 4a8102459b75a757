// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer_window.h"

#include "file_save.h"
#include "ui/dialogs.h"
#include "ui/form_window.h"
#include "ui/placement.h"
#include "ui_viewer_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QProgressDialog>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The text's size unless the desktop's font is larger.
constexpr qreal least_normal_points = 10;
// These bounds hold for zoom_by alone; the opening size and the zoom reset use normal_points_
// without them.
constexpr qreal smallest_points = 6;
constexpr qreal largest_points = 40;
// 80 columns of the print font fit an A4 page between Qt's 2 cm margins.
constexpr qreal print_points = 9;

// Liberation Mono: fixed pitch with Cyrillic, from the fonts the package depends on.
QFont fixed_font(qreal points) {
    QFont font(QStringLiteral("Liberation Mono"));
    // Where the named font is missing, the hint and the fixed pitch steer Qt to another monospaced
    // one, so columns still line up.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(points);
    return font;
}

// The size the text opens at: that of the desktop's font, never below 10 pt (a font given in
// pixels has no size in points and leaves it at 10).
qreal normal_points() {
    return std::max(least_normal_points, QApplication::font().pointSizeF());
}

// One decimal, with the decimal sign of the user's locale: 1572864 bytes give 1.5 or 1,5.
QString mebibytes(qint64 bytes) {
    return QLocale::system().toString(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1);
}

QString error_title() {
    return QStringLiteral("Ошибка");
}

} // namespace

ProgramInfo viewer_program() {
    return {
        QStringLiteral("kvadriga-viewer"),
        QStringLiteral("Просмотр справки: текстовый файл в кодировке Windows-1251, печать и PDF."),
        QStringLiteral("Текстовый файл, который показать."), QStringLiteral("viewer")};
}

std::unique_ptr<QWidget> start_viewer_window(Dialogs& dialogs, const QString& file) {
    if (file.isEmpty()) {
        dialogs.message(nullptr,
                        QStringLiteral("Программа просмотра показывает один файл: укажите его "
                                       "имя.\r\nkvadriga-viewer ФАЙЛ"),
                        error_title(), MsgIcon::Exclamation, MsgButtons::Ok);
        return nullptr;
    }
    // unsold opens the statement beside its own window and keeps the user's typing there; a
    // user who starts the viewer works in it. What the viewer starts in turn is not told so.
    const bool beside = qgetenv(viewer_no_focus_variable) == "1";
    qunsetenv(viewer_no_focus_variable);
    auto viewer = std::make_unique<Viewer>(dialogs, file);
    if (beside) {
        // Qt looks at this attribute when the window is shown, so it must be set before show().
        viewer->setAttribute(Qt::WA_ShowWithoutActivating);
        viewer->show();
    } else {
        bring_to_front(viewer.get());
    }
    return viewer;
}

// The order matters: the status bar labels must exist before load() writes to them, and load()
// must have filled `view` before the lines are counted for the window's height.
Viewer::Viewer(Dialogs& dialogs, const QString& path, const QString& handler, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::Viewer>()), dialogs_(dialogs), path(path),
      handler(handler), normal_points_(normal_points()) {
    ui->setupUi(this);
    ui->m_close->setShortcuts(
        {QKeySequence(Qt::Key_Escape), QKeySequence(QStringLiteral("Ctrl+W"))});
    // Ctrl+= lets the plus key work without Shift on layouts where the two signs share a key.
    ui->m_zoom_in->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
    ui->m_zoom_out->setShortcuts({QKeySequence(QStringLiteral("Ctrl+-"))});
    connect(ui->m_print, &QAction::triggered, this, &Viewer::m_print_click);
    connect(ui->m_pdf, &QAction::triggered, this, &Viewer::m_pdf_click);
    connect(ui->m_open_with, &QAction::triggered, this, &Viewer::m_open_with_click);
    connect(ui->m_close, &QAction::triggered, this, &QWidget::close);
    connect(ui->m_zoom_in, &QAction::triggered, this, [this] { zoom_by(1); });
    connect(ui->m_zoom_out, &QAction::triggered, this, [this] { zoom_by(-1); });
    connect(ui->m_zoom_reset, &QAction::triggered, this,
            [this] { ui->txt_view->setFont(fixed_font(normal_points_)); });
    connect(ui->m_about, &QAction::triggered, this, &Viewer::m_about_click);
    // Wheel events reach the text's viewport and not the text widget itself, so the filter that
    // turns Ctrl+wheel into zoom is installed there.
    ui->txt_view->viewport()->installEventFilter(this);
    ui->txt_view->setFont(fixed_font(normal_points_));

    lbl_note = new QLabel(this);
    lbl_note->setObjectName(QStringLiteral("lbl_note"));
    lbl_encoding = new QLabel(this);
    lbl_encoding->setObjectName(QStringLiteral("lbl_encoding"));
    // The stretch of 1 gives the note the free width; the encoding stays at the right end as a
    // permanent widget.
    ui->stb_note->addWidget(lbl_note, 1);
    ui->stb_note->addPermanentWidget(lbl_encoding);

    const QString name = path.isEmpty() ? QString() : QFileInfo(path).fileName();
    setWindowTitle(name.isEmpty() ? QStringLiteral("Просмотр справки")
                                  : name + QStringLiteral(" — Просмотр справки"));
    load();

    // Room for a statement's 80 columns and its lines (a short file gets a shorter window),
    // inside the screen.
    const QFontMetrics metrics(ui->txt_view->font());
    // Two lines are added to the count of line breaks, then the sum is held between 16 and 34: 5
    // breaks give 16 lines, 20 give 22 and 100 give 34.
    const auto lines = std::clamp<qsizetype>(view.text.count(QChar('\n')) + 2, 16, 34);
    // The font has a fixed pitch, so the width of one digit stands for any column; 84 of them
    // leave four to spare beside the 80.
    resize(metrics.horizontalAdvance(QChar('0')) * 84 + 40,
           metrics.lineSpacing() * static_cast<int>(lines) + 80);
    fit_to_screen(this);
}

Viewer::~Viewer() {
    // A handler still running goes on by itself; give it a moment to hand the file over.
    for (QProcess* process : findChildren<QProcess*>()) {
        // waitForFinished can emit finished, and its slot would then put up a message from a
        // window that is being destroyed. Cutting the connections first prevents that.
        process->disconnect(this);
        // Destroying a QProcess kills a program still running in it, and the base class deletes
        // these children after this body. The wait lasts up to 3 seconds for each process.
        process->waitForFinished(3000);
    }
}

QString Viewer::shown_text() const {
    return ui->txt_view->toPlainText();
}

QString Viewer::note() const {
    return lbl_note->text();
}

// The widget's font is the only record of the current zoom: zoom_by starts from this value, and
// the reset simply replaces the font.
qreal Viewer::zoom_point_size() const {
    return ui->txt_view->font().pointSizeF();
}

// Runs once, from the constructor. It reads the file, decodes it, shows the text and gathers the
// remarks for the status bar. When the file can't be read, printing and PDF are switched off and
// the reason stands in the status bar; the action that hands the path to another program stays
// enabled.
void Viewer::load() {
    file = read_for_view(path);
    const bool readable = !file.error.has_value();
    ui->m_print->setEnabled(readable);
    ui->m_pdf->setEnabled(readable);
    if (!readable) {
        lbl_note->setText(QStringLiteral("Файл не прочитан: ") + file.error->reason);
        // The message waits for the event loop, so it does not come up inside the constructor,
        // before the caller has had a chance to show the window.
        QTimer::singleShot(0, this, &Viewer::report_open_error);
        return;
    }
    view = decode_for_view(file.bytes, file.cut);
    // Only the bytes go; the size and the cut flag in `file` are still needed for the notes below.
    file.bytes.clear(); // the text holds it now
    ui->txt_view->setPlainText(view.text);
    lbl_encoding->setText(view.encoding == ViewText::Encoding::Utf8
                              ? QStringLiteral("UTF-8")
                              : QStringLiteral("Windows-1251"));

    // Several remarks can apply to one file, so they are collected and joined with spaces; with
    // none, the label is left empty.
    QStringList notes;
    if (file.cut) {
        notes << QStringLiteral("Файл слишком велик (%1 МиБ): показаны только первые %2 МиБ.")
                     .arg(mebibytes(file.size), mebibytes(view_limit));
    }
    if (view.unprintable > 0) {
        notes << QStringLiteral("В файле есть байты, которые не являются текстом (%1): "
                                "они показаны знаком «\uFFFD».")
                     .arg(view.unprintable);
    }
    if (view.broken_lines > 0) {
        notes << QStringLiteral("Строки длиннее %1 знаков показаны по частям.").arg(view_max_line);
    }
    if (file.size == 0) {
        notes << QStringLiteral("Файл пуст.");
    }
    lbl_note->setText(notes.join(QStringLiteral(" ")));
}

void Viewer::report_open_error() {
    // load() schedules this call only when the error is set, and `file` is not assigned again
    // afterwards, so there is a value to dereference.
    show_file_error(dialogs_, this, *file.error);
}

// One step is one point. From 10.5 a step down gives 9.5; at 40 a step up changes nothing.
void Viewer::zoom_by(int steps) {
    const qreal points = std::clamp(zoom_point_size() + steps, smallest_points, largest_points);
    ui->txt_view->setFont(fixed_font(points));
}

// Takes Ctrl+wheel over the text for zoom and passes everything else on, so the plain wheel still
// scrolls.
bool Viewer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->txt_view->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // Touchpads and fine wheels send less than the 120 units of a full step, so the
            // remainder is carried over. Three turns of 50 add up to 150: one step, with 30 kept.
            // The division rounds toward zero, so turning back works alike: -150 gives one step
            // down and keeps -30.
            wheel_rest += wheel->angleDelta().y();
            const int steps = wheel_rest / QWheelEvent::DefaultDeltasPerStep;
            wheel_rest -= steps * QWheelEvent::DefaultDeltasPerStep;
            zoom_by(steps);
            // Reporting the event as handled keeps the text from scrolling while it is zoomed,
            // even when the turn was too small for a step.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Viewer::closeEvent(QCloseEvent* event) {
    // Closing the window stops a print or PDF under way, as «Отмена» would.
    if (printing) {
        for (QProgressDialog* progress : findChildren<QProgressDialog*>()) {
            progress->cancel();
        }
    }
    QMainWindow::closeEvent(event);
}

// Paper and PDF both pass through here and differ only in the device and the texts of the progress
// window. The state set before print_text is undone after it in full: menu items, cursor and flag.
PrintEnd Viewer::print_with(QPagedPaintDevice& device, const PrintTexts& texts) {
    // One job at a time: the menu waits until this one ends.
    printing = true;
    ui->m_print->setEnabled(false);
    ui->m_pdf->setEnabled(false);
    // Busy, yet the window still answers (and «Отмена» takes clicks).
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // The job takes the decoded text and the print font, not the widget's, so zooming on the
    // screen does not change the pages.
    const PrintEnd end = print_text(device, view.text, fixed_font(print_points), this, texts);
    // Qt keeps override cursors on a stack, so the one set above needs exactly one restore.
    QGuiApplication::restoreOverrideCursor();
    ui->m_print->setEnabled(true);
    ui->m_pdf->setEnabled(true);
    printing = false;
    return end;
}

PrintEnd Viewer::print_to(QPagedPaintDevice& device) {
    return print_with(device, {QStringLiteral("Печать"), QStringLiteral("Печать…")});
}

std::optional<FileError> Viewer::save_pdf(const QString& pdf_path) {
    // save_pdf_file supplies the device and calls back for the pages; the viewed file's name,
    // without its folder, goes along with the request.
    return save_pdf_file(pdf_path, QFileInfo(path).fileName(), QStringLiteral("Просмотр справки"),
                         [this](QPagedPaintDevice& device) {
                             return print_with(device, {QStringLiteral("Сохранить как PDF"),
                                                        QStringLiteral("Сохранение в PDF…")});
                         });
}

void Viewer::m_print_click() {
    const PrintEnd end =
        print_on_printer(this, QFileInfo(path).fileName(),
                         [this](QPagedPaintDevice& device) { return print_to(device); });
    // Only a failure brings up a message; any other end of the job, such as a cancelled one,
    // passes in silence.
    if (end == PrintEnd::Failed) {
        dialogs_.message(this, QStringLiteral("Не удалось напечатать файл\r\n") + path,
                         error_title(), MsgIcon::Exclamation, MsgButtons::Ok);
    }
}

void Viewer::m_pdf_click() {
    const QFileInfo info(path);
    // The suggestion keeps all but the last extension and lies in the viewed file's own folder:
    // report.01.txt is offered as report.01.pdf.
    const FileRequest request{QStringLiteral("Сохранить как PDF"),
                              info.completeBaseName() + QStringLiteral(".pdf"),
                              QStringLiteral("*.pdf"), info.absolutePath()};
    // A name without an extension gets ".pdf"; the question about that file comes from the seam.
    const std::optional<QString> target =
        ask_save_path(dialogs_, this, request, [](const QString& chosen) {
            // The name `out` becomes `out.pdf`, while `out.txt` is kept as the user typed it.
            return QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".pdf") : chosen;
        });
    if (!target) {
        return;
    }
    if (const std::optional<FileError> error = save_pdf(*target)) {
        show_file_error(dialogs_, this, *error);
    }
}

// Starts the handler without waiting for it. Each click makes its own QProcess, which deletes
// itself through one of the two slots below, or goes with the window if that closes first.
void Viewer::m_open_with_click() {
    auto* process = new QProcess(this);
    process->setProgram(handler);
    process->setArguments({path});
    // Input and output are tied to the null device, but the error stream stays on its pipe because
    // the failure message quotes from it.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError e) {
        // A program that did not start emits no finished signal, so it is reported and cleaned up
        // here. A crash emits both signals and is left to the finished slot; otherwise the user
        // would be told twice.
        if (e == QProcess::FailedToStart) {
            report_handler_failure(QStringLiteral("Программа %1 не запустилась: %2")
                                       .arg(handler, process->errorString()));
            process->deleteLater();
        }
    });
    connect(process, &QProcess::finished, this,
            [this, process](int code, QProcess::ExitStatus status) {
                // A normal exit with code 0 counts as success and shows nothing.
                if (status != QProcess::NormalExit || code != 0) {
                    // The handler's own last words say best what is missing.
                    const QStringList said = QString::fromLocal8Bit(process->readAllStandardError())
                                                 .split(QChar('\n'), Qt::SkipEmptyParts);
                    QString reason =
                        status == QProcess::NormalExit
                            ? QStringLiteral("Программа %1 завершилась с кодом %2.")
                                  .arg(handler)
                                  .arg(code)
                            : QStringLiteral("Программа %1 завершилась аварийно.").arg(handler);
                    if (!said.isEmpty()) {
                        // Empty lines were dropped in the split, so a closing line break does not
                        // hide the last message. It is trimmed and held to 300 characters to keep
                        // the dialog small.
                        reason += QStringLiteral("\r\n") + said.constLast().trimmed().left(300);
                    }
                    report_handler_failure(reason);
                }
                // The object is still emitting its own signal here, so it may only be deleted
                // later, from the event loop.
                process->deleteLater();
            });
    process->start();
}

// Both kinds of failure, a handler that did not start and one that ended badly, come to this one
// message, with the file's path above the reason.
void Viewer::report_handler_failure(const QString& reason) {
    dialogs_.message(this,
                     QStringLiteral("Не удалось открыть файл в другой программе\r\n") + path +
                         QStringLiteral("\r\n") + reason,
                     error_title(), MsgIcon::Exclamation, MsgButtons::Ok);
}

void Viewer::m_about_click() {
    dialogs_.message(this,
                     QStringList{QStringLiteral("Просмотр справки"),
                                 QStringLiteral("Программа просмотра текстовых файлов в кодировке "
                                                "Windows-1251"),
                                 QStringLiteral("из прикладного пакета 'Квадрига'.")}
                         .join(QChar('\r')),
                     QStringLiteral("О программе"), MsgIcon::Information, MsgButtons::Ok);
}
