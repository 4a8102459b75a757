#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# statement_road.sh UNSOLD READ_CLIPBOARD WM_CLOSE
# The statement's whole road with the real programs under a private Xvfb: unsold's
# «Сохранить в файл (*txt)» is clicked, the save dialog is given a path, unsold writes the
# statement in Windows-1251 and starts the real kvadriga-viewer found beside it; the viewer's
# window shows the file's name in its caption, and its text (copied with Ctrl+A, Ctrl+C) starts
# with the statement's Russian title line.
set -euo pipefail
unsold=$1 read_clipboard=$2 closer=$3

tmp=$(mktemp -d)
xvfb=
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  # The viewer is a separate process that outlives unsold: end the one started on our file.
  for pid in $(pgrep -f -- "kvadriga-viewer $tmp/" || true); do kill "$pid" 2>/dev/null || true; done
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "statement road: $*"
  [ -f "$tmp/app.log" ] && cat "$tmp/app.log"
  [ -s "$tmp/xvfb.log" ] && cat "$tmp/xvfb.log"
  exit 1
}

. "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_xvfb "$tmp"

"$unsold" >"$tmp/app.log" 2>&1 &
app=$!
main=$(wait_for_window '^Справка о нереализованной продукции$') || fail "unsold's window did not appear"

# The save button's centre, from the form: fr4 at (60, 5160) twips, btn_save at (5760, 3780)
# in it, 2295 x 315; the form's client area is 8220 x 9375 below the menu bar. Taken as
# fractions of the window, so the click lands at any scale. The click waits in the X queue
# behind the window's mapping, so it reaches the laid-out form however late unsold reads it.
eval "$(xdotool getwindowgeometry --shell "$main")"
form_h=$((WIDTH * 9375 / 8220))
menu_h=$((HEIGHT - form_h))
x=$((WIDTH * (60 + 5760 + 2295 / 2) / 8220))
y=$((menu_h + form_h * (5160 + 3780 + 315 / 2) / 9375))
xdotool mousemove --window "$main" "$x" "$y" click 1

dialog=$(wait_for_window . 90 "$main") || fail "no save dialog after the click at $x,$y"

# copy_of WINDOW: focuses the window, selects all of its focused box's text, copies it and
# sets copied to what the clipboard then holds.
copied=
copy_of() {
  timeout 10 xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key --clearmodifiers ctrl+a ctrl+c
  copied=$("$read_clipboard" 2>/dev/null) || copied=
}

# The path is typed into the dialog's name box until the box holds all of it (keys sent before
# the dialog took the focus are lost), then Return saves.
path_typed() {
  timeout 10 xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$tmp/statement"
  copy_of "$dialog"
  [ "$copied" = "$tmp/statement" ]
}
wait_until 90 path_typed || fail "the save dialog's name box holds '$copied', not '$tmp/statement'"
xdotool key Return

viewer=$(wait_for_window '^statement\.txt — Просмотр справки$') ||
  fail "no viewer window named 'statement.txt — Просмотр справки'"
[ -f "$tmp/statement.txt" ] || fail "unsold wrote no $tmp/statement.txt"
title="Справка о нереализованной продукции.           Дата создания: $(date +%d.%m.%Y)"
first=$(head -n 1 "$tmp/statement.txt" | iconv -f WINDOWS-1251 -t UTF-8 | tr -d '\r')
[ "$first" = "$title" ] || fail "the file's first line is '$first'"

# The viewer's text, copied until the clipboard holds it rather than the path copied before.
shown=
viewer_copied() {
  copy_of "$viewer"
  shown=$(head -n 1 <<<"$copied")
  [ "$shown" = "$title" ]
}
wait_until 90 viewer_copied || fail "the viewer's first line is '$shown', expected '$title'"

"$closer" "$viewer"
"$closer" "$main"
wait_for_exit "$app" || fail "unsold did not end after its window was closed"
app=
echo "statement road: unsold wrote the statement, the viewer showed '$shown'"
