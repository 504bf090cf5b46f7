#!/bin/sh
# A windowed start under Xvfb, with no window manager and no sound card: at most one line of ours on
# stderr (no library noise), and the game draws at the size its window really has. F11 asks for full
# screen, which nobody grants, so SDL reports the desktop's size while the window keeps its own; a
# resize by the X server itself is followed. The log says what the game draws at, and that its frames
# are capped where vsync is refused.
#   window_start_test.sh SWITCHYARD
set -u
exe="$1"
. "$(dirname "$0")/window_test_lib.sh"
need_tools xvfb-run xdotool xwininfo
in_xvfb "-screen 0 1080x1920x24" "$@"

open_work
fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/log" ] && { echo "--- log:" >&2; cat "$work/log" >&2; }
  [ -f "$work/stderr" ] && { echo "--- stderr:" >&2; cat "$work/stderr" >&2; }
  exit 1
}
xdotool getmouselocation >/dev/null 2>&1 || no_server

# The sound driver is SDL's choice, as in a newcomer's first run.
SDL_VIDEODRIVER=x11 "$exe" --scene showcase --size 540x960 --data-dir "$work/data" \
  --log "$work/log" 2>"$work/stderr" &
pid=$!
window=$(timeout 10 xdotool search --sync --name '^Switchyard$' | head -n 1)
[ -n "$window" ] || fail "no window appeared"

# Waits (at most 5 s) until the log's last drawing size is $1.
drawing() {
  tries=0
  while [ "$(grep 'Window: drawing' "$work/log" 2>/dev/null | tail -n 1)" != "Window: drawing $1 pixels" ]; do
    kill -0 "$pid" 2>/dev/null || fail "the game ended early"
    tries=$((tries + 1))
    [ $tries -gt 250 ] && return 1
    sleep 0.02
  done
  return 0
}
real() {
  xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

drawing 540x960 || fail "the game does not draw at its window's 540x960"
# Xvfb grants no vsync: without a cap the game would draw as fast as the processor lets it.
grep -q "^Window: without vsync, frames are capped at [0-9]* a second$" "$work/log" ||
  fail "no frame rate cap where vsync is refused"
xdotool key F11
sleep 1
[ "$(real)" = 540x960 ] || fail "the window itself changed to $(real): this test needs no window manager"
drawing 540x960 || fail "after F11 with no window manager, the game does not draw at the window's 540x960"
xdotool windowsize "$window" 600 800
drawing 600x800 || fail "after the X server resized the window to 600x800 the game does not draw at that size"
sed '/^switchyard: no sound device (see the log); playing silently$/d' "$work/stderr" >"$work/noise"
[ ! -s "$work/noise" ] || fail "stderr holds more than our own line: $(cat "$work/stderr")"
echo ok
