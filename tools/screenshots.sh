#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# screenshots.sh ROOT BUILD
# Renders the README's pictures into ROOT/docs/screenshots: starts a private Xvfb at 96 dpi
# and runs every program's screenshot tool (BUILD/<program>/<program>_screenshots) on it.
# A program that brings such a tool is picked up by its name; nothing here lists the pictures.
# KV_SHOT_PALETTE=dark takes the windows under a dark colour scheme instead of the style's
# light one, into BUILD/screenshots-dark; KV_SHOT_FONT="DejaVu Sans,12" takes them under that
# font as a desktop theme sets it (for the application and every kind of control), into
# BUILD/screenshots-font (with both, BUILD/screenshots-dark-font). The README's pictures stay as
# they are; KV_SHOT_OUT names another folder.
set -euo pipefail
root=$1 build=$2
case "${KV_SHOT_PALETTE:-light}" in
light) out="$root/docs/screenshots" ;;
dark) out="$build/screenshots-dark" ;;
*) echo "screenshots: KV_SHOT_PALETTE is light or dark, not ${KV_SHOT_PALETTE}"; exit 2 ;;
esac
if [ -n "${KV_SHOT_FONT:-}" ]; then
  case "$out" in
  "$root/docs/screenshots") out="$build/screenshots-font" ;;
  *) out="$out-font" ;;
  esac
  export KV_SHOT_FONT
fi
out="${KV_SHOT_OUT:-$out}"
export KV_SHOT_PALETTE
mkdir -p "$out"

tmp=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

# shellcheck source=../e2e/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/xvfb.sh"
start_xvfb "$tmp" -dpi 96
unset QT_SCALE_FACTOR QT_FONT_DPI
export QT_ENABLE_HIGHDPI_SCALING=0 XDG_RUNTIME_DIR="$tmp"

status=0
found=0
for tool in "$build"/*/*_screenshots; do
  [ -x "$tool" ] || continue
  found=1
  echo "screenshots: $(basename "$tool")"
  "$tool" "$out" || status=1
done
[ "$found" -eq 1 ] || { echo "screenshots: no screenshot tool built in $build"; exit 1; }
exit "$status"
