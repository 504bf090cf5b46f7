#!/bin/sh
# The executable as a black box: exit codes, usage and the JSON summary of a headless run.
set -u
exe="$1"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$exe" --bogus >/dev/null 2>"$data/err"; [ $? -eq 2 ] || fail "unknown option must exit 2"
grep -q "usage:" "$data/err" || fail "usage on stderr after a mistake"
"$exe" --help >"$data/out" 2>/dev/null || fail "--help exits 0"
grep -q -- "--headless" "$data/out" || fail "--help prints the usage"
"$exe" --headless --scene nowhere --data-dir "$data" >/dev/null 2>&1; [ $? -eq 2 ] || fail "unknown scene exits 2"
printf '1 jump\n' >"$data/bad.txt"
"$exe" --headless --script "$data/bad.txt" --data-dir "$data" >/dev/null 2>&1; [ $? -eq 2 ] || fail "bad script exits 2"

# Wrong arguments: each is refused with a message and exit code 2, before anything runs.
refused() {
  what=$1
  shift
  XDG_DATA_HOME="$data/xdg" HOME="$data/home" "$exe" "$@" >/dev/null 2>"$data/err"
  code=$?
  [ $code -eq 2 ] || fail "$what: exit code $code, not 2"
  [ -s "$data/err" ] || fail "$what: no message"
}
truncate -s 17M "$data/huge.txt"
refused "an empty data folder" --headless --data-dir ""
refused "an empty script name" --headless --data-dir "$data" --script ""
refused "a folder as the script" --headless --data-dir "$data" --script "$data"
refused "/proc/self/mem as the script" --headless --data-dir "$data" --script /proc/self/mem
refused "/dev/zero as the script" --headless --data-dir "$data" --script /dev/zero
refused "a script over 16 MB" --headless --data-dir "$data" --script "$data/huge.txt"
refused "a missing script" --headless --data-dir "$data" --script "$data/none.txt"
refused "an empty log name" --headless --data-dir "$data" --log ""
refused "more frames than the counter holds" --headless --data-dir "$data" --seconds 1e12
[ ! -e "$data/xdg" ] && [ ! -e "$data/home" ] || fail "a refused run touched the default data folder"

# A windowed run with no display says so and stops instead of drawing for no one.
env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy "$exe" --data-dir "$data" >/dev/null 2>"$data/err"
code=$?
[ $code -eq 2 ] || [ $code -eq 3 ] || fail "a windowed run with no display exits 2 or 3, not $code"
grep -q -- "--headless" "$data/err" || fail "a windowed run with no display points at --headless"
[ "$(wc -l <"$data/err")" -eq 1 ] || fail "a windowed run with no display says so in one line: $(cat "$data/err")"
if [ $code -eq 3 ]; then
  ! grep -q "^Window: offscreen" "$data/switchyard.log" || fail "the log claims a window on a run that refused to start"
fi

out=$("$exe" --headless --seconds 1.5 --frame-rate 40 --data-dir "$data") || fail "headless run exits 0"
echo "$out" | grep -q '"frames":60' || fail "60 frames expected in: $out"
echo "$out" | grep -q '"simulatedSeconds":1.5' || fail "1.5 simulated seconds expected in: $out"
[ -f "$data/switchyard.log" ] || fail "the log is written in the data folder"
# One game per data folder: a second one says so and exits with 4, leaving the first alone.
own="$data/own"
"$exe" --headless --seconds 1000000 --data-dir "$own" >/dev/null 2>&1 &
first=$!
tries=0
until grep -qx "$first" "$own/switchyard.lock" 2>/dev/null; do
  tries=$((tries + 1))
  [ $tries -lt 500 ] || { kill $first; fail "the first game never took its data folder"; }
  sleep 0.01
done
"$exe" --headless --seconds 1 --data-dir "$own" >/dev/null 2>"$data/err"
code=$?
kill $first
wait $first 2>/dev/null
[ $code -eq 4 ] || fail "a second game on the same data folder exits 4, not $code"
grep -q "already running with the data folder $own (process $first)" "$data/err" || fail "the second game says why"

# A store that cannot be written is played on, and the player is told on stderr. Root writes
# read-only files anyway: play as nobody then.
ro="$data/readonly"
"$exe" --headless --seconds 0 --data-dir "$ro" >/dev/null 2>&1 || fail "making a store"
chmod 0444 "$ro/settings.db"
as=""
if [ "$(id -u)" -eq 0 ]; then
  chmod 0711 "$data"
  chown -R 65534:65534 "$ro"
  as="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
$as "$exe" --headless --seconds 1 --data-dir "$ro" >/dev/null 2>"$data/err" || fail "a read-only store still plays"
grep -q "progress cannot be saved: the saved data is read-only" "$data/err" || fail "the player is told: $(cat "$data/err")"
echo ok
