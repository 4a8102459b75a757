// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

class QFont;
class QPagedPaintDevice;
class QWidget;

// What the progress dialog of a long print says.
struct PrintTexts {
    QString title; // the dialog's title
    QString label; // what is being done, above the bar
};

enum class PrintEnd { Done, Cancelled, Failed };

// Prints the text in `font` on the device's pages, one page laid out and drawn at a time: 2 cm
// margins inside the device's own (2 mm where it has none), the lines wrapped at the width
// between them, the page's number at its foot on the right, as Qt's own printing of a text
// document places them, so the pages look as they always have. Only the pages of the device's
// page ranges are drawn. A job that runs longer than half a second shows a progress dialog
// over `parent` with «Отмена»; between pages the events are processed, so the window stays
// responsive. Cancelled: the drawing stops (and a QPrinter's job is aborted); Failed: the
// device could not be painted on.
PrintEnd print_text(QPagedPaintDevice& device, QStringView text, const QFont& font, QWidget* parent,
                    const PrintTexts& texts);
