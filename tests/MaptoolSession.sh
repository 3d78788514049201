#!/usr/bin/env bash
# maptool session on the demo map: steps run one after the other on one map
# in memory write the smooth lines and the measured data beside them; the pair
# opens again to the same map (a session on it that changes nothing writes the
# same bytes); a session of one step writes what the command of that step
# writes; a refused step exits with 2, names the step and writes nothing; a
# step given a file is refused before anything runs.
# Usage: MaptoolSession.sh MAPTOOL IN.MEA IN.SMO WORK
set -uo pipefail
maptool=$1 mea=$2 smo=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
cd "$work"
fail() { echo "maptool session: $*" >&2; exit 1; }

"$maptool" session "$mea" "$smo" added.SMO interpolate-line --add 0.6 ";" speed-shift --line 4 --track 50 \
  ";" smooth-line --line 4 --order 3 --quantity torque > /dev/null || fail "the session gave $?"
grep -q "^3 Non-Relativized Map" added.MEA || fail "no measured data beside the smooth lines"
grep -q "^ *0.600000000 .*interpolated" added.SMO || fail "no added line in the smooth lines"
"$maptool" session added.MEA added.SMO again.SMO speed-shift --line 2 --track 0 > /dev/null || fail "read again: $?"
cmp -s added.SMO again.SMO && cmp -s added.MEA again.MEA || fail "the pair opened again saves other bytes"

"$maptool" session "$mea" "$smo" one.SMO smooth-line --line 2 --order 3 > /dev/null || fail "one step: $?"
"$maptool" smooth-line "$mea" "$smo" command.SMO --line 2 --order 3 > /dev/null || fail "the command: $?"
cmp -s one.SMO command.SMO || fail "a session of one step writes other smooth lines than its command"

err=$("$maptool" session "$mea" "$smo" refused.SMO speed-shift --line 2 --track 10 ";" \
  interpolate-line --add 1 2>&1 > /dev/null)
[ $? -eq 2 ] || fail "a refused step did not exit with 2"
[[ "$err" == *"This speed value is already included."*"step 2 (interpolate-line) refused"* ]] || fail "the refusal: $err"
[ ! -e refused.SMO ] && [ ! -e refused.MEA ] || fail "a refused session wrote files"

err=$("$maptool" session "$mea" "$smo" refused.SMO speed-shift "$mea" --line 2 --track 10 2>&1 > /dev/null)
[ $? -eq 2 ] || fail "a step with a file did not exit with 2"
[[ "$err" == *"the step speed-shift takes no files in a session"* ]] || fail "a step with a file: $err"
echo "sessions run"
