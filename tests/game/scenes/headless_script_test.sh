#!/bin/sh
# The play scene driven by an input script, headless: a run started with Return, once the opening is
# over a swipe right, then two swipes left leave the runner on the left lane, as the JSON summary shows.
set -u
exe="$1"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat >"$data/swipes.txt" <<'SCRIPT'
0.10 key     Return
2.00 press   270 300
2.05 move    420 300
2.10 release 420 300
2.60 press   270 300
2.65 move    120 300
2.70 release 120 300
3.20 press   270 300
3.25 move    120 300
3.30 release 120 300
SCRIPT

out=$("$exe" --headless --scene mainlv --seconds 4 --script "$data/swipes.txt" --data-dir "$data") || fail "headless run exits 0"
echo "$out" | grep -q '"scene":"mainlv"' || fail "the play scene runs first: $out"
echo "$out" | grep -q '"runnerLane":"left"' || fail "the runner ends on the left lane: $out"
z=$(echo "$out" | sed -n 's/.*"runnerZ":\([-0-9.]*\).*/\1/p')
[ -n "$z" ] || fail "runnerZ in: $out"
awk -v z="$z" 'BEGIN { exit !(z > 20) }' || fail "the runner ran forward (z $z): $out"

out=$("$exe" --headless --scene mainlv --seconds 1 --data-dir "$data") || fail "headless run without a script exits 0"
echo "$out" | grep -q '"runnerLane":"middle"' || fail "without input the runner stays in the middle: $out"
echo ok
