# SPDX-License-Identifier: GPL-3.0-or-later
kv_add_fuzzer(fuzz_register_file register_file_fuzz.cpp procedures_engine)
