# What the window tests share: a virtual X server of their own, a work folder, and the game's window
# driven with xdotool as a player's mouse would. Sourced, never run:
#   . "$(dirname "$0")/window_test_lib.sh"
#   need_tools xvfb-run xdotool
#   in_xvfb "-screen 0 1080x1200x24 -noreset" "$@"   # runs this test again inside the server
#   open_work                                         # $work, removed at exit with the game ($pid)
# The test defines fail() itself; wait_for, click, drag and shot expect $log, $pid, $window, $shots.

# Skips the test (CTest's skip code 77) when a tool is missing.
need_tools() {
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIP: $tool is missing (tools/install-deps installs it)"
      exit 77
    fi
  done
}

# Runs this script again under xvfb-run with the server options $1, then exits with its code; inside
# the server it returns. xvfb-run -a can hand out the display number of another server starting at
# the same moment; the run inside then finds no server it may use, leaves a mark (no_server), and a
# new server is tried.
in_xvfb() {
  [ -n "${SWITCHYARD_NO_SERVER:-}" ] && return 0
  server=$1
  shift
  SWITCHYARD_NO_SERVER=$(mktemp -u)
  export SWITCHYARD_NO_SERVER
  for attempt in 1 2 3; do
    rm -f "$SWITCHYARD_NO_SERVER"
    xvfb-run -a -s "$server" "$0" "$@"
    code=$?
    [ -f "$SWITCHYARD_NO_SERVER" ] || exit $code
    rm -f "$SWITCHYARD_NO_SERVER"
    echo "attempt $attempt: no usable X server; trying another" >&2
  done
  echo "FAIL: no X server could be started" >&2
  exit 1
}

# Inside the server: the display given is not one this run may use.
no_server() {
  : >"$SWITCHYARD_NO_SERVER"
  exit 1
}

# A work folder, removed at exit together with the game started into $pid.
open_work() {
  work=$(mktemp -d)
  pid=""
  trap 'cleanup_work' EXIT
}
cleanup_work() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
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

# A screenshot of the window as $shots/$1.png, when a folder for them was given.
shot() {
  [ -n "$shots" ] && command -v import >/dev/null 2>&1 && import -window "$window" "$shots/$1.png"
}
