#!/usr/bin/env bash
# The roads' clean-up ends only the processes it started: a child that ended long before has its id given to
# another process (here made so in a process id space of the test's own), which must keep running when the road
# ends. Skips (77) where a process id space of its own cannot be had (not root, no unshare).
set -u

if [ "${1:-}" != inside ]; then
    command -v unshare >/dev/null 2>&1 || { echo "SKIPPED: unshare is not installed"; exit 77; }
    unshare --pid --fork --mount-proc true 2>/dev/null ||
        { echo "SKIPPED: no process id space of its own can be had here"; exit 77; }
    exec unshare --pid --fork --mount-proc bash "$0" inside
fi

source "$(dirname "$0")/road-common.sh"
ROAD_NAME=ids
ROAD_TMP=$(mktemp -d "${TMPDIR:-/tmp}/kelvo-road-ids.XXXXXX") || exit 1
trap 'rm -rf "$ROAD_TMP"' EXIT
mkdir -p "$ROAD_TMP/logs"
status=0

# A child that ends at once, its id then given to another process, found alive by the clean-up's look.
road_spawn early true
ended=$ROAD_LAST_PID
wait "$ended"
# Start times are counted in ticks of the clock (a hundredth of a second): the other process starts in a later one,
# as it would after the minutes the system takes to come round to an id again.
sleep 0.1
other=
for try in 1 2 3 4 5; do
    # A process of another program: its parent (a subshell of the id before) ends at once.
    echo $((ended - 2)) >/proc/sys/kernel/ns_last_pid
    (sleep 60 >/dev/null 2>&1 </dev/null & echo "$!" >"$ROAD_TMP/other")
    read -r other <"$ROAD_TMP/other"
    [ "$other" = "$ended" ] && break
    kill "$other"
    other=
done
if [ -z "$other" ]; then
    echo "FAILED: the ended child's id $ended could not be given to another process in 5 tries"
    exit 1
fi
road_alive "$ended" && { echo "FAILED: the other process of id $ended was taken for the ended child"; status=1; }
road_end_pid "$ended"
if ! kill -0 "$other" 2>/dev/null; then
    echo "FAILED: ending the ended child $ended ended the other process that has its id since"
    status=1
fi
kill "$other" 2>/dev/null

# A child that still runs is ended, group and all, with its status told.
road_spawn running bash -c 'sleep 60 & wait'
running=$ROAD_LAST_PID
road_alive "$running" || { echo "FAILED: the running child $running was not found"; status=1; }
road_end_pid "$running"
if road_alive "$running" || pgrep -g "$running" >/dev/null; then
    echo "FAILED: the running child $running or its group was not ended"
    status=1
fi
[ "$ROAD_END_STATUS" = $((128 + 15)) ] || { echo "FAILED: the running child's status: $ROAD_END_STATUS"; status=1; }

[ "$status" = 0 ] && echo "PASSED"
exit "$status"
