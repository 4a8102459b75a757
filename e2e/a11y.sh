#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# a11y.sh BUILD_DIR: the screen-reader check (a11y_check.py) under a private Xvfb and a private
# D-Bus session bus that carries the AT-SPI bus.
set -euo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
launcher=
for f in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$f" ] && launcher=$f && break
done
[ -n "$launcher" ] || { echo "a11y: no at-spi-bus-launcher (package at-spi2-core)"; exit 1; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "a11y: no python3-pyatspi"; exit 1; }

tmp=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

# shellcheck source=xvfb.sh
. "$here/xvfb.sh"
start_xvfb "$tmp"

# The session bus, the AT-SPI bus launched on it, then the check; all end with the session.
dbus-run-session -- bash -c '
  "$1" --launch-immediately &
  launcher=$!
  # The programs look the AT-SPI bus up as they start: wait until the launcher holds its name.
  for _ in $(seq 600); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" && break
    sleep 0.1
  done
  status=0
  /usr/bin/python3 "$2" "$3" "$4" || status=$?
  kill "$launcher" 2>/dev/null || true
  exit $status
' a11y "$launcher" "$here/a11y_check.py" "$build" "$tmp" 2> >(grep -v -e 'Failed to set fd limit' >&2)
