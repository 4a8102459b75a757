// SPDX-License-Identifier: GPL-3.0-or-later
// The statement builder: whatever the products hold, the file is its lines, each followed by
// CR LF, one Windows-1251 byte a character and no byte-order mark; every product line starts
// with the 40 characters of the name and its price reads back as the price.
#include "fuzz_check.h"
#include "numbers.h"
#include "statement.h"

#include <QLocale>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Takes the next `n` bytes of the input, or fewer at its end.
QByteArray take(const std::uint8_t*& data, std::size_t& size, std::size_t n) {
    n = std::min(n, size);
    QByteArray out(reinterpret_cast<const char*>(data), static_cast<qsizetype>(n));
    data += n;
    size -= n;
    return out;
}

product next_product(const std::uint8_t*& data, std::size_t& size) {
    product p;
    const QByteArray head = take(data, size, 7);
    if (head.size() < 7) {
        return p;
    }
    p.name.store(QString::fromUtf8(take(data, size, static_cast<unsigned char>(head[0]) % 48)));
    std::memcpy(&p.col, head.constData() + 1, 2);
    float price;
    std::memcpy(&price, head.constData() + 3, 4);
    p.price = std::isfinite(price) ? price : 0;
    p.pdate.store(QString::fromUtf8(take(data, size, 6)));
    return p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const int xmax = 1 + data[0] % ProductTable::capacity;
    const int ymax = 1 + data[1] % xmax;
    data += 2;
    size -= 2;
    ProductTable all;
    ProductTable unsold;
    for (int slot = 1; slot < xmax; ++slot) {
        all[slot] = next_product(data, size);
        if (slot < ymax) {
            unsold[slot] = all[slot];
        }
    }
    StatementInput in{all,
                      static_cast<std::int16_t>(xmax),
                      unsold,
                      static_cast<std::int16_t>(ymax),
                      FixedText<6>::stored(QString::fromUtf8(take(data, size, 6))),
                      QStringLiteral("Общая сумма = ") + display_double(12.5),
                      QDate(2005, 6, 21)};

    const QLocale c = QLocale::c();
    const QStringList lines = statement_lines(in, c);
    FUZZ_CHECK(lines.size() == 3 + 5 + (xmax - 1) + 5 + (ymax - 1) + 2);
    const QByteArray bytes = statement_bytes(in, c);
    FUZZ_CHECK(!bytes.startsWith("\xEF\xBB\xBF"));
    QByteArray expected;
    for (const QString& line : lines) {
        expected += to_cp1251(line) + "\r\n";
    }
    FUZZ_CHECK(bytes == expected);
    for (int slot = 1; slot < xmax; ++slot) {
        const QString line = lines[8 + slot - 1];
        FUZZ_CHECK(line.startsWith(all[slot].name.raw()));
        FUZZ_CHECK(line.endsWith(QString(5, QChar(' ')) + all[slot].pdate.raw()));
        const QString rest = line.mid(40);
        const qsizetype price_at = rest.indexOf(QString(15, QChar(' ')));
        FUZZ_CHECK(price_at >= 0);
        FUZZ_CHECK(parse_number(rest.left(price_at)) == all[slot].col);
        // Number parsing skips blanks, so cut the price off before the date.
        const QString price_text = rest.mid(price_at + 15);
        const double price =
            parse_number(price_text.left(price_text.indexOf(QString(5, QChar(' ')))));
        FUZZ_CHECK(std::fabs(price - all[slot].price) <= std::fabs(all[slot].price) * 6e-7);
    }
    return 0;
}
