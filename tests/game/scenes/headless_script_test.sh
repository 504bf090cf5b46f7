#!/bin/sh
# The play scene driven by an input script, headless: a run started with Return, once the opening is
# over a swipe right, then two swipes left leave the runner on the left lane, as the JSON summary shows;
# a quick flick counts too.
set -u
exe="$1"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat >"$data/swipes.txt" <<'SCRIPT'
0.10 key     Return
9.50 press   270 300
9.55 move    420 300
9.60 release 420 300
10.10 press  270 300
10.15 move   120 300
10.20 release 120 300
10.70 press  270 300
10.75 move   120 300
10.80 release 120 300
SCRIPT

out=$("$exe" --headless --scene mainlv --seconds 11.5 --script "$data/swipes.txt" --data-dir "$data") || fail "headless run exits 0"
echo "$out" | grep -q '"scene":"mainlv"' || fail "the play scene runs first: $out"
echo "$out" | grep -q '"runnerLane":"left"' || fail "the runner ends on the left lane: $out"
z=$(echo "$out" | sed -n 's/.*"runnerZ":\([-0-9.]*\).*/\1/p')
[ -n "$z" ] || fail "runnerZ in: $out"
awk -v z="$z" 'BEGIN { exit !(z > 20) }' || fail "the runner ran forward (z $z): $out"

# A quick flick: its press and first move land in one frame (9.505 s falls in the frame that starts at
# 9.5167 s), and only 10 pixels more follow. It travels from where it went down: a swipe right.
cat >"$data/flick.txt" <<'SCRIPT'
0.1   key     Return
9.505 press   270 300
9.505 move    400 300
9.52  move    410 300
9.55  release 410 300
SCRIPT
out=$("$exe" --headless --scene mainlv --seconds 10.5 --script "$data/flick.txt" --data-dir "$data") || fail "flick run exits 0"
echo "$out" | grep -q '"runnerLane":"right"' || fail "a quick flick right ends on the right lane: $out"

out=$("$exe" --headless --scene mainlv --seconds 1 --data-dir "$data") || fail "headless run without a script exits 0"
echo "$out" | grep -q '"runnerLane":"middle"' || fail "without input the runner stays in the middle: $out"
echo ok
