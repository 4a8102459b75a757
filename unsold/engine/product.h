// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fixed_text.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// One product line of the statement.
struct product {
    FixedText<40> name = FixedText<40>::stored(QString());
    std::int16_t col = 0; // quantity
    float price = 0;      // price of one unit
    // Planned sale date: the month in the first 2 characters, the year in the last 4 ("032004").
    FixedText<6> pdate = FixedText<6>::stored(QString());

    friend bool operator==(const product&, const product&) = default;
};

// A table of 50 products addressed by slot number 1 to 50. Every slot starts blank: name and
// date all blanks, quantity and price 0.
class ProductTable {
public:
    static constexpr int capacity = 50;

    product& operator[](int slot) { return rows_.at(static_cast<std::size_t>(slot - 1)); }
    const product& operator[](int slot) const {
        return rows_.at(static_cast<std::size_t>(slot - 1));
    }

    // Blanks slots 1 to last.
    void blank(int last) {
        for (int slot = 1; slot <= last; ++slot) {
            (*this)[slot] = product{};
        }
    }

    friend bool operator==(const ProductTable&, const ProductTable&) = default;

private:
    std::array<product, capacity> rows_{};
};

// The text without the blanks at both ends; tabs and other white space stay.
QString trim_blanks(const QString& text);

// The four texts of a product's row in the lists of all products: the name without blanks at
// both ends, the quantity and the price in the number display, all six date characters.
QStringList add_row(const product& p);
// The row in the unrealized lists: as add_row, but the date without blanks at both ends.
QStringList unrez_row(const product& p);

// The entry boxes' filters. Each gives the text the box keeps and the value taken from it.
struct NameEntry {
    QString text;
    QString value;
};
struct ColEntry {
    QString text;
    std::int16_t value = 0;
};
struct PriceEntry {
    QString text;
    float value = 0;
};
struct PdateEntry {
    QString text;
    FixedText<6> value = FixedText<6>::stored(QString());
};

// The entry boxes' limits, in characters.
constexpr int name_limit = 40;
constexpr int col_limit = 5;
constexpr int price_limit = 6;
constexpr int pdate_limit = 6;

// Name: a text longer than 40 characters is emptied.
NameEntry filter_name(const QString& text);
// Quantity: the digit-only filter with a limit of 5; a number beyond 16 bits empties the box.
ColEntry filter_col(const QString& text);
// Price: a text longer than 6 characters is emptied; the value is the text read as a number,
// rounded to the nearest 32-bit float. A number beyond the range of a 32-bit float ("9e99")
// empties the box too.
PriceEntry filter_price(const QString& text);
// Date: a text longer than 6 characters is emptied; the value is the text in 6 characters.
PdateEntry filter_pdate(const QString& text);

// The values of the four entry boxes as their filters left them.
struct EntryValues {
    QString in_name;
    std::int16_t in_col = 0;
    float in_price = 0;
    FixedText<6> in_pdate = FixedText<6>::stored(QString());
};

// The four boxes' texts through their filters, as when each text is pasted into its box.
EntryValues filter_entry_texts(const QString& name, const QString& col, const QString& price,
                               const QString& pdate);

// Why the add takes no product from these values, in the order it tests them: no price (0),
// no date (all blanks), no name, no quantity (0). Empty when the add takes it.
enum class AddRefusal { price, pdate, name, col };
QList<AddRefusal> refuse_add(const EntryValues& in);

// The product the add stores from accepted values.
product entry_product(const EntryValues& in);
