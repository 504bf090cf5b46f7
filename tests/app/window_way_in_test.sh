#!/bin/sh
# The way in, in a real window under Xvfb, played with the mouse only (xdotool clicks and drags): the
# splash, the first launch's intro skipped with a click, Play, the campaign, the level map, its Play,
# the tap to start, the finish gate, the banner, the results and the map again on the next level;
# then the map's way back to the menu, Play, the endless run and a run with two swipes. The
# game's log says when each screen is up. The level's target is the tester's shortcut in the store
# (store_probe writes it into the settings file first). With a folder as third argument, screenshots
# of the splash, the menu, the mode panel, the map, the goal, the gate, the banner, the results, the
# next map and the endless run are written there (ImageMagick's import is needed for them).
#   window_way_in_test.sh SWITCHYARD STORE_PROBE [SHOTS]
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
# the focus (losing it would pause the game).
xdotool mousemove 1000 1150 || no_server
[ -n "$shots" ] && mkdir -p "$shots"
mkdir -p "$work/data"
"$probe" "$work/data/settings.db" set DebugDistance 40 || fail "cannot shorten the levels"
# Keys for the continues a crash on the way to the gate may take.
"$probe" "$work/data/settings.db" set key 30 || fail "cannot give the player keys"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$exe" --size 540x960 --data-dir "$work/data" --log "$log" \
  2>"$work/stderr" &
pid=$!
window=$(timeout 10 xdotool search --sync --name '^Switchyard$' | head -n 1)
[ -n "$window" ] || fail "no window appeared"
xdotool mousemove --window "$window" --sync 270 300

wait_for "Splash: playing" 10
sleep 1.5
shot 1-splash
wait_for "Menu: the intro plays" 15
sleep 1
click 270 480  # skips the intro
wait_for "Menu: shown after the intro" 5
sleep 0.5
shot 2-menu
click 270 640  # Play
sleep 0.5
shot 3-modes
click 270 474  # the campaign
wait_for "Level map: level 1, 0%" 20
sleep 0.5
shot 4-map
click 360 834  # the map's Play: the goal over the tap-to-start
sleep 0.5
shot 5-goal
click 270 480  # the tap to start
wait_for "Run started" 5
# No swipes on the way to the gate: a crash is answered with "Use keys", as a player would.
wait_for "Finish gate placed" 30
sleep 6.5  # it stands 100 ahead: closer up
shot 6-gate
offers=0
tries=0
while ! grep -q -F "Level complete: 1; next 2" "$log"; do
  kill -0 "$pid" 2>/dev/null || fail "the game ended on the way to the gate"
  tries=$((tries + 1))
  [ $tries -le 600 ] || fail "no 'Level complete: 1; next 2' within 60 s"
  if [ "$(grep -c -F "Save-me offer" "$log")" -gt "$offers" ]; then
    offers=$((offers + 1))
    [ $offers -le 4 ] || fail "the runner never reached the gate"
    sleep 0.8
    click 270 570  # "Use keys"
  fi
  sleep 0.1
done
# The banner comes 2 s of game time later, at the first run's slower pace (0.6) 3.3 s.
sleep 4.5
shot 7-banner
wait_for "Results: " 10
sleep 1.5
shot 8-results
wait_for "Level map: level 2, 3%" 25
sleep 0.5
shot 9-map-next
[ "$("$probe" "$work/data/settings.db" get Level)" = 1 ] || fail "the next level is not stored"

click 120 834  # the map's way back to the menu
wait_for "Menu: shown" 15 2
sleep 0.5
click 270 640  # Play
sleep 0.5
click 270 324  # the endless run
wait_for "Loading done" 20 3
sleep 0.5
click 270 480  # the tap to start
wait_for "Run started" 5 2
sleep 4.5
shot 10-endless
drag 270 640 420 640  # a lane to the right, and back
sleep 0.8
drag 270 640 120 640
sleep 0.5
shot 11-endless-swiped
grep -q "Level map: level 2" "$log" || fail "the campaign's map never showed the next level"

kill "$pid"
wait "$pid"
code=$?
pid=""
[ $code -eq 0 ] || fail "the game exited with status $code"
db="$work/data/settings.db"
[ "$("$probe" "$db" get Level)" = 1 ] || fail "the stored level is not 1"
[ "$("$probe" "$db" get TimeLine)" = 1 ] || fail "the intro is not marked as shown"
echo ok
