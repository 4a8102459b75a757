#!/usr/bin/env bash
# check_desktop_entry.sh DESKTOP_FILE PROGRAM APP_ID [DESKTOP_FILE_VALIDATE]
# The entry passes desktop-file-validate (errors and warnings fail, hints do not) and is the
# one the program needs: file name APP_ID.desktop, Exec and TryExec the program, Icon the
# APP_ID, a Russian Name and Comment, the team's categories.
set -euo pipefail
file=$1 program=$2 app_id=$3 validate=${4:-}
[ -n "$validate" ] || validate=$(command -v desktop-file-validate || true)
fail() {
  echo "desktop entry $file: $*" >&2
  exit 1
}

[ -n "$validate" ] || fail "desktop-file-validate not found (Debian package desktop-file-utils)"
[ -f "$file" ] || fail "missing"
[ "$(basename "$file")" = "$app_id.desktop" ] || fail "file name is not $app_id.desktop"

out=$("$validate" "$file" 2>&1) || fail "does not validate: $out"
if grep -E ': (error|warning):' <<<"$out" >&2; then
  fail "the validator reports the lines above"
fi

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
# The statement viewer opens the file it is given and stays out of the menu: unsold starts it.
if [ "$program" = kvadriga-viewer ]; then
  expect Exec "$program %f"
  expect NoDisplay true
else
  expect Exec "$program"
fi
expect TryExec "$program"
expect Icon "$app_id"
expect Terminal false
expect Categories "Qt;Education;Office;"
expect StartupWMClass "$program"
for key in Name Comment; do
  text=$(value "$key")
  [ -n "$text" ] || fail "no $key"
  # Russian: the text holds Cyrillic letters (UTF-8 lead bytes 0xD0 or 0xD1).
  LC_ALL=C grep -q $'[\xd0\xd1]' <<<"$text" || fail "$key '$text' is not Russian"
done
echo "desktop entry $file: ok"
