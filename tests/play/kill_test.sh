#!/bin/bash
# Kills the game with SIGKILL at random moments while the monkey plays and buys, then opens the save:
# it must open, the game must start on it cleanly, and nothing owned may be negative.
#   kill_test.sh PLAYTEST_BINARY [KILLS] [FIRST_SEED]
set -u
playtest=${1:?the velmora-playtest binary}
kills=${2:-200}
seed=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for ((i = 0; i < kills; i++)); do
    folder="$work/save"
    # Every fifth kill starts from a new random save; the others go on from what the last kill left.
    if ((i % 5 == 0)); then rm -rf "$folder"; fi
    mkdir -p "$folder"
    "$playtest" --monkey 100000000 --seed $((seed + i)) --data "$folder" >/dev/null 2>"$work/monkey.err" &
    pid=$!
    # From just after the start to well into play, in milliseconds.
    sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
    sleep $((RANDOM % 4))
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if grep -q "fault at input" "$work/monkey.err"; then
        echo "kill $i: the monkey found a fault before the kill:" >&2
        cat "$work/monkey.err" >&2
        failed=$((failed + 1))
        continue
    fi
    if ! "$playtest" --check-save "$folder" >/dev/null 2>"$work/check.err"; then
        echo "kill $i (seed $((seed + i))):" >&2
        cat "$work/check.err" >&2
        cp -r "$folder" "${TMPDIR:-/tmp}/velmora-killed-save-$((seed + i))" 2>/dev/null
        failed=$((failed + 1))
    fi
done
echo "{\"kills\": $kills, \"bad_saves\": $failed}"
((failed == 0))
