// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

#include <cstdint>
#include <optional>

// The rule of the numeric entry boxes. When the text is longer than `limit` characters or its
// last character is not a digit from `first` to `last`, the whole text is replaced by the empty
// text. The value is the kept text read by number parsing and taken to 16 bits (0 for the empty
// text); nothing when it does not fit. Only the length and the last character are tested, so
// "-5", "1.5" and "1e3" pass a limit of 4.
struct FilteredField {
    QString text;
    std::optional<std::int16_t> value;
};
FilteredField filter_field(const QString& text, int limit, QChar first = QChar('0'),
                           QChar last = QChar('9'));

// The filter as the entry boxes apply it: a text whose value does not fit 16 bits is treated
// as invalid too, so the box is emptied and the value is 0.
struct EntryValue {
    QString text;
    std::int16_t value = 0;
};
EntryValue filter_entry(const QString& text, int limit, QChar first = QChar('0'),
                        QChar last = QChar('9'));
