# SPDX-License-Identifier: GPL-3.0-or-later
kv_add_fuzzer(fuzz_measurement_file measurement_file_fuzz.cpp moments_engine)
