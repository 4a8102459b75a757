#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# screenshots.sh ROOT BUILD
# Renders the README's pictures into ROOT/docs/screenshots: starts a private Xvfb at 96 dpi
# and runs every program's screenshot tool (BUILD/<program>/<program>_screenshots) on it.
# A program that brings such a tool is picked up by its name; nothing here lists the pictures.
# KV_SHOT_PALETTE=dark takes the windows under a dark colour scheme instead of the style's
# light one, into BUILD/screenshots-dark; KV_SHOT_FONT="DejaVu Sans,12" takes them under that
# font as a desktop theme sets it (for the application and every kind of control), into
# BUILD/screenshots-font (with both, BUILD/screenshots-dark-font). KV_SHOT_SCALE=1.5 takes
# them at that scale (QT_SCALE_FACTOR) on a screen as many times larger, so that it holds as
# many logical pixels as at 1, into BUILD/screenshots-scale-1.5 (or the folder above with
# -scale-1.5 added); KV_SHOT_SCREEN=1366x768 names the screen's size in pixels instead. The
# README's pictures stay as they are; KV_SHOT_OUT names another folder.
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
scale=${KV_SHOT_SCALE:-1}
if ! [[ "$scale" =~ ^[0-9]+([.][0-9]+)?$ ]] || [ "$(awk -v s="$scale" 'BEGIN { print (s > 0) }')" != 1 ]; then
  echo "screenshots: KV_SHOT_SCALE is a number above 0, such as 1.5, not $scale"
  exit 2
fi
if [ "$scale" != 1 ]; then
  case "$out" in
  "$root/docs/screenshots") out="$build/screenshots-scale-$scale" ;;
  *) out="$out-scale-$scale" ;;
  esac
fi
screen=${KV_SHOT_SCREEN:-$(awk -v s="$scale" 'BEGIN { printf "%dx%d", 1280 * s + 0.5, 1024 * s + 0.5 }')}
if ! [[ "$screen" =~ ^[0-9]+x[0-9]+$ ]]; then
  echo "screenshots: KV_SHOT_SCREEN is WIDTHxHEIGHT in pixels, such as 1366x768, not $screen"
  exit 2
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
start_xvfb "$tmp" -dpi 96 -screen 0 "${screen}x24"
unset QT_SCALE_FACTOR QT_FONT_DPI
export XDG_RUNTIME_DIR="$tmp"
if [ "$scale" = 1 ]; then
  export QT_ENABLE_HIGHDPI_SCALING=0
else
  export QT_ENABLE_HIGHDPI_SCALING=1 QT_SCALE_FACTOR="$scale"
fi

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
