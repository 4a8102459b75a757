# SPDX-License-Identifier: GPL-3.0-or-later
kv_add_fuzzer(fuzz_statement statement_fuzz.cpp unsold_engine)
kv_add_fuzzer(fuzz_product_list product_list_fuzz.cpp unsold_engine)
