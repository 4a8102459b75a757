#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check_desktop_entry.sh DESKTOP_FILE PROGRAM APP_ID [DESKTOP_FILE_VALIDATE [EXEC]]
# The entry passes desktop-file-validate with nothing to report (errors, warnings and hints
# all fail) and is the one the program needs: file name APP_ID.desktop, Exec the program (with
# %f where it takes a file; exactly EXEC when given), TryExec the program, Icon the APP_ID, an
# English Name and Comment with Russian translations, exactly one main category, and the
# startup notification that every program completes by showing its window (the package test
# watches it do so).
set -euo pipefail
file=$1 program=$2 app_id=$3 validate=${4:-} exec_line=${5:-}
[ -n "$validate" ] || validate=$(command -v desktop-file-validate || true)
fail() {
  echo "desktop entry $file: $*" >&2
  exit 1
}

[ -n "$validate" ] || fail "desktop-file-validate not found (Debian package desktop-file-utils)"
[ -f "$file" ] || fail "missing"
[ "$(basename "$file")" = "$app_id.desktop" ] || fail "file name is not $app_id.desktop"

out=$("$validate" "$file" 2>&1) || fail "does not validate: $out"
[ -z "$out" ] || fail "the validator reports: $out"

# The value of KEY in the [Desktop Entry] group.
value() {
  awk -v key="$1" '
    /^\[/ { group = $0; next }
    group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
  ' "$file"
}
expect() {
  local got
  got=$(value "$1")
  [ "$got" = "$2" ] || fail "$1 is '$got', expected '$2'"
}
expect Type Application
if [ -n "$exec_line" ]; then
  expect Exec "$exec_line"
else
  exec_now=$(value Exec)
  [ "$exec_now" = "$program" ] || [ "$exec_now" = "$program %f" ] ||
    fail "Exec is '$exec_now', expected '$program' or '$program %f'"
fi
# The statement viewer stays out of the menu: unsold starts it.
if [ "$program" = kvadriga-viewer ]; then
  expect NoDisplay true
fi
expect TryExec "$program"
expect Icon "$app_id"
expect Terminal false
expect StartupWMClass "$program"
expect StartupNotify true

# One main category, so the program stands once in the menus.
main=$(tr ';' '\n' <<<"$(value Categories)" |
  grep -cxE 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility' || true)
[ "$main" -eq 1 ] || fail "Categories '$(value Categories)' hold $main main categories, not one"

cyrillic() { LC_ALL=C grep -q $'[\xd0\xd1]' <<<"$1"; }
for key in Name Comment; do
  text=$(value "$key")
  [ -n "$text" ] || fail "no $key"
  ! cyrillic "$text" || fail "$key '$text' is not the English default"
  ru=$(value "${key}[ru]")
  [ -n "$ru" ] || fail "no ${key}[ru]"
  cyrillic "$ru" || fail "${key}[ru] '$ru' is not Russian"
done
echo "desktop entry $file: ok"
