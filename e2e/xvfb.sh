# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end and screenshot scripts. Every wait here is on the condition itself,
# with an overall limit generous enough for a machine busy with other builds.

# start_xvfb DIR [XVFB_OPTION...] starts a private Xvfb on a free display, sets xvfb to its
# process id and DISPLAY to it, and unsets QT_QPA_PLATFORM.
start_xvfb() {
  local dir=$1
  shift
  Xvfb -displayfd 3 -screen 0 1280x1024x24 "$@" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb=$!
  local deadline=$((SECONDS + 60))
  until [ -s "$dir/display" ]; do
    if ! kill -0 "$xvfb" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
      echo "Xvfb did not start"
      cat "$dir/xvfb.log"
      return 1
    fi
    sleep 0.1
  done
  export DISPLAY=":$(tr -d '\n' <"$dir/display")"
  unset QT_QPA_PLATFORM
  # The programs started next must find the server answering.
  if ! wait_until 60 display_answers; then
    echo "Xvfb on $DISPLAY does not answer"
    cat "$dir/xvfb.log"
    return 1
  fi
}
display_answers() { xdpyinfo >/dev/null 2>&1; }

# wait_until SECONDS COMMAND...: runs the command until it succeeds, for at most SECONDS.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.2
  done
}

# visible_window NAME-REGEX [EXCEPT-ID]: prints the first visible window whose name matches,
# other than EXCEPT-ID; fails when there is none. xdotool ends with BadWindow when a window
# closes while it walks the tree (a dialog going away as a program starts another window), so
# one search is one try, never the whole wait.
visible_window() {
  local found
  found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx -- "${2:-none}" | head -n 1) || true
  [ -n "$found" ] && echo "$found"
}

# wait_for_window NAME-REGEX [SECONDS [EXCEPT-ID]]: prints the first visible window whose name
# matches, waiting for it up to SECONDS (90 unless told).
wait_for_window() {
  wait_until "${2:-90}" visible_window "$1" "${3:-}"
}

# wait_for_exit PID [SECONDS]: waits up to SECONDS (60 unless told) for the process to end.
process_gone() { ! kill -0 "$1" 2>/dev/null; }
wait_for_exit() {
  wait_until "${2:-60}" process_gone "$1"
}
