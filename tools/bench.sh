#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ./dev bench: the programs' start-up against a bare Qt Widgets window, and what users wait on
# after it.
# tools/bench.sh ROOT [RUNS]
# Builds the probes in build/ (or KV_BENCH_BUILD) with the programs' libraries and the
# project's flags, then runs the baseline and every probe interleaved, RUNS rounds (15 unless
# told; fewer than 10 is a quick check, not figures to compare) after one discarded warm-up
# round, each round in an order of its own: shuffled with a seed that the output names and
# KV_BENCH_SEED repeats. It runs under a private Xvfb (display :94, or the one in
# KV_BENCH_DISPLAY; KV_BENCH_PLATFORM=offscreen runs without a display) and prints the medians
# of each probe's time and peak resident memory, with the ratios probe / baseline. The
# start-up probes (process start to the main window's first paint) have the target of 1.15.
# The others time: the viewer on files of 1 MiB and 16 MiB from its start; each summary from
# its command to the summary's first paint; the statement's road from unsold's save to the
# viewer's first paint; a PDF of 1 MiB from the command to the file written. The probes run
# the programs' own code as their main() does; the programs themselves are not changed for
# this.
set -euo pipefail
root=$1
runs=${2:-15}
target=1.15
build=${KV_BENCH_BUILD:-$root/build}
jobs=${KV_JOBS:-$(nproc 2>/dev/null || echo 2)}

# The probes run with the user's regional settings; the script reads, sorts and prints its
# numbers in the C locale, since bash's printf, sort -g and awk would otherwise read "55.540"
# with the locale's decimal comma (ru_RU: «недопустимое число»).
user_locale=(env -u LC_ALL)
[ -n "${LC_ALL+set}" ] && user_locale=(env "LC_ALL=$LC_ALL")
export LC_ALL=C

if ! [[ "$runs" =~ ^[0-9]+$ ]] || [ "$runs" -lt 1 ]; then
  echo "bench: the number of rounds is a positive whole number (asked for '$runs')" >&2
  exit 2
fi
seed=${KV_BENCH_SEED:-$(od -An -N2 -tu2 /dev/urandom | tr -d ' ')}
if ! [[ "$seed" =~ ^[0-9]+$ ]]; then
  echo "bench: KV_BENCH_SEED is a whole number (it is '$seed')" >&2
  exit 2
fi

generator=()
command -v ninja >/dev/null && [ ! -f "$build/CMakeCache.txt" ] && generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" >/dev/null
cmake --build "$build" --parallel "$jobs" --target bench_all >/dev/null

declare -A exe
while IFS='=' read -r name path; do
  [ -n "$name" ] && exe[$name]=$path
done <"$build/bench/probes.txt"
runner=${exe[run]}

tmp=$(mktemp -d)
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  # The viewers the road started may still be reading their statements.
  for pid in $(pgrep -f -- " $tmp/" || true); do kill "$pid" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT
mkdir "$tmp/files"

# text_file BYTES FILE: the worked statement (Windows-1251, CR LF) repeated to BYTES bytes.
text_file() {
  cp "${exe[fixture]}" "$2"
  while [ "$(stat -c %s "$2")" -lt "$1" ]; do
    cat "$2" "$2" >"$2.next"
    mv "$2.next" "$2"
  done
  truncate -s "$1" "$2"
}

# The probes: a name, what the table calls it, and the command. Start-up probes come first.
names=() startups=()
declare -A label command
add() { # NAME LABEL START-UP? EXECUTABLE-KEY [ARGUMENT...]
  local name=$1 text=$2 startup=$3 key=$4
  shift 4
  [ -n "${exe[$key]:-}" ] || return 0
  names+=("$name")
  [ "$startup" = start-up ] && startups+=("$name")
  label[$name]=$text
  command[$name]=$(printf '%q ' "${exe[$key]}" "$@")
}
add baseline "baseline" base baseline
add procedures "procedures" start-up procedures
add unsold "unsold" start-up unsold
add moments "moments" start-up moments
add viewer "viewer" start-up viewer "${exe[fixture]}"
if [ -n "${exe[viewer]:-}" ]; then
  text_file $((1024 * 1024)) "$tmp/1mib.txt"
  text_file $((16 * 1024 * 1024)) "$tmp/16mib.txt"
fi
add viewer_1mib "viewer, 1 MiB" other viewer "$tmp/1mib.txt"
add viewer_16mib "viewer, 16 MiB" other viewer "$tmp/16mib.txt"
add procedures_summary "codes summary" other procedures_summary "$tmp/files"
add moments_summary "moments summary" other moments_summary "$tmp/files"
add road "statement road" other road "${exe[viewer]:-}" "$tmp/files"
add pdf_1mib "PDF, 1 MiB" other pdf "$tmp/1mib.txt" "$tmp/files"
if [ ${#startups[@]} -eq 0 ]; then
  echo "bench: none of the programs is built yet" >&2
  exit 1
fi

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

# One run of one probe, with the user's regional settings: appends "ms kib" to its results.
run_one() {
  local name=$1 keep=$2 line
  eval "set -- ${command[$name]}"
  if ! line=$("${user_locale[@]}" "$runner" "$@" 2>>"$tmp/$name.log"); then
    echo "bench: the $name probe failed:" >&2
    tail -n 20 "$tmp/$name.log" >&2
    exit 1
  fi
  [ "$keep" = keep ] && echo "$line" >>"$tmp/$name.txt"
  return 0
}

# Every round in an order of its own, so that no probe always follows the same neighbour
# (a heavy probe just before moves the next one's figures). Fisher-Yates on bash's RANDOM,
# seeded once, so the same seed gives the same orders.
RANDOM=$seed
order=()
shuffle() {
  local i j swap
  order=("${names[@]}")
  for ((i = ${#order[@]} - 1; i > 0; i--)); do
    j=$((RANDOM % (i + 1)))
    swap=${order[i]}
    order[i]=${order[j]}
    order[j]=$swap
  done
}

shuffle
for name in "${order[@]}"; do run_one "$name" warm-up; done
for ((i = 0; i < runs; i++)); do
  shuffle
  for name in "${order[@]}"; do run_one "$name" keep; done
done

median() { # median of column $1 of file $2
  awk -v c="$1" '{ print $c }' "$2" | sort -g |
    awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

declare -A time_med rss_med
for name in "${names[@]}"; do
  time_med[$name]=$(median 1 "$tmp/$name.txt")
  rss_med[$name]=$(median 2 "$tmp/$name.txt")
done

build_type=${exe[build_type]:-}
echo "Benchmark, $(date '+%Y-%m-%d %H:%M'), $(nproc) cores, $where, build type ${build_type:-none},"
rounds=rounds; [ "$runs" -eq 1 ] && rounds=round
echo "$runs interleaved $rounds after one warm-up round, each round in its own order"
echo "(shuffled with seed $seed; KV_BENCH_SEED=$seed repeats the orders); medians."
[ "$runs" -lt 10 ] && echo "Fewer than 10 rounds: a quick check, not figures to compare."
row() { # NAME
  local name=$1 tr mr
  if [ "$name" = baseline ]; then
    printf '%-18s %12.1f %7s %15.0f %7s\n' "${label[$name]}" "${time_med[$name]}" "" "${rss_med[$name]}" ""
    return
  fi
  tr=$(awk -v a="${time_med[$name]}" -v b="${time_med[baseline]}" 'BEGIN { printf "%.3f", a / b }')
  mr=$(awk -v a="${rss_med[$name]}" -v b="${rss_med[baseline]}" 'BEGIN { printf "%.3f", a / b }')
  printf '%-18s %12.1f %7.2f %15.0f %7.2f\n' "${label[$name]}" "${time_med[$name]}" "$tr" "${rss_med[$name]}" "$mr"
  if [[ " ${startups[*]} " == *" $name "* ]]; then
    awk -v r="$tr" -v t="$target" 'BEGIN { exit !(r > t) }' && over+=("$name time $tr")
    awk -v r="$mr" -v t="$target" 'BEGIN { exit !(r > t) }' && over+=("$name memory $mr")
  fi
  return 0
}
over=()
printf '%-18s %12s %7s %15s %7s\n' "" "time, ms" "ratio" "peak RSS, KiB" "ratio"
echo "Start-up: from the process start to the main window's first paint"
for name in baseline "${startups[@]}"; do row "$name"; done
others=()
for name in "${names[@]}"; do
  [ "$name" = baseline ] || [[ " ${startups[*]} " == *" $name "* ]] || others+=("$name")
done
if [ ${#others[@]} -gt 0 ]; then
  echo "What users wait on: the viewer from its start; a summary from its command to its first"
  echo "paint; the road from unsold's save to the viewer's first paint; a PDF from its command"
  echo "to the file written (the ratios are against the baseline's start-up)"
  for name in "${others[@]}"; do row "$name"; done
fi
if [ ${#over[@]} -eq 0 ]; then
  echo "Every start-up ratio is at most $target."
else
  echo "Start-up above the target of $target: ${over[*]}"
fi
