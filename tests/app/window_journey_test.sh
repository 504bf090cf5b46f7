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
. "$(dirname "$0")/window_test_lib.sh"
need_tools xvfb-run xdotool
in_xvfb "-screen 0 1080x1200x24 -noreset" "$@"

open_work
log="$work/game.log"
fail() {
  echo "FAIL: $*" >&2
  [ -f "$log" ] && { echo "--- game log:" >&2; tail -n 40 "$log" >&2; }
  exit 1
}

# The pointer waits outside until the window is up; from then on it stays inside, so the window keeps
# the focus (losing it would pause the run).
xdotool mousemove 1000 1150 || no_server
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
