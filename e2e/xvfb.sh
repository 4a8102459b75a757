# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end and screenshot scripts: start_xvfb DIR [XVFB_OPTION...] starts a
# private Xvfb on a free display, sets xvfb to its process id and DISPLAY to it, and unsets
# QT_QPA_PLATFORM.
start_xvfb() {
  local dir=$1
  shift
  Xvfb -displayfd 3 -screen 0 1280x1024x24 "$@" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$dir/display" ]; then
    echo "Xvfb did not start"
    cat "$dir/xvfb.log"
    return 1
  fi
  export DISPLAY=":$(tr -d '\n' <"$dir/display")"
  unset QT_QPA_PLATFORM
}
