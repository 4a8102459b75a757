#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ./dev bench: start-up benchmark of the programs against a bare Qt Widgets window.
# tools/bench.sh ROOT [RUNS]
# Builds the probes in build/ (or KV_BENCH_BUILD) with the programs' libraries and the
# project's flags, then runs the baseline and every program's probe interleaved, RUNS times
# each (15 unless told, at least 10) after one discarded warm-up round, under a private Xvfb
# (display :94, or the one in KV_BENCH_DISPLAY; KV_BENCH_PLATFORM=offscreen runs without a
# display). It prints the medians of the time from process start to the first paint of the
# main window and of the peak resident memory, and the ratios program / baseline against the
# target of 1.15. The probes run the programs' start as their main() does; the programs
# themselves are not changed for this.
set -euo pipefail
root=$1
runs=${2:-15}
target=1.15
build=${KV_BENCH_BUILD:-$root/build}
jobs=${KV_JOBS:-$(nproc 2>/dev/null || echo 2)}

if ! [[ "$runs" =~ ^[0-9]+$ ]] || [ "$runs" -lt 10 ]; then
  echo "bench: at least 10 runs each (asked for '$runs')" >&2
  exit 2
fi

generator=()
command -v ninja >/dev/null && [ ! -f "$build/CMakeCache.txt" ] && generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" >/dev/null
cmake --build "$build" --parallel "$jobs" --target bench_all >/dev/null

declare -A probe
names=()
while IFS='=' read -r name path; do
  [ -n "$name" ] || continue
  probe[$name]=$path
  case "$name" in
  run | baseline | build_type) ;;
  *) names+=("$name") ;;
  esac
done <"$build/bench/probes.txt"
if [ ${#names[@]} -eq 0 ]; then
  echo "bench: none of the programs is built yet" >&2
  exit 1
fi
runner=${probe[run]}
all=(baseline "${names[@]}")

tmp=$(mktemp -d)
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT

platform=${KV_BENCH_PLATFORM:-xcb}
if [ "$platform" = xcb ] && ! command -v Xvfb >/dev/null; then
  echo "bench: Xvfb not found (Debian package xvfb); running offscreen" >&2
  platform=offscreen
fi
if [ "$platform" = xcb ]; then
  display=${KV_BENCH_DISPLAY:-:94}
  Xvfb "$display" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/ready" 2>"$tmp/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$tmp/ready" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$tmp/ready" ]; then
    echo "bench: Xvfb did not start on $display" >&2
    cat "$tmp/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=$display
  unset QT_QPA_PLATFORM
  where="Xvfb $display"
else
  export QT_QPA_PLATFORM=offscreen
  where="offscreen"
fi

# One run of one probe: appends "ms kib" to its results.
run_one() {
  local name=$1 keep=$2 line
  if ! line=$("$runner" "${probe[$name]}" 2>>"$tmp/$name.log"); then
    echo "bench: the $name probe failed:" >&2
    tail -n 20 "$tmp/$name.log" >&2
    exit 1
  fi
  [ "$keep" = keep ] && echo "$line" >>"$tmp/$name.txt"
  return 0
}

for name in "${all[@]}"; do run_one "$name" warm-up; done
count=${#all[@]}
for ((i = 0; i < runs; i++)); do
  # Interleaved, and the order turns each round so that no probe always runs first.
  for ((k = 0; k < count; k++)); do
    run_one "${all[$(((i + k) % count))]}" keep
  done
done

median() { # median of column $1 of file $2
  awk -v c="$1" '{ print $c }' "$2" | sort -g |
    awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

declare -A time_med rss_med
for name in "${all[@]}"; do
  time_med[$name]=$(median 1 "$tmp/$name.txt")
  rss_med[$name]=$(median 2 "$tmp/$name.txt")
done

build_type=${probe[build_type]:-}
echo "Start-up benchmark, $(date '+%Y-%m-%d %H:%M'), $(nproc) cores, $where, build type ${build_type:-none},"
echo "$runs interleaved runs each after one warm-up round; medians."
printf '%-12s %18s %8s %18s %8s\n' "" "first paint, ms" "ratio" "peak RSS, KiB" "ratio"
over=()
for name in "${all[@]}"; do
  if [ "$name" = baseline ]; then
    printf '%-12s %18.1f %8s %18.0f %8s\n' "$name" "${time_med[$name]}" "" "${rss_med[$name]}" ""
    continue
  fi
  tr=$(awk -v a="${time_med[$name]}" -v b="${time_med[baseline]}" 'BEGIN { printf "%.3f", a / b }')
  mr=$(awk -v a="${rss_med[$name]}" -v b="${rss_med[baseline]}" 'BEGIN { printf "%.3f", a / b }')
  printf '%-12s %18.1f %8.2f %18.0f %8.2f\n' "$name" "${time_med[$name]}" "$tr" "${rss_med[$name]}" "$mr"
  awk -v r="$tr" -v t="$target" 'BEGIN { exit !(r > t) }' && over+=("$name time $tr")
  awk -v r="$mr" -v t="$target" 'BEGIN { exit !(r > t) }' && over+=("$name memory $mr")
done
if [ ${#over[@]} -eq 0 ]; then
  echo "Every ratio is at most $target."
else
  echo "Above the target of $target: ${over[*]}"
fi
