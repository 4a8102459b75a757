# SPDX-License-Identifier: GPL-3.0-or-later
kv_add_fuzzer(fuzz_viewer_text viewer_text_fuzz.cpp viewer_engine)
