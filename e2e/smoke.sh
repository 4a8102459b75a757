#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# smoke.sh PROGRAM CAPTION SCREENSHOT WM_CLOSE [ARGUMENT...]
# Starts the real program (with the arguments, if any) under a private Xvfb, waits for its main window with exactly this
# caption, checks that it ignores SIGXFSZ, keeps a screenshot, closes the window as a window
# manager would and expects the program to end by itself with exit code 0.
set -euo pipefail
exe=$1 caption=$2 shot=$3 closer=$4
shift 4

tmp=$(mktemp -d)
xvfb=
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

. "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_xvfb "$tmp"

# The file-size signal at its default action, which ends a process: the program's own start-up
# must ignore it (a save past `ulimit -f` then fails instead of killing the program).
env --default-signal=XFSZ "$exe" "$@" >"$tmp/app.log" 2>&1 &
app=$!

pattern=$(printf '%s' "$caption" | sed 's/[][\.*^$()+?{}|]/\\&/g')
if ! win=$(wait_for_window "^${pattern}\$"); then
  echo "smoke: no visible window named '$caption'"
  cat "$tmp/app.log"
  exit 1
fi
name=$(xdotool getwindowname "$win")
if [ "$name" != "$caption" ]; then
  echo "smoke: caption is '$name', expected '$caption'"
  exit 1
fi
ignored=$(awk '/^SigIgn:/ { print $2 }' "/proc/$app/status")
if (( (16#$ignored >> 24 & 1) == 0 )); then # SIGXFSZ is signal 25
  echo "smoke: the program does not ignore SIGXFSZ (SigIgn $ignored)"
  exit 1
fi
sleep 1 # let the first paint reach the screen
mkdir -p "$(dirname "$shot")"
import -window root "$shot"

"$closer" "$win"
if ! wait_for_exit "$app"; then
  echo "smoke: the program did not end after its window was closed"
  exit 1
fi
set +e
wait "$app"
rc=$?
set -e
app=
if [ "$rc" -ne 0 ]; then
  echo "smoke: the program ended with exit code $rc"
  cat "$tmp/app.log"
  exit 1
fi
echo "smoke: '$caption' shown and closed cleanly; screenshot $shot"
