// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_save.h"

#include <QPointF>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

class QFont;
class QPagedPaintDevice;
class QPainter;
class QWidget;

// What the progress dialog of a long print says.
struct PrintTexts {
    QString title; // the dialog's title
    QString label; // what is being done, above the bar
};

enum class PrintEnd { Done, Cancelled, Failed };

// Where the contents of every page go, in the device's units: 2 cm margins inside the device's
// own, as Qt's own printing of a text document places them.
struct PageFrame {
    qreal left = 0;
    qreal top = 0;
    qreal width = 0;   // between the left and right margins
    qreal room = 0;    // between the top and bottom margins
    QPointF number_at; // the right end of the page number's baseline, in the bottom margin
};

// What a paged print puts on its pages, laid out one page at a time.
class PagedContent {
public:
    virtual ~PagedContent() = default;
    // Once the painter is active on the device, before the first page.
    virtual void begin(QPainter& painter, const PageFrame& frame) = 0;
    virtual bool done() const = 0;
    // Lays out the next page and, given a painter, draws it (a page outside the page ranges
    // chosen is laid out only).
    virtual void next_page(QPainter* painter) = 0;
    // How much of the content the pages so far have dealt out, of `total()`.
    virtual qint64 dealt() const = 0;
    virtual qint64 total() const = 0;
};

// Prints the content on the device's pages, one page laid out and drawn at a time, the page's
// number in `font` at its foot on the right. Only the pages of the device's page ranges are
// drawn. A job that runs longer than half a second shows a progress dialog over `parent` with
// «Отмена»; between pages the events are processed, so the window stays responsive. Cancelled:
// the drawing stops (and a QPrinter's job is aborted); Failed: the device could not be painted
// on.
PrintEnd print_pages(QPagedPaintDevice& device, PagedContent& content, const QFont& font,
                     QWidget* parent, const PrintTexts& texts);

// Prints the text in `font` on the device's pages: the lines wrapped at the width between the
// margins, as Qt's own printing of a text document lays them out, so the pages look as they
// always have. A long text is never laid out in memory as a whole.
PrintEnd print_text(QPagedPaintDevice& device, QStringView text, const QFont& font, QWidget* parent,
                    const PrintTexts& texts);

// Draws the pages of a job on a device.
using PrintJob = std::function<PrintEnd(QPagedPaintDevice& device)>;

// Writes a PDF of A4 pages into the file as the job makes them, through the safe save: the
// error when it could not be written. A cancelled PDF leaves no file (the file that was there
// stays as it was) and no error.
std::optional<FileError> save_pdf_file(const QString& path, const QString& title,
                                       const QString& creator, const PrintJob& job);

// Asks for a printer through the print dialog, titled «Печать», on A4 paper, and prints the
// job there. Cancelled when the dialog was cancelled; Failed when the printer failed.
PrintEnd print_on_printer(QWidget* parent, const QString& doc_name, const PrintJob& job);
