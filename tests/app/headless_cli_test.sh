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

# A windowed run with no display says so and stops instead of drawing for no one.
env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy "$exe" --data-dir "$data" >/dev/null 2>"$data/err"
code=$?
[ $code -eq 2 ] || [ $code -eq 3 ] || fail "a windowed run with no display exits 2 or 3, not $code"
grep -q -- "--headless" "$data/err" || fail "a windowed run with no display points at --headless"

out=$("$exe" --headless --seconds 1.5 --frame-rate 40 --data-dir "$data") || fail "headless run exits 0"
echo "$out" | grep -q '"frames":60' || fail "60 frames expected in: $out"
echo "$out" | grep -q '"simulatedSeconds":1.5' || fail "1.5 simulated seconds expected in: $out"
[ -f "$data/switchyard.log" ] || fail "the log is written in the data folder"
echo ok
