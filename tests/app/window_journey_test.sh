#!/bin/sh
# A whole run in a real window under Xvfb, played with the mouse only (xdotool clicks and drags): the
# loading bar, a click on the start screen, two swipes, a death, "Use keys" on the save-me offer, a
# second death, "No thanks", the results and the reload. The game's log says when each screen is up.
# The player owns one key (store_probe writes it into the settings file first). With a folder as
# third argument, screenshots of the start screen, the run, the save-me offer and the results are
# written there (ImageMagick's import is needed for them).
#   window_journey_test.sh SWITCHYARD STORE_PROBE [SHOTS]
set -u
exe="$1"
probe="$2"
shots="${3:-}"
for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is missing (tools/install-deps installs xvfb and xdotool)"
    exit 77
  fi
done
# xvfb-run -a can hand out the display number of another server starting at the same moment; the
# run inside then finds no server it may use, leaves this mark, and a new server is tried.
if [ -z "${SWITCHYARD_NO_SERVER:-}" ]; then
  SWITCHYARD_NO_SERVER=$(mktemp -u)
  export SWITCHYARD_NO_SERVER
  for attempt in 1 2 3; do
    rm -f "$SWITCHYARD_NO_SERVER"
    xvfb-run -a -s "-screen 0 1080x1200x24 -noreset" "$0" "$@"
    code=$?
    [ -f "$SWITCHYARD_NO_SERVER" ] || exit $code
    rm -f "$SWITCHYARD_NO_SERVER"
    echo "attempt $attempt: no usable X server; trying another" >&2
  done
  echo "FAIL: no X server could be started" >&2
  exit 1
fi

work=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
log="$work/game.log"
fail() {
  echo "FAIL: $*" >&2
  [ -f "$log" ] && { echo "--- game log:" >&2; tail -n 40 "$log" >&2; }
  exit 1
}

# Waits (polling, at most $2 seconds) until the log has $3 (default 1) lines containing $1.
wait_for() {
  want=${3:-1}
  tries=0
  while :; do
    seen=$(grep -c -F -- "$1" "$log" 2>/dev/null) || true
    [ "${seen:-0}" -ge "$want" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for '$1'"
    tries=$((tries + 1))
    [ $tries -gt $(($2 * 10)) ] && fail "no '$1' within $2 s"
    sleep 0.1
  done
}
# A click at a point of the window (pixels from its top-left): press and release in frames of their own.
click() {
  xdotool mousemove --window "$window" --sync "$1" "$2"
  xdotool mousedown 1
  sleep 0.08
  xdotool mouseup 1
}
# A drag from one point to another in a few moves, as a finger swipes.
drag() {
  xdotool mousemove --window "$window" --sync "$1" "$2"
  xdotool mousedown 1
  for step in 1 2 3 4; do
    sleep 0.02
    xdotool mousemove --window "$window" $(($1 + ($3 - $1) * step / 4)) $(($2 + ($4 - $2) * step / 4))
  done
  sleep 0.02
  xdotool mouseup 1
}
shot() {
  [ -n "$shots" ] && command -v import >/dev/null 2>&1 && import -window "$window" "$shots/$1.png"
}

# The pointer waits outside until the window is up; from then on it stays inside, so the window keeps
# the focus (losing it would pause the run).
if ! xdotool mousemove 1000 1150; then
  : >"$SWITCHYARD_NO_SERVER"
  exit 1
fi
[ -n "$shots" ] && mkdir -p "$shots"
mkdir -p "$work/data"
"$probe" "$work/data/settings.db" set key 1 || fail "cannot give the player a key"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$exe" --scene mainlv --size 540x960 --data-dir "$work/data" --log "$log" \
  2>"$work/stderr" &
pid=$!
window=$(timeout 10 xdotool search --sync --name '^Switchyard$' | head -n 1)
[ -n "$window" ] || fail "no window appeared"
xdotool mousemove --window "$window" --sync 270 300

wait_for "Loading done" 30
sleep 0.5
shot start
click 270 480  # the middle of the start screen: the tap-to-start
wait_for "Run started" 5
sleep 6  # the opening and the start ramp
drag 270 640 420 640  # a lane to the right, and back
sleep 1
drag 270 640 120 640
sleep 1
shot run

wait_for "Save-me offer: 1 keys" 180
sleep 0.8
shot saveme
[ -f "$work/data/settings.db" ] || fail "no settings file"
click 270 570  # "Use keys"
wait_for "Continued" 5
wait_for "Save-me offer: 2 keys" 180
sleep 0.8
click 270 755  # "No thanks"
wait_for "Save-me declined" 5
wait_for "Results: " 5
sleep 1.2
shot results
click 270 842  # "Tap to continue" of a new best (nothing else lies there)
sleep 1.5
shot results-count
wait_for "replay" 5
wait_for "Loading done" 20 2
banked=$(sed -n 's/.*Results: \([0-9]*\) coins banked.*/\1/p' "$log" | head -n 1)
[ -n "$banked" ] || fail "the results said nothing of the coins"

kill "$pid"
wait "$pid"
code=$?
pid=""
[ $code -eq 0 ] || fail "the game exited with status $code"
grep -q "Key is low" "$log" && fail "the one key should have paid the first continue"
db="$work/data/settings.db"
[ "$("$probe" "$db" get key)" = 0 ] || fail "the key was not spent"
[ "$("$probe" "$db" get coin)" = "$banked" ] || fail "the store's coins are not the $banked banked"
[ "$("$probe" "$db" get coinmuving)" -gt 0 ] || fail "no best score stored"
echo ok
