// SPDX-License-Identifier: GPL-3.0-or-later
#include "product_list.h"

#include "csv_records.h"
#include "numbers.h"
#include "table_text.h"

#include <QFileInfo>

#include <charconv>

namespace {

// What the price box is given for a price field: a spreadsheet's decimal comma becomes the
// point that the number parsing reads (a comma would end the number there).
QString price_as_typed(QString field) {
    // Only a lone comma with no point beside it is taken as decimal: "1,5" becomes "1.5", while
    // "1,234.5" and "1,2,3" stay as they are.
    if (field.count(QChar(',')) == 1 && !field.contains(QChar('.'))) {
        field.replace(QChar(','), QChar('.'));
    }
    return field;
}

// Follows the same steps as take_record, so price_field can test a text against what a later read
// will make of it.
float price_read_back(const QString& field) {
    return filter_price(price_as_typed(field)).value;
}

// The mantissa digits and exponent of `value` with `digits` significant digits, as the forms
// "1,5e-7" and "15e-8" (the exponent without a sign before it or zeros).
QStringList exponent_forms(float value, int digits, const QString& point) {
    char buf[64];
    // The precision counts the digits after the point, hence one less than `digits`. No terminator
    // is written, so the length comes from r.ptr.
    const auto r =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
    const QString text = QString::fromLatin1(buf, r.ptr - buf);
    const qsizetype e = text.indexOf(QChar('e'));
    QString mantissa = text.left(e);
    // Going through a number drops the plus sign and the leading zeros: "-07" becomes -7, "+08"
    // becomes 8.
    const int exponent = text.mid(e + 1).toInt();
    QString whole = mantissa;
    whole.remove(QChar('.'));
    mantissa.replace(QChar('.'), point);
    // Dropping the point moves it digits - 1 places, and the exponent makes up for that: 1.5 with
    // -7 becomes 15 with -8.
    return {mantissa + QChar('e') + QString::number(exponent),
            whole + QChar('e') + QString::number(exponent - (digits - 1))};
}

// An empty list counts as blank; take_record relies on this when a record has exactly four fields.
bool all_blank(const QStringList& fields) {
    for (const QString& f : fields) {
        if (!f.trimmed().isEmpty()) {
            return false;
        }
    }
    return true;
}

bool is_heading(QStringList fields) {
    // Blank fields past the fourth are dropped, so a heading that ends in extra separators still
    // matches. `fields` is a copy, and the caller's record keeps them.
    while (fields.size() > 4 && fields.back().trimmed().isEmpty()) {
        fields.removeLast();
    }
    const QStringList heading = product_list_heading();
    // Must come before the loop, which uses one index for both lists.
    if (fields.size() != heading.size()) {
        return false;
    }
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (fields[i].trimmed().compare(heading[i], Qt::CaseInsensitive) != 0) {
            return false;
        }
    }
    return true;
}

// Finds line breaks and tabs, which a quoted field can hold.
bool has_control_character(const QString& text) {
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control) {
            return true;
        }
    }
    return false;
}

// Why a box emptied a text that was not empty: its length, else its last character, else the
// range of its number.
QString emptied_reason(const QString& what, const QString& text, int limit, bool digit_last) {
    // The text must not be empty, as back() needs a character. The order of the tests matters,
    // since the last reason is what remains once the others are ruled out.
    if (text.size() > limit) {
        return what + QStringLiteral(" длиннее %1 знаков").arg(limit);
    }
    if (digit_last && !text.back().isDigit()) {
        return what + QStringLiteral(" не оканчивается цифрой");
    }
    return what + QStringLiteral(" вне допустимых пределов");
}

// The reasons of the add's refusals, field by field in the file's order.
QStringList refusal_reasons(const QStringList& f, const QList<AddRefusal>& refusals) {
    // refuse_add reports the price first; asking for each refusal in turn puts the reasons in
    // column order instead.
    QStringList out;
    if (refusals.contains(AddRefusal::name)) {
        out << (f[0].isEmpty()
                    ? QStringLiteral("нет названия")
                    : emptied_reason(QStringLiteral("название"), f[0], name_limit, false));
    }
    if (refusals.contains(AddRefusal::col)) {
        if (f[1].isEmpty()) {
            out << QStringLiteral("нет количества");
        } else if (filter_col(f[1]).text.isEmpty()) {
            out << emptied_reason(QStringLiteral("количество"), f[1], col_limit, true);
        } else {
            out << QStringLiteral("количество равно 0");
        }
    }
    if (refusals.contains(AddRefusal::price)) {
        // Converted as in take_record, so the reason speaks of the text the filter was given.
        const QString typed = price_as_typed(f[2]);
        if (typed.isEmpty()) {
            out << QStringLiteral("нет цены");
        } else if (filter_price(typed).text.isEmpty()) {
            out << emptied_reason(QStringLiteral("цена"), typed, price_limit, false);
        } else {
            out << QStringLiteral("цена равна 0 или не число");
        }
    }
    if (refusals.contains(AddRefusal::pdate)) {
        // A date of at most 6 characters is refused only when it is blank, so length is the one
        // other reason.
        out << (f[3].size() > pdate_limit
                    ? emptied_reason(QStringLiteral("плановая дата"), f[3], pdate_limit, false)
                    : QStringLiteral("нет плановой даты"));
    }
    return out;
}

// The product of one record, or why the list takes none from it.
struct RecordResult {
    std::optional<product> taken;
    QString reason; // empty for a taken product and for a line that is skipped
};

RecordResult take_record(const CsvRecord& record) {
    // Checked first, because a field with an open quote has taken in the rest of the text and the
    // field count means nothing.
    if (record.unclosed_quote) {
        return {std::nullopt, QStringLiteral("не закрыта кавычка")};
    }
    QStringList f = record.fields;
    if (all_blank(f)) {
        // No product and no reason: the caller passes over a blank line without reporting it.
        return {};
    }
    if (f.size() < 4) {
        return {std::nullopt, QStringLiteral("меньше четырёх полей")};
    }
    // Extra fields are allowed while they are blank, so a row ending in ";;" is still accepted.
    if (!all_blank(f.mid(4))) {
        return {std::nullopt, QStringLiteral("больше четырёх полей")};
    }
    f = f.first(4);
    const QStringList names = product_list_heading();
    for (int i = 0; i < 4; ++i) {
        if (has_control_character(f[i])) {
            return {
                std::nullopt,
                QStringLiteral("в поле «%1» перенос строки или управляющий знак").arg(names[i])};
        }
    }
    // The fields go through the entry boxes' filters, so a file can add only what could be typed
    // in.
    const EntryValues in = filter_entry_texts(f[0], f[1], price_as_typed(f[2]), f[3]);
    const QList<AddRefusal> refusals = refuse_add(in);
    if (!refusals.isEmpty()) {
        // Takes the fields as read, not the filtered values, since a filter leaves no trace of the
        // text it emptied.
        return {std::nullopt, refusal_reasons(f, refusals).join(QStringLiteral("; "))};
    }
    return {entry_product(in), QString()};
}

QString lines_text(int first, int last) {
    return first == last ? QStringLiteral("строка %1").arg(first)
                         : QStringLiteral("строки %1–%2").arg(first).arg(last);
}

} // namespace

QStringList product_list_heading() {
    return {QStringLiteral("Название"), QStringLiteral("Количество"), QStringLiteral("Цена"),
            QStringLiteral("Плановая дата")};
}

QString price_field(float price, const QLocale& locale) {
    // The text must fit the box and read back to exactly the same float; a price that is merely
    // close does not count.
    const auto fits = [price](const QString& t) {
        return t.size() <= price_limit && price_read_back(t) == price;
    };
    const QString plain = plain_single(price, locale);
    if (fits(plain)) {
        return plain;
    }
    // The plain form is longer than the box takes (" 1.5E-07", "-1,2E+08"): the shortest
    // form that reads back to the same price.
    std::optional<QString> best;
    // Nine significant digits tell any two floats apart, so more would gain nothing. For 1.5E-07,
    // two digits give "1,5e-7" and "15e-8", and the second wins with 5 characters against 6.
    for (int digits = 1; digits <= 9; ++digits) {
        for (const QString& t : exponent_forms(price, digits, locale.decimalPoint())) {
            // The strict comparison keeps the earlier form, the one with fewer digits, when
            // lengths are equal.
            if (fits(t) && (!best || t.size() < best->size())) {
                best = t;
            }
        }
    }
    return best.value_or(plain);
}

QStringList product_fields(const product& p, const QLocale& locale) {
    QString name = p.name.raw();
    // Only blanks at the end are removed. Those at the start belong to the name and must survive
    // writing and reading, so trim_blanks would not do here.
    while (name.endsWith(QChar(' '))) {
        name.chop(1);
    }
    if (name.isEmpty() && !p.name.raw().isEmpty()) {
        name = QStringLiteral(" "); // a name of blanks is a name, as the add takes it
    }
    return {name, QString::number(p.col), price_field(p.price, locale), p.pdate.raw()};
}

QByteArray product_list_bytes(const ProductTable& table, std::int16_t xmax, const QLocale& locale) {
    TextTable lines{product_list_heading()};
    // xmax is one past the last slot to write; with xmax 1 the result holds just the heading.
    for (int slot = 1; slot < xmax && slot <= ProductTable::capacity; ++slot) {
        lines.append(product_fields(table[slot], locale));
    }
    return csv_bytes(lines);
}

ProductListRead read_product_list(const QByteArray& bytes, int free_slots) {
    ProductListRead out;
    const QString text = decode_text_file(bytes);
    QList<CsvRecord> records;
    for (const QChar separator : {QChar(';'), QChar(','), QChar('\t')}) {
        records = csv_records(text, separator);
        if (!records.isEmpty() && records.front().line == 1 && !records.front().unclosed_quote &&
            is_heading(records.front().fields)) {
            break;
        }
        // An empty list after the loop is the sign that no separator matched.
        records.clear();
    }
    if (records.isEmpty()) {
        out.not_a_list = QStringLiteral("первая строка не «%1»: это не список товаров")
                             .arg(product_list_heading().join(QChar(';')));
        return out;
    }
    // Record 0 is the heading.
    for (qsizetype i = 1; i < records.size(); ++i) {
        const RecordResult r = take_record(records[i]);
        // Records are still examined once the slots are used up, so a bad one is reported with its
        // own reason and a good one as finding the list full.
        if (r.taken && out.products.size() < free_slots) {
            out.products.append(*r.taken);
        } else if (r.taken) {
            out.refused.append(
                {records[i].line,
                 QStringLiteral("список уже полон: %1 товаров").arg(ProductTable::capacity)});
        } else if (!r.reason.isEmpty()) {
            out.refused.append({records[i].line, r.reason});
        }
    }
    return out;
}

QString with_csv_suffix(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // A point at the very start is no suffix: ".list" becomes ".list.csv", while "list.txt" stays
    // as it is.
    return name.lastIndexOf(QChar('.')) > 0 ? path : path + QStringLiteral(".csv");
}

QString refused_lines_message(const QString& file_name, int added,
                              const QList<RefusedLine>& refused, int shown) {
    // Consecutive lines with one reason make one entry.
    struct Entry {
        int first;
        int last;
        QString reason;
    };
    QList<Entry> entries;
    for (const RefusedLine& r : refused) {
        if (!entries.isEmpty() && entries.back().last + 1 == r.line &&
            entries.back().reason == r.reason) {
            entries.back().last = r.line;
        } else {
            entries.append({r.line, r.line, r.reason});
        }
    }
    QString text = QStringLiteral("Из файла %1 в список добавлено товаров: %2.\r\n"
                                  "Не добавлены:")
                       .arg(file_name)
                       .arg(added);
    int hidden_lines = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        if (i < shown) {
            text += QStringLiteral("\r\n") + lines_text(e.first, e.last) + QStringLiteral(": ") +
                    e.reason;
        } else {
            hidden_lines += e.last - e.first + 1;
        }
    }
    if (hidden_lines > 0) {
        text += QStringLiteral("\r\n… и ещё строк: %1").arg(hidden_lines);
    }
    return text;
}
