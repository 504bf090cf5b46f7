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

# A quick flick: its press and first move land in one frame (2.005 s falls in the frame that starts at
# 2.0167 s), and only 10 pixels more follow. It travels from where it went down: a swipe right.
cat >"$data/flick.txt" <<'SCRIPT'
0.1   key     Return
2.005 press   270 300
2.005 move    400 300
2.02  move    410 300
2.05  release 410 300
SCRIPT
out=$("$exe" --headless --scene mainlv --seconds 3 --script "$data/flick.txt" --data-dir "$data") || fail "flick run exits 0"
echo "$out" | grep -q '"runnerLane":"right"' || fail "a quick flick right ends on the right lane: $out"

out=$("$exe" --headless --scene mainlv --seconds 1 --data-dir "$data") || fail "headless run without a script exits 0"
echo "$out" | grep -q '"runnerLane":"middle"' || fail "without input the runner stays in the middle: $out"
echo ok
