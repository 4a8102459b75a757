// SPDX-License-Identifier: GPL-3.0-or-later
// kvadriga-viewer, the statement viewer that unsold starts: where its parts live.
//
// Engine, engine/ (library viewer_engine: plain C++ over Qt Core, no widgets, tested by
// viewer_engine_tests; the fuzz target reads through it):
//   view_file.*            what is read of a file, and why not
//   view_text.*            the bytes decoded (Windows-1251, or UTF-8 after its mark)
// Windows, this folder (library viewer_windows; the form in its .ui file):
//   viewer_window.*        Viewer, the window (this file); main.cpp starts it
// The text broken into lines of print is common/print_lines.*, the pages of print and PDF
// common/ui/paged_print.*; the window set-up is in common/ui.
//
// Glossary, the names its form carries:
//   Viewer                 the window
//   m_print, m_pdf         print; save as PDF
//   m_open_with            hand the file to the desktop's own program
//   m_zoom_in, m_zoom_out, m_zoom_reset  the text's size
//   m_close, m_about       close; the About message
#pragma once

#include "ui/application.h"
#include "ui/paged_print.h"
#include "view_file.h"
#include "view_text.h"

#include <QMainWindow>
#include <QString>

#include <memory>

class Dialogs;
class QLabel;
class QPagedPaintDevice;
class QProcess;

namespace Ui {
class Viewer;
}

// What kvadriga-viewer tells about itself on its command line.
ProgramInfo viewer_program();
// The viewer's window on `file`, the file its command line names, shown: active with the focus
// on the text, or, when the environment variable viewer_no_focus_variable is "1" (unsold sets
// it), without taking the focus; the variable is then removed, so that what the viewer starts
// does not inherit it. With no file named, null after the message that says one file must be
// named.
std::unique_ptr<QWidget> start_viewer_window(Dialogs& dialogs, const QString& file);

// The statement viewer's window: one text file shown read-only in a fixed-pitch font, with
// print, PDF export, the desktop's own handler and zoom.
class Viewer : public QMainWindow {
    Q_OBJECT

public:
    // `handler` is the program that hands the file to the desktop's own application.
    Viewer(Dialogs& dialogs, const QString& path,
           const QString& handler = QStringLiteral("xdg-open"), QWidget* parent = nullptr);
    ~Viewer() override;

    QString shown_text() const;
    QString note() const; // what the status bar says about the file
    qreal zoom_point_size() const;

    // The text on the device's pages in the print font, page by page with the progress of a
    // long job and its «Отмена»; paper and PDF get the same pages.
    PrintEnd print_to(QPagedPaintDevice& device);
    // Writes the PDF into the file as its pages are made; the error when it could not be
    // written. A cancelled PDF leaves no file and no error.
    std::optional<FileError> save_pdf(const QString& pdf_path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void report_open_error();
    void zoom_by(int steps);
    void report_handler_failure(const QString& reason);
    PrintEnd print_with(QPagedPaintDevice& device, const PrintTexts& texts);

    void m_print_click();
    void m_pdf_click();
    void m_open_with_click();
    void m_about_click();

    std::unique_ptr<Ui::Viewer> ui;
    Dialogs& dialogs_;
    QString path;
    QString handler;
    ViewFile file;
    ViewText view;
    QLabel* lbl_note = nullptr;
    QLabel* lbl_encoding = nullptr;
    int wheel_rest = 0;       // wheel turns below one step, kept for the next event
    qreal normal_points_ = 0; // «Обычный размер»: the text's size as the window opens
    bool printing = false;
};
