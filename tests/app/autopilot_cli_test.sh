#!/bin/sh
# The autopilot through the executable: the way in by the menu's buttons, the summary's figures, the
# same run from the same seed, and the minute-by-minute samples of a soak.
set -u
exe="$1"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
field() { echo "$1" | sed -n "s/.*\"$2\":\([^,}]*\).*/\1/p"; }

plain=$("$exe" --headless --seconds 1 --data-dir "$data/plain") || fail "a plain run exits 0"
for name in frameMicrosMedian frameMicrosP99 stateHash; do
  [ -n "$(field "$plain" "$name")" ] || fail "$name in every summary: $plain"
done
echo "$plain" | grep -q '"autopilot"' && fail "no autopilot figures without the autopilot: $plain"

# From the splash through the menu's buttons (about 20 s) into a run.
first=$("$exe" --headless --autopilot --seconds 40 --seed 3 --data-dir "$data/a") || fail "autopilot run exits 0"
second=$("$exe" --headless --autopilot --seconds 40 --seed 3 --data-dir "$data/b") || fail "autopilot run exits 0"
for button in skip MenuPlay EndlessRun tabToStart; do
  grep -q "autopilot: pressed \"$button\"" "$data/a/switchyard.log" || fail "the way in presses $button"
done
echo "$first" | grep -q '"autopilot":{"decisions":[1-9][0-9]*,"swipes":[1-9][0-9]*}' ||
  fail "the autopilot's decisions and swipes: $first"
[ "$(field "$first" runnerZ)" != "0.000" ] || fail "the autopilot starts the run: $first"
[ "$(field "$first" stateHash)" = "$(field "$second" stateHash)" ] ||
  fail "the same seed plays the same run: $first / $second"

"$exe" --headless --autopilot-continues --seconds 120 --samples "$data/s.jsonl" \
  --data-dir "$data/c" >/dev/null || fail "a sampled run exits 0"
[ "$(wc -l <"$data/s.jsonl")" -eq 2 ] || fail "one sample a minute: $(cat "$data/s.jsonl")"
grep -q '^{"minute":2,"liveObjects":[0-9]*,"residentKB":[0-9]*,"frameMicrosMedian":' "$data/s.jsonl" ||
  fail "a sample's fields: $(cat "$data/s.jsonl")"
"$exe" --headless --samples /nonexistent/dir/s.jsonl --data-dir "$data/d" >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unwritable samples file exits 2"
echo ok
