#!/bin/sh
# xdotool gestures in a real window under Xvfb reach the runtime's pointer and keys exactly as the same
# gestures from a headless --script do: the same events in the same order, each in a frame of its own,
# positions within a pixel.
#   window_input_test.sh INPUT_PROBE
set -u
probe="$1"
. "$(dirname "$0")/window_test_lib.sh"
need_tools xvfb-run xdotool
in_xvfb "-screen 0 1024x768x24 -noreset" "$@"

open_work
fail() {
  echo "FAIL: $*" >&2
  for f in window headless; do
    [ -f "$work/$f.txt" ] && { echo "--- $f record:" >&2; cat "$work/$f.txt" >&2; }
  done
  [ -f "$work/probe.err" ] && { echo "--- probe stderr:" >&2; cat "$work/probe.err" >&2; }
  exit 1
}

width=360
height=480
# Each gesture: an xdotool command in window coordinates (from the top-left) and the script line
# that means the same, in pixels from the bottom-left (row y from the top is height-1-y).
cat >"$work/gestures" <<GESTURES
mousemove 60 100|move 60 379
mousedown 1|press 60 379
mousemove 120 150|move 120 329
mousemove 200 220|move 200 259
mouseup 1|release 200 259
keydown Left|keydown Left
keyup Left|keyup Left
keydown space|keydown Space
keyup space|keyup Space
keydown d|keydown D
keyup d|keyup D
GESTURES

# Keep the pointer off the window while it opens, so that only our moves reach it (-noreset: a
# server that resets when its last client leaves would put the pointer back in the middle).
xdotool mousemove 0 0 || no_server
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$probe" "$work/window.txt" --size ${width}x$height \
  --data-dir "$work/data" 2>"$work/probe.err" &
pid=$!

# Waits (polling, at most 10 s) until the record has more than $1 lines.
wait_lines() {
  tries=0
  while [ "$(wc -l <"$work/window.txt" 2>/dev/null || echo 0)" -le "$1" ]; do
    kill -0 "$pid" 2>/dev/null || fail "the probe ended early"
    tries=$((tries + 1))
    [ $tries -gt 500 ] && return 1
    sleep 0.02
  done
  return 0
}

window=$(timeout 10 xdotool search --sync --name '^Switchyard$' | head -n 1)
[ -n "$window" ] || fail "no window appeared"
wait_lines 0 || fail "the probe ran no frame"

lines=1
n=0
: >"$work/script.txt"
while IFS='|' read -r gesture scripted; do
  n=$((n + 1))
  # shellcheck disable=SC2086
  case "$gesture" in
    mousemove*) xdotool mousemove --window "$window" --sync ${gesture#mousemove } ;;
    *) xdotool $gesture ;;
  esac
  wait_lines $lines || fail "'$gesture' did not reach the probe"
  lines=$((lines + 1))
  # One gesture per headless frame (1/60 s), as in the window where each waited for the last.
  echo "$(awk "BEGIN { print $n / 10 }") $scripted" >>"$work/script.txt"
done <"$work/gestures"
# SDL turns the signal into a quit: the probe ends as a closed window would, with status 0.
kill "$pid"
wait "$pid"
code=$?
pid=""
[ $code -eq 0 ] || fail "the windowed probe exited with status $code"

"$probe" "$work/headless.txt" --headless --script "$work/script.txt" --seconds 1.5 \
  --size ${width}x$height --data-dir "$work/data" >/dev/null 2>"$work/probe.err" ||
  fail "the headless probe failed"

# Frame numbers become the index of the frame among those that saw input.
normalise() {
  awk '$2 != "ready" { if ($1 != last) { frame++; last = $1 } $1 = frame; print }' "$1"
}
normalise "$work/window.txt" >"$work/window.norm"
normalise "$work/headless.txt" >"$work/headless.norm"
[ "$(wc -l <"$work/window.norm")" -eq "$(wc -l <"$work/gestures")" ] || fail "one record line per gesture expected"
[ "$(wc -l <"$work/headless.norm")" -eq "$(wc -l <"$work/gestures")" ] || fail "one headless line per gesture expected"
awk 'NR == FNR { want[FNR] = $0; next }
  {
    k = split(want[FNR], w, " ")
    same = k == NF && w[1] == $1 && w[2] == $2
    if (same && NF == 3) same = w[3] == $3
    if (same && NF == 4) same = (w[3] - $3) ^ 2 <= 1 && (w[4] - $4) ^ 2 <= 1
    if (!same) { print "window \"" $0 "\", headless \"" want[FNR] "\"" >"/dev/stderr"; bad = 1 }
  }
  END { exit bad }' "$work/headless.norm" "$work/window.norm" || fail "the window's input differs from the script's"
echo ok
