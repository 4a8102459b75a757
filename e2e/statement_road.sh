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
  exit 1
}

. "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_xvfb "$tmp"

find_window() { # NAME-REGEX: the first visible window with that name, waiting up to 30 s
  timeout 30 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true
}

"$unsold" >"$tmp/app.log" 2>&1 &
app=$!
main=$(find_window '^Справка о нереализованной продукции$')
[ -n "$main" ] || fail "unsold's window did not appear"
sleep 0.5

# The save button's centre, from the form: fr4 at (60, 5160) twips, btn_save at (5760, 3780)
# in it, 2295 x 315; the form's client area is 8220 x 9375 below the menu bar. Taken as
# fractions of the window, so the click lands at any scale.
eval "$(xdotool getwindowgeometry --shell "$main")"
form_h=$((WIDTH * 9375 / 8220))
menu_h=$((HEIGHT - form_h))
x=$((WIDTH * (60 + 5760 + 2295 / 2) / 8220))
y=$((menu_h + form_h * (5160 + 3780 + 315 / 2) / 9375))
xdotool mousemove --window "$main" "$x" "$y" click 1

dialog=$(timeout 30 bash -c "until w=\$(xdotool search --onlyvisible --name . 2>/dev/null | grep -vx '$main' | head -n 1); [ -n \"\$w\" ]; do sleep 0.2; done; echo \$w" || true)
[ -n "$dialog" ] || fail "no save dialog after the click at $x,$y"
sleep 0.5
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$tmp/statement"
xdotool key Return

viewer=$(find_window '^statement\.txt — Просмотр справки$')
[ -n "$viewer" ] || fail "no viewer window named 'statement.txt — Просмотр справки'"
[ -f "$tmp/statement.txt" ] || fail "unsold wrote no $tmp/statement.txt"
title="Справка о нереализованной продукции.           Дата создания: $(date +%d.%m.%Y)"
first=$(head -n 1 "$tmp/statement.txt" | iconv -f WINDOWS-1251 -t UTF-8 | tr -d '\r')
[ "$first" = "$title" ] || fail "the file's first line is '$first'"

sleep 0.5
xdotool windowfocus --sync "$viewer" 2>/dev/null || true
sleep 0.3
xdotool key --clearmodifiers ctrl+a ctrl+c
sleep 0.3
text=$("$read_clipboard") || fail "nothing copied from the viewer"
shown=$(head -n 1 <<<"$text")
[ "$shown" = "$title" ] || fail "the viewer's first line is '$shown', expected '$title'"

"$closer" "$viewer"
"$closer" "$main"
for _ in $(seq 100); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "unsold did not end after its window was closed"
app=
echo "statement road: unsold wrote the statement, the viewer showed '$shown'"
