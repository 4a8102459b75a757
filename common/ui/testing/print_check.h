// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Printouts in tests: the text of a PDF as pdftotext reads it, and the progress dialog of a
// print or PDF answered.

bool have_pdftotext();

// What becomes of the runs of blanks inside a line of a PDF's text: one blank each, or kept as
// pdftotext lays them out (where the columns of a statement are what is checked).
enum class InnerBlanks { Joined, Kept };

// The text lines of each page of a PDF, as pdftotext reads them with their layout kept: blank
// lines left out, each line's ends trimmed and its runs of blanks as `inner` says.
QList<QStringList> pdf_page_lines(const QString& pdf, InnerBlanks inner = InnerBlanks::Joined);

// Where `wanted` appear, in their order, among the lines (each line of `wanted` is found after
// the place of the one before), blanks left out of both; empty when one of them is missing.
// `missing` tells which.
QList<qsizetype> lines_in_order(const QStringList& lines, const QStringList& wanted,
                                QString* missing = nullptr);

// Answers the progress dialog of the next print or PDF over `window` with «Отмена» as soon as
// the job lets events through (after its first page), shown or not yet.
void cancel_next_print(QWidget* window);
