// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/paged_print.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class ChartView;
class QPagedPaintDevice;
class QPainter;
class QRectF;
class QTableWidget;
class QWidget;

// A table of a printout: a heading row that opens every page the table runs on to, and rows of
// cell texts, each cell wrapped at its column's width; a row is never cut between pages.
struct PrintTable {
    QStringList header;
    QList<QStringList> rows;
    // Each column's alignment; a column beyond the list is aligned right, as numbers are, and
    // the first column left when the list is empty.
    QList<Qt::Alignment> align;
    int bold_last = 0; // the last rows drawn bold: the sums and totals
};

// A picture of a printout: as wide as the text (smaller where the page is too short for it)
// with this height to width, drawn at the device's resolution into the rectangle it is given.
struct PrintPicture {
    qreal aspect = 0.5;
    std::function<void(QPainter&, const QRectF&)> draw;
};

// A document to print: its title and date on the first line, then headings, paragraphs,
// tables and pictures in order, laid out on A4 pages so that no table row or picture is cut
// and a heading never ends a page.
class PrintDocument {
public:
    enum class Kind { Heading, Paragraph, Table, Picture };
    struct Block {
        Kind kind = Kind::Paragraph;
        QString text; // a heading or a paragraph; LF starts a new line
        PrintTable table;
        PrintPicture picture;
        bool caption = false; // a paragraph that goes with the block after it
    };

    PrintDocument(const QString& title, const QString& date);

    void add_heading(const QString& text);
    void add_paragraph(const QString& text);
    // A paragraph that introduces the table or picture after it, never left at a page's foot
    // without it.
    void add_caption(const QString& text);
    void add_table(const PrintTable& table);
    void add_picture(const PrintPicture& picture);

    const QString& title() const { return title_; }
    const QString& date() const { return date_; }
    const QList<Block>& blocks() const { return blocks_; }

private:
    QString title_;
    QString date_;
    QList<Block> blocks_;
};

// The table as its window shows it: the column headings, the row headings (where shown) as a
// first column headed `corner`, the cells' texts and alignment, and the bold rows at its end.
PrintTable print_table_of(const QTableWidget& table, const QString& corner = {});
// The chart drawn by its own paint code, as wide as the text, `aspect` of that high.
PrintPicture print_picture_of(ChartView& chart, qreal aspect = 0.45);

// Prints the document on the device's pages as print_pages does: the same page frame, page
// numbers, progress and «Отмена»; the text in Liberation Sans.
PrintEnd print_document(QPagedPaintDevice& device, const PrintDocument& document, QWidget* parent,
                        const PrintTexts& texts);
