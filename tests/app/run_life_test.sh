#!/bin/sh
# A run's life through the executable: a fixed seed and a key script pick up a jetpack and a magnet,
# stumble once and die on a second stumble while the chaser is close; the summary tells it all.
#   run_life_test.sh SWITCHYARD SCRIPT
set -u
exe="$1"
script="$2"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() {
  echo "FAIL: $*" >&2
  echo "summary: $summary" >&2
  echo "If the yard or the runner's moves changed on purpose, make a new script:" >&2
  echo "  tools/find-run-script $exe 1 $script" >&2
  exit 1
}

summary=$("$exe" --headless --scene mainlv --seed 1 --seconds 170 --data-dir "$data" --script "$script" | tail -n 1)
powerups=$(printf '%s' "$summary" | sed -n 's/.*"powerups":\[\([^]]*\)\].*/\1/p')
case ",$powerups," in *',"namcham",'*) ;; *) fail "no magnet picked up" ;; esac
case ",$powerups," in *',"bay",'* | *',"baycao",'*) ;; *) fail "no jetpack picked up" ;; esac
printf '%s' "$summary" | grep -q '"stumbles":2,' || fail "not two stumbles"
printf '%s' "$summary" | grep -q '"alive":false,' || fail "the runner is still alive"
deaths=$(printf '%s' "$summary" | grep -o '"cause":' | wc -l)
[ "$deaths" -eq 1 ] || fail "$deaths deaths, not one"
printf '%s' "$summary" | grep -q '"continues":0,' || fail "a continue nobody asked for"
echo ok
