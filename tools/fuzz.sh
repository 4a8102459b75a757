#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ./dev fuzz [seconds]: builds the libFuzzer targets with clang (with ASan and UBSan) and runs
# each for the given time on a copy of its seed corpus; prints the executions of each.
set -euo pipefail
root=$1
seconds=${2:-30}
jobs=${KV_JOBS:-$(nproc 2>/dev/null || echo 2)}
tree="$root/build-fuzz"
generator=()
command -v ninja >/dev/null && [ ! -f "$tree/CMakeCache.txt" ] && generator=(-G Ninja)
CC=clang CXX=clang++ cmake -S "$root" -B "$tree" "${generator[@]}" -DKV_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$tree" --parallel "$jobs" --target fuzz_all

status=0
for exe in "$tree"/fuzz/fuzz_*; do
  [ -f "$exe" ] && [ -x "$exe" ] || continue
  name=$(basename "$exe")
  target=${name#fuzz_}
  corpus="$tree/corpus-run/$target"
  mkdir -p "$corpus"
  [ -d "$root/fuzz/corpus/$target" ] && cp -n "$root/fuzz/corpus/$target"/* "$corpus"/ 2>/dev/null || true
  log="$tree/$name.log"
  if "$exe" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$tree/$name-" \
    "$corpus" >"$log" 2>&1; then
    result=ok
  else
    result=FAILED
    status=1
  fi
  runs=$(grep -E "^stat::number_of_executed_units" "$log" | awk "{print \$2}" || true)
  echo "$name: $result, ${runs:-?} executions in $seconds s (log $log)"
done
exit $status
