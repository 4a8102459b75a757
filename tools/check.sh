#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ./dev check: every tracked C++ file formatted by the repo's .clang-format, the whole test suite
# built with AddressSanitizer and UndefinedBehaviorSanitizer (any finding ends the test), then the
# end-to-end suite (label e2e) on the normal build.
set -euo pipefail
root=$1
jobs=${KV_JOBS:-$(nproc 2>/dev/null || echo 2)}

# The formatting first: it takes seconds, the builds take minutes. A file it names is mended
# with `clang-format -i FILE`.
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git -C "$root" ls-files -- '*.cpp' '*.h')
  if ! (cd "$root" && clang-format --dry-run --Werror "${sources[@]}"); then
    echo "check: these files are not formatted by .clang-format; run clang-format -i on them"
    exit 1
  fi
else
  echo "check: not a git checkout; the formatting of the tracked files is not checked"
fi

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

asan="$root/build-asan"
[ -f "$asan/CMakeCache.txt" ] && generator=()
cmake -S "$root" -B "$asan" "${generator[@]}" -DKV_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$asan" --parallel "$jobs"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd "$asan" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs" -LE e2e)
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

# The end-to-end suite runs the programs as users get them.
build="$root/build"
generator=()
command -v ninja >/dev/null && [ ! -f "$build/CMakeCache.txt" ] && generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" >/dev/null
cmake --build "$build" --parallel "$jobs"

# The unit and window tests once more under Russian regional settings, where the C library's
# number functions want a decimal comma. The locale is built into the build tree, so the
# system's own locales stay as they are.
locales="$build/locale"
mkdir -p "$locales"
localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" >/dev/null 2>&1 || true
if [ -f "$locales/ru_RU.UTF-8/LC_NUMERIC" ]; then
  while IFS= read -r exe; do
    echo "russian settings: $(basename "$exe")"
    LOCPATH="$locales" LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 QT_QPA_PLATFORM=offscreen \
      "$exe" --gtest_brief=1
  done < <(find "$build" -path "$build/build-*" -prune -o -type f -name '*_tests' -perm -u+x -print | sort)
  # The benchmark reads and prints its figures with decimal points under these settings too.
  echo "russian settings: ./dev bench, one quick round"
  LOCPATH="$locales" LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 KV_BENCH_PLATFORM=offscreen \
    KV_BENCH_BUILD="$build" "$root/tools/bench.sh" "$root" 1 >"$build/bench-ru.txt" 2>&1 ||
    { cat "$build/bench-ru.txt"; exit 1; }
  if ! grep -Eq '^procedures +[0-9]+\.[0-9] +[0-9]+\.[0-9]{2} ' "$build/bench-ru.txt" ||
    grep -Eq '[0-9],[0-9]' "$build/bench-ru.txt"; then
    cat "$build/bench-ru.txt"
    echo "check: the benchmark's figures are not written with decimal points"
    exit 1
  fi
else
  echo "check: no ru_RU locale sources (package locales); the Russian pass is skipped"
fi

(cd "$build" && ctest --output-on-failure --parallel "$jobs" -L e2e)
