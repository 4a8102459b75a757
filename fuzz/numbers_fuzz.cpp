// SPDX-License-Identifier: GPL-3.0-or-later
// Number parsing never yields NaN, whatever the text; the number display of a finite float
// reads back to the same value within its 7 digits and never uses a comma.
#include "fuzz_check.h"
#include "numbers.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const double value = parse_number(text);
    FUZZ_CHECK(!std::isnan(value));
    const auto whole = to_int16(value);
    FUZZ_CHECK(!whole || std::fabs(*whole - value) <= 0.5);

    if (size >= sizeof(float)) {
        float f;
        std::memcpy(&f, data, sizeof f);
        if (std::isfinite(f)) {
            const QString shown = display_single(f);
            FUZZ_CHECK(!shown.contains(QChar(',')));
            FUZZ_CHECK(shown.startsWith(QChar(' ')) || shown.startsWith(QChar('-')));
            const double back = parse_number(shown);
            FUZZ_CHECK(std::fabs(back - f) <= std::fabs(f) * 6e-7);
            const QString plain = plain_single(f, QLocale::c());
            FUZZ_CHECK(std::fabs(parse_number(plain) - f) <= std::fabs(f) * 6e-7);
        }
    }
    if (size >= sizeof(double)) {
        double d;
        std::memcpy(&d, data, sizeof d);
        // Near the largest double, 15 digits round up past it and read back as infinity.
        if (std::isfinite(d) && std::fabs(d) < 1e308) {
            const double back = parse_number(display_double(d));
            FUZZ_CHECK(std::fabs(back - d) <= std::fabs(d) * 6e-15);
        }
    }
    return 0;
}
