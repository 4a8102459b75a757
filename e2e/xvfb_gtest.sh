#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# xvfb_gtest.sh TEST-PROGRAM FILTER
# Runs the window test cases that FILTER names on the xcb platform under a private Xvfb, for
# what the offscreen platform cannot do (the X selection a middle click pastes). A case that
# skips there fails here, and so does a filter that runs no case: they must run somewhere.
set -euo pipefail
exe=$1 filter=$2

tmp=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

. "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_xvfb "$tmp"

status=0
QT_QPA_PLATFORM=xcb "$exe" --gtest_filter="$filter" >"$tmp/out.log" 2>&1 || status=$?
cat "$tmp/out.log"
[ "$status" -eq 0 ] || exit "$status"
if grep -q '^\[  SKIPPED \]' "$tmp/out.log"; then
  echo "xvfb_gtest: a case skipped under Xvfb"
  exit 1
fi
if ! grep -Eq '^\[  PASSED  \] [1-9][0-9]* tests?\.' "$tmp/out.log"; then
  echo "xvfb_gtest: '$filter' ran no case"
  exit 1
fi
