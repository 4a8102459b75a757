// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "delays.h"
#include "fixed_text.h"
#include "product.h"
#include "table_text.h"
#include "ui/print_document.h"

#include <QLocale>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class Dialogs;

namespace Ui {
class Delays;
}

// «Просрочка реализации»: every product of the unrealized list with its value, its delay in
// months at the control date and its age group; the groups' values and shares of the total;
// a bar chart of the groups. The bounds of the groups can be changed. It shows the list it was
// last given; the main window gives it the list after every forming pass and clear all.
class DelaysWindow : public QWidget {
    Q_OBJECT

public:
    // Prices and shares are written with `locale`'s decimal separator; the CSV save dialog and
    // its messages go through `dialogs`.
    DelaysWindow(Dialogs& dialogs, const QLocale& locale, QWidget* parent = nullptr);
    ~DelaysWindow() override;

    // Slots 1 to ymax - 1 of the unrealized table, formed at `pass_date`; nothing before the
    // first forming pass.
    void show_unrez(const ProductTable& tbl_unrez, std::int16_t ymax,
                    const std::optional<FixedText<6>>& pass_date);

    AgeBounds bounds() const;
    const DelayReport& report() const { return report_; }

    // The whole window as «Копировать» and «Сохранить как CSV…» give it.
    TextTable summary_table() const;
    // What «Печать…» and «Сохранить как PDF…» put on the pages: the groups, the chart and every
    // line.
    PrintDocument printout();

private:
    void refresh();
    void show_groups();
    void show_lines();
    void bound_change();
    void btn_copy_click();
    void btn_save_csv_click();
    void btn_print_click();
    void btn_save_pdf_click();

    std::unique_ptr<Ui::Delays> ui;
    Dialogs& dialogs_;
    QLocale locale_;
    ProductTable table_;
    std::int16_t ymax_ = 1;
    std::optional<FixedText<6>> pass_date_;
    DelayReport report_;
};
