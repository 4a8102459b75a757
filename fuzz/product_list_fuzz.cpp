// SPDX-License-Identifier: GPL-3.0-or-later
// The product list reader: whatever the file holds, it takes no more products than the free
// slots, names refused lines in rising order after the heading, takes only products the add
// would take, and the products it took are saved and read back as the same products and the
// same bytes.
#include "fuzz_check.h"
#include "product_list.h"

#include <QLocale>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const int free_slots = data[0] % (ProductTable::capacity + 1);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    const ProductListRead read = read_product_list(bytes, free_slots);
    FUZZ_CHECK(read.products.size() <= free_slots);
    if (read.not_a_list) {
        FUZZ_CHECK(read.products.isEmpty() && read.refused.isEmpty());
        return 0;
    }
    int last = 1;
    for (const RefusedLine& r : read.refused) {
        FUZZ_CHECK(r.line > last && !r.reason.isEmpty());
        last = r.line;
    }
    ProductTable table;
    std::int16_t xmax = 1;
    for (const product& p : read.products) {
        FUZZ_CHECK(refuse_add({p.name.raw(), p.col, p.price, p.pdate}).isEmpty());
        table[xmax++] = p;
    }
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Russian, QLocale::Russia)}) {
        const QByteArray saved = product_list_bytes(table, xmax, locale);
        const ProductListRead again = read_product_list(saved, ProductTable::capacity);
        FUZZ_CHECK(!again.not_a_list && again.refused.isEmpty());
        FUZZ_CHECK(again.products == read.products);
        ProductTable reread;
        for (qsizetype i = 0; i < again.products.size(); ++i) {
            reread[int(i) + 1] = again.products[i];
        }
        FUZZ_CHECK(product_list_bytes(reread, xmax, locale) == saved);
    }
    return 0;
}
