# Shared framework of the road scripts: the analyzer taken through its real windows as a user would, on an X
# server of the script's own, with a fresh home, data and configuration folder, and the results database checked
# with sqlite3 after each step. Sourced by a road script (bash), never run on its own:
#
#   source "$(dirname "$0")/road-common.sh"
#   road_init <display number> <road name>     # skips (77) when a tool is missing; clean-up on every exit
#   road_start_desktop                         # Xvfb + openbox on that display
#   road_start_analyzer                        # the analyzer on the fresh data folder; waits for its main window
#   road_wait_window <title regex> [seconds]   # its id in ROAD_WINDOW (never inside $(...): see there)
#   road_click <window> <x> <y>, road_key <window> <keys...>, road_type <window> <text>
#   road_wait_still [window] [seconds]         # until the screen (or the window) stops changing
#   road_shot <step>                           # build/artifacts/road/<nn>-<step>.png, once the screen is still
#   road_expect_sql <what> <expected> <query>  # fails with the query, what came and what was expected
#   road_wait_redrawn <what> <digest> <x> <y> <w> <h>   # a part of the screen changed (road_region_hash before)
#   road_wait_screen <what> <x> <y> <w> <h> <fx>        # ... shows what the fx expression asks (road_region_fx)
#   road_after <what> <x> <y> <w> <h> <input...>        # an input, then a wait until that part is drawn anew
#   road_stop_analyzer                         # File > Exit (Ctrl+Q); never xdotool windowclose, which only
#                                              # destroys the window and leaves the program running; its exit
#                                              # status must be 0 (so must an analyzer's that the clean-up ends)
#
# Screenshots are numbered from ROAD_FIRST_STEP (0 unless set) so that roads run one after the other share the
# folder; a road's own shots of its last run are removed when it starts again.
# Every wait has a time-out (ROAD_WAIT, seconds, 30 unless set) and none goes past the road's time limit
# (ROAD_TIME_LIMIT, 200 s unless set, counted from the start); every child the script starts (road_spawn) runs
# in a process group of its own and is ended, group and all, when the script ends; a watchdog ends them too
# when the script itself is killed.
# Environment: ROAD_BUILD (the build tree, default <source>/build), ROAD_ARTIFACTS (default
# $ROAD_BUILD/artifacts/road), ROAD_KEEP=1 keeps the temporary folder for a look after the run, ROAD_SETTLE the
# pause after each click or key (seconds, 0.3 unless set; a road that waits for what each input shows sets 0).

set -u
set -o pipefail

ROAD_SOURCE=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
ROAD_BUILD=${ROAD_BUILD:-$ROAD_SOURCE/build}
ROAD_ARTIFACTS=${ROAD_ARTIFACTS:-$ROAD_BUILD/artifacts/road}
ROAD_WAIT=${ROAD_WAIT:-30}
ROAD_TIME_LIMIT=${ROAD_TIME_LIMIT:-200}
ROAD_SETTLE=${ROAD_SETTLE:-0.3}
ROAD_ANALYZER=${ROAD_ANALYZER:-$ROAD_BUILD/resources/KelvoAnalyzer}
ROAD_SKIP=77

ROAD_PIDS=()
# The processes this script started itself (ROAD_PIDS also holds others it is to end).
ROAD_CHILDREN=()
# The start time of each process of ROAD_PIDS, taken when it was added: once a process has ended, the system gives
# its id to another process or thread (of any program: another test's), and only the id with its start time names
# the process this script is to end.
declare -gA ROAD_STARTS=()
ROAD_STEP=0
ROAD_NAME=road
ROAD_TMP=
ROAD_ANALYZER_PID=
ROAD_CLEANED=0

road_log() { printf '[%s %s] %s\n' "$ROAD_NAME" "$(date +%H:%M:%S)" "$*" >&2; }

road_skip()
{
    printf 'SKIPPED: %s\n' "$*" >&2
    exit "$ROAD_SKIP"
}

# The last lines of every child's log, to see what a failed step left behind.
road_dump_logs()
{
    [ -n "$ROAD_TMP" ] || return 0
    local log
    for log in "$ROAD_TMP"/logs/*.out "$ROAD_TMP"/logs/*.log "${ROAD_DATA:-/nonexistent}/KelvoAnalyzer.log"; do
        [ -s "$log" ] || continue
        printf -- '--- %s (last lines)\n' "$(basename "$log")" >&2
        tail -n 15 "$log" >&2
    done
}

road_fail()
{
    local limit=
    [ "$SECONDS" -lt "$ROAD_TIME_LIMIT" ] || limit=" (the road's time limit of ${ROAD_TIME_LIMIT}s is reached)"
    printf 'ROAD FAILED (%s, step %02d): %s%s\n' "$ROAD_NAME" "$ROAD_STEP" "$*" "$limit" >&2
    if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null 2>&1; then
        mkdir -p "$ROAD_ARTIFACTS"
        import -display "$DISPLAY" -window root "$ROAD_ARTIFACTS/failed-$ROAD_NAME.png" 2>/dev/null &&
            printf 'the screen at the failure: %s\n' "$ROAD_ARTIFACTS/failed-$ROAD_NAME.png" >&2
    fi
    [ "${ROAD_NO_DUMP:-0}" = 1 ] || road_dump_logs
    exit 1
}

# road_start_time <pid>: the start time of the process or thread of that id (clock ticks since boot), empty when
# there is none.
road_start_time()
{
    local stat fields
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    # The fields after the program's name, which may hold spaces and parentheses; the start time is the 22nd.
    read -r -a fields <<<"${stat##*) }"
    echo "${fields[19]:-}"
}

# road_track <pid>: a process for the clean-up to end (road_end_pid), with its start time.
road_track()
{
    ROAD_PIDS+=("$1")
    ROAD_STARTS[$1]=$(road_start_time "$1")
}

# road_alive <pid>: true while the process of ROAD_PIDS of that id runs (not another that has its id since).
road_alive()
{
    local start
    start=$(road_start_time "$1")
    [ -n "$start" ] && [ "$start" = "${ROAD_STARTS[$1]:-}" ]
}

# Ends one child, its process group and all: politely, then for good. ROAD_END_STATUS is then its exit status
# (as wait gives it: 128 + the signal's number for one that a signal ended; also when it had ended before),
# "killed" when it did not end on SIGTERM within 5 s, or "unknown" for a process that is not this script's child
# (the analyzer that the launcher started).
road_end_pid()
{
    local pid=$1 i
    ROAD_END_STATUS=
    if road_alive "$pid"; then
        kill -TERM -- "-$pid" 2>/dev/null || kill -TERM "$pid" 2>/dev/null
        for i in $(seq 1 50); do
            road_alive "$pid" || break
            sleep 0.1
        done
        if road_alive "$pid"; then
            ROAD_END_STATUS=killed
            kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null
        fi
    fi
    # The group's other processes (a program's helpers) are ended too, whatever the leader did; but where another
    # process has the id now, the group has no member left (the system gives no id of a living group), and a
    # group of that id is another's.
    if road_alive "$pid" || [ -z "$(road_start_time "$pid")" ]; then
        kill -KILL -- "-$pid" 2>/dev/null
    fi
    local status=unknown
    if printf '%s\n' "${ROAD_CHILDREN[@]}" | grep -qxF -- "$pid"; then
        wait "$pid" 2>/dev/null
        status=$?
    fi
    [ -n "$ROAD_END_STATUS" ] || ROAD_END_STATUS=$status
    return 0
}

# road_analyzer_ended_well <how>: whether ROAD_END_STATUS is an orderly end of the analyzer (status 0, on
# Ctrl+Q or on SIGTERM, which the manual calls a normal end; "unknown" passes, as no status can be had). A
# sanitizer's report ends it with another status.
road_analyzer_ended_well()
{
    case "$ROAD_END_STATUS" in
    0 | unknown) return 0 ;;
    esac
    printf 'ROAD FAILED (%s): the analyzer did not end well %s: exit status %s\n' "$ROAD_NAME" "$1" \
        "$ROAD_END_STATUS" >&2
    return 1
}

road_cleanup()
{
    local status=$?
    [ "$ROAD_CLEANED" = 1 ] && return
    ROAD_CLEANED=1
    trap - EXIT INT TERM HUP
    local i
    # The last started first: the programs before the X server they draw on. An analyzer still running ends
    # on SIGTERM, its orderly quit: any other end fails the road.
    for ((i = ${#ROAD_PIDS[@]} - 1; i >= 0; i--)); do
        road_end_pid "${ROAD_PIDS[$i]}"
        if [ -n "$ROAD_ANALYZER_PID" ] && [ "${ROAD_PIDS[$i]}" = "$ROAD_ANALYZER_PID" ]; then
            road_analyzer_ended_well "on SIGTERM at the road's end" || status=1
            ROAD_ANALYZER_PID=
        fi
    done
    if [ -n "$ROAD_TMP" ] && [ -d "$ROAD_TMP" ]; then
        if [ "${ROAD_KEEP:-0}" = 1 ]; then
            road_log "kept $ROAD_TMP"
        else
            rm -rf "$ROAD_TMP"
        fi
    fi
    exit "$status"
}

# road_init <display number> <road name>: checks the tools, makes the fresh folders, sets the clean-up.
road_init()
{
    local display=$1
    ROAD_NAME=$2
    local tool
    for tool in Xvfb openbox xdotool import sqlite3 setsid timeout; do
        command -v "$tool" >/dev/null 2>&1 || road_skip "$tool is not installed (the road needs Xvfb, openbox, xdotool, imagemagick and sqlite3)"
    done
    [ -x "$ROAD_ANALYZER" ] || road_fail "no analyzer at $ROAD_ANALYZER: build it first"
    trap road_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM HUP
    ROAD_TMP=$(mktemp -d "${TMPDIR:-/tmp}/kelvo-road-$ROAD_NAME.XXXXXX") || road_fail "cannot make a temporary folder"
    mkdir -p "$ROAD_TMP/home" "$ROAD_TMP/data" "$ROAD_TMP/config" "$ROAD_TMP/runtime" "$ROAD_TMP/logs" "$ROAD_ARTIFACTS"
    chmod 700 "$ROAD_TMP/runtime"
    # The watchdog, in a session of its own: once the script is gone, however it ended (killed at a time-out
    # too), it ends the process groups of the children and removes the temporary folder.
    setsid bash -c 'while kill -0 "$1" 2>/dev/null; do sleep 1; done
        if [ -f "$2/groups" ]; then while read -r g; do kill -KILL -- "-$g" 2>/dev/null; done <"$2/groups"; fi
        [ "$3" = 1 ] || rm -rf "$2"' road-watchdog "$$" "$ROAD_TMP" "${ROAD_KEEP:-0}" </dev/null >/dev/null 2>&1 &
    # The screenshots of this road's last run go (another road's, in the same folder, stay).
    if [ -f "$ROAD_ARTIFACTS/.$ROAD_NAME.shots" ]; then
        (cd "$ROAD_ARTIFACTS" && xargs -r rm -f <".$ROAD_NAME.shots")
    fi
    : >"$ROAD_ARTIFACTS/.$ROAD_NAME.shots"
    rm -f "$ROAD_ARTIFACTS/failed-$ROAD_NAME.png"
    ROAD_STEP=${ROAD_FIRST_STEP:-0}
    export HOME=$ROAD_TMP/home
    export XDG_DATA_HOME=$ROAD_TMP/data
    export XDG_CONFIG_HOME=$ROAD_TMP/config
    export XDG_RUNTIME_DIR=$ROAD_TMP/runtime
    export XDG_CACHE_HOME=$ROAD_TMP/home/.cache
    unset KELVO_DATA_DIR KELVO_EXTRA_SERIAL_PORTS QT_QPA_PLATFORM SESSION_MANAGER
    export DISPLAY=":$display"
    export ROAD_DATA=$XDG_DATA_HOME/Kelvo
    export ROAD_INI=$XDG_CONFIG_HOME/Kelvo/KelvoAnalyzer.ini
    export ROAD_DB=${ROAD_DB:-$ROAD_DATA/DataBases/datas.db}
}

# road_spawn <name> <command...>: a child in a process group of its own, its standard output in logs/<name>.out
# and its error output in logs/<name>.log; sets ROAD_LAST_PID.
road_spawn()
{
    local name=$1
    shift
    setsid "$@" >"$ROAD_TMP/logs/$name.out" 2>"$ROAD_TMP/logs/$name.log" </dev/null &
    ROAD_LAST_PID=$!
    road_track "$ROAD_LAST_PID"
    ROAD_CHILDREN+=("$ROAD_LAST_PID")
    echo "$ROAD_LAST_PID" >>"$ROAD_TMP/groups"
}

# road_deadline <seconds>: the end of a wait of that long, within the road's time limit.
road_deadline()
{
    local end=$((SECONDS + $1))
    [ "$end" -le "$ROAD_TIME_LIMIT" ] || end=$ROAD_TIME_LIMIT
    echo "$end"
}

# road_wait_output <name> <regex> [seconds]: waits until the child's standard output holds a matching line.
road_wait_output()
{
    road_wait_until "the line /$2/ from $1" "${3:-$ROAD_WAIT}" grep -Eq "$2" "$ROAD_TMP/logs/$1.out"
}

# road_wait_until <what> <seconds> <command...>: waits until the command succeeds, fails the road after the time.
road_wait_until()
{
    local what=$1 seconds=$2
    shift 2
    local deadline
    deadline=$(road_deadline "$seconds")
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || road_fail "waited ${seconds}s for $what"
        sleep 0.2
    done
}

road_start_desktop()
{
    if [ -e "/tmp/.X11-unix/X${DISPLAY#:}" ]; then
        # Taken (another road, another run): the X server picks a free display and says which.
        road_log "display $DISPLAY is taken; Xvfb picks a free one"
        road_spawn xvfb Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp -noreset
        road_wait_until "the display number of the X server" "$ROAD_WAIT" grep -q '^[0-9]' "$ROAD_TMP/logs/xvfb.out"
        DISPLAY=":$(grep -m1 '^[0-9]' "$ROAD_TMP/logs/xvfb.out")"
        export DISPLAY
    else
        road_spawn xvfb Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp -noreset
    fi
    road_wait_until "the X server on $DISPLAY" "$ROAD_WAIT" xdotool getdisplaygeometry
    road_spawn openbox openbox --sm-disable
    road_wait_until "the window manager" "$ROAD_WAIT" xprop_wm_check
}

# Whether a window manager announces itself on the root window (openbox does once it manages the screen).
xprop_wm_check()
{
    if command -v xprop >/dev/null 2>&1; then
        xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
    else
        pgrep -g "${ROAD_PIDS[-1]}" openbox >/dev/null && sleep 1
    fi
}

# road_window <title regex>: the id of the visible window with that title (the last one), nothing when none.
road_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1; }

# road_wait_window <title regex> [seconds]: waits for the window; its id in ROAD_WINDOW. (Not to be called in
# a command substitution: a failure there would end the substitution only.)
road_wait_window()
{
    local title=$1 seconds=${2:-$ROAD_WAIT} id
    local deadline
    deadline=$(road_deadline "$seconds")
    ROAD_WINDOW=
    while :; do
        id=$(road_window "$title")
        [ -n "$id" ] && { ROAD_WINDOW=$id; return 0; }
        [ "$SECONDS" -lt "$deadline" ] || road_fail "no window titled /$title/ after ${seconds}s (open: $(road_titles))"
        sleep 0.2
    done
}

# road_wait_no_window <title regex> [seconds]: waits until no such window is shown.
road_wait_no_window()
{
    local title=$1 seconds=${2:-$ROAD_WAIT}
    local deadline
    deadline=$(road_deadline "$seconds")
    while [ -n "$(road_window "$title")" ]; do
        [ "$SECONDS" -lt "$deadline" ] || road_fail "the window /$title/ still shown after ${seconds}s"
        sleep 0.2
    done
}

# The titles of the visible windows, for failure messages.
road_titles()
{
    local id out=
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        out+="\"$(xdotool getwindowname "$id" 2>/dev/null)\" "
    done
    echo "$out"
}

# road_size <window>: "<width> <height>" of the window's inside.
road_size() { xwininfo -id "$1" | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w, h }'; }

# road_click_from_right <window> <from right> <y>: a click at a place counted from the window's right edge
# (where right-aligned rows of a dialog that may open wider or narrower stay).
road_click_from_right()
{
    local width
    width=$(road_size "$1" | cut -d' ' -f1)
    road_click "$1" $((width - $2)) "$3"
}

# road_click_screen <x> <y>: a click at a place of the screen (the maximized main window's fixed places).
road_click_screen()
{
    xdotool mousemove "$1" "$2" sleep 0.1 click 1
    road_settle
}

# road_settle: the pause after an input (ROAD_SETTLE).
road_settle() { [ "$ROAD_SETTLE" = 0 ] || sleep "$ROAD_SETTLE"; }

# road_focus <window>: raises and focuses it so that keys go to it (nothing to do when it is the active one).
road_focus()
{
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1" >/dev/null 2>&1
    [ "$ROAD_SETTLE" = 0 ] || sleep 0.2
}

# road_click <window> <x> <y> [button]: a click at a place relative to the window.
road_click()
{
    road_focus "$1"
    xdotool mousemove --window "$1" "$2" "$3" sleep 0.1 click "${4:-1}"
    road_settle
}

road_double_click()
{
    road_focus "$1"
    xdotool mousemove --window "$1" "$2" "$3" sleep 0.1 click --repeat 2 --delay 80 1
    road_settle
}

# road_has_keyboard <window>: the X server sends the keys to that window.
road_has_keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# road_type <window> <text>: types into the focused widget of the window, once the window has the keyboard and is
# drawn (a dialog shown under load is visible, then placed and focused by the window manager, then painted with its
# field focused: keys typed earlier go to the window before it or are lost).
road_type()
{
    road_focus "$1"
    road_wait_until "the keyboard on the window $1" "$ROAD_WAIT" road_has_keyboard "$1"
    road_wait_still "$1" 2
    xdotool type --delay 20 -- "$2"
    [ "$ROAD_SETTLE" = 0 ] || sleep 0.2
}

# road_key <window> <key...>: presses keys (xdotool names: Return, Tab, ctrl+a, alt+f ...).
road_key()
{
    local window=$1
    shift
    road_focus "$window"
    road_wait_until "the keyboard on the window $window" "$ROAD_WAIT" road_has_keyboard "$window"
    xdotool key --delay 80 "$@"
    road_settle
}

# road_wait_still [window] [seconds]: waits until two captures of the screen (or of the window) a moment apart
# are the same: what the last input made is drawn. A screen that keeps changing (a busy wheel, a blinking
# cursor caught twice) ends the wait after the seconds (3 unless given) without failing the road.
road_wait_still()
{
    local window=${1:-root} seconds=${2:-3} last= now deadline
    deadline=$(road_deadline "$seconds")
    while :; do
        now=$(import -display "$DISPLAY" -window "$window" rgb:- 2>/dev/null | md5sum)
        [ -n "$last" ] && [ "$now" = "$last" ] && return 0
        [ "$SECONDS" -lt "$deadline" ] || return 0
        last=$now
        sleep 0.1
    done
}

# road_capture <file>: the screen as a PNG without time stamps (the same screen gives the same bytes).
road_capture()
{
    import -display "$DISPLAY" -window root -define png:exclude-chunks=date,time "$1" ||
        road_fail "cannot take the screenshot $1"
}

# road_shot <step>: the whole screen into <artifacts>/<nn>-<step>.png, numbered in the order of the steps, once
# two captures in a row are the same (the step's windows drawn).
road_shot()
{
    ROAD_STEP=$((ROAD_STEP + 1))
    local file next deadline
    file=$(printf '%s/%02d-%s.png' "$ROAD_ARTIFACTS" "$ROAD_STEP" "$1")
    next=$ROAD_TMP/next-shot.png
    deadline=$(road_deadline 3)
    road_capture "$file"
    while :; do
        sleep 0.1
        road_capture "$next"
        cmp -s "$file" "$next" && break
        mv -f "$next" "$file"
        [ "$SECONDS" -lt "$deadline" ] || break
    done
    rm -f "$next"
    basename "$file" >>"$ROAD_ARTIFACTS/.$ROAD_NAME.shots"
    road_log "step $ROAD_STEP: $1 ($file)"
}

# road_sql <query>: one value (or rows) from the results database.
road_sql()
{
    [ -f "$ROAD_DB" ] || road_fail "no results database at $ROAD_DB"
    sqlite3 -batch -noheader -cmd '.timeout 5000' "file:$ROAD_DB?mode=ro" "$1" 2>&1
}

# road_expect_sql <what> <expected> <query>: the query's answer must be the expected text.
road_expect_sql()
{
    local what=$1 expected=$2 query=$3 got
    got=$(road_sql "$query")
    [ "$got" = "$expected" ] ||
        road_fail "$what: sqlite3 gives '$got', expected '$expected' (query: $query; database: $ROAD_DB)"
    road_log "ok: $what = $got"
}

# road_wait_sql <what> <expected> <query> [seconds]: waits until the query gives the expected text (a transfer
# still storing).
road_wait_sql()
{
    local what=$1 expected=$2 query=$3 seconds=${4:-$ROAD_WAIT} got
    local deadline
    deadline=$(road_deadline "$seconds")
    while :; do
        got=$(road_sql "$query")
        [ "$got" = "$expected" ] && { road_log "ok: $what = $got"; return 0; }
        [ "$SECONDS" -lt "$deadline" ] ||
            road_fail "$what: after ${seconds}s sqlite3 gives '$got', expected '$expected' (query: $query; database: $ROAD_DB)"
        sleep 0.5
    done
}

# road_count <table> [where]: the rows of a table.
road_count() { road_sql "SELECT COUNT(*) FROM $1${2:+ WHERE $2};"; }

# road_expect_stored_once <what> <table> <key columns>: no key is stored twice.
road_expect_stored_once()
{
    road_expect_sql "$1 stored once" 0 \
        "SELECT COUNT(*) FROM (SELECT 1 FROM $2 GROUP BY $3 HAVING COUNT(*) > 1);"
}

# road_start_analyzer [arguments...]: the analyzer on the fresh folders; waits for its main window (its id in
# ROAD_MAIN; ROAD_MAIN_TITLE is the title's pattern).
road_start_analyzer()
{
    road_spawn analyzer "$ROAD_ANALYZER" "$@"
    ROAD_ANALYZER_PID=$ROAD_LAST_PID
    road_wait_window "${ROAD_MAIN_TITLE:-^Kelvo Analyzer\$}" 60
    ROAD_MAIN=$ROAD_WINDOW
}

# road_stop_analyzer: ends it as a user would (File > Exit, Ctrl+Q), then for good if it does not go.
road_stop_analyzer()
{
    [ -n "$ROAD_ANALYZER_PID" ] || return 0
    if road_alive "$ROAD_ANALYZER_PID" && [ -n "$(road_window "${ROAD_MAIN_TITLE:-^Kelvo Analyzer\$}")" ]; then
        road_key "$ROAD_MAIN" ctrl+q
        local deadline
        deadline=$(road_deadline "$ROAD_WAIT")
        while road_alive "$ROAD_ANALYZER_PID" && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.2; done
    fi
    local how="on Ctrl+Q"
    if road_alive "$ROAD_ANALYZER_PID"; then
        road_log "the analyzer did not end on Ctrl+Q within ${ROAD_WAIT}s: ended"
        how="on SIGTERM after Ctrl+Q"
    fi
    road_end_pid "$ROAD_ANALYZER_PID"
    ROAD_ANALYZER_PID=
    road_analyzer_ended_well "$how" || road_fail "the analyzer's exit status after File > Exit"
}

# What the screen shows, part by part, to wait for what the user sees instead of sleeping.
# road_region_hash <x> <y> <w> <h>: a digest of that part of the screen now.
road_region_hash() { import -display "$DISPLAY" -window root -crop "$3x$4+$1+$2" +repage rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }

# road_region_fx <x> <y> <w> <h> <expression>: an imagemagick fx expression over that part of the screen (mean,
# mean.r, mean.g ...; 0 to 1), e.g. 'mean<0.97' (not blank) or 'mean.g-mean.r>0.2' (green).
road_region_fx()
{
    import -display "$DISPLAY" -window root -crop "$3x$4+$1+$2" +repage png:- 2>/dev/null |
        convert - -format "%[fx:$5]" info: 2>/dev/null
}

# road_wait_redrawn <what> <digest before> <x> <y> <w> <h> [seconds]: waits until that part of the screen shows
# something else than the digest taken before (road_region_hash), and then holds still between two looks.
road_wait_redrawn()
{
    local what=$1 before=$2 x=$3 y=$4 w=$5 h=$6 seconds=${7:-$ROAD_WAIT} now last=
    local deadline
    deadline=$(road_deadline "$seconds")
    while :; do
        now=$(road_region_hash "$x" "$y" "$w" "$h")
        [ "$now" != "$before" ] && [ "$now" = "$last" ] && return 0
        last=$now
        [ "$SECONDS" -lt "$deadline" ] || road_fail "waited ${seconds}s for $what to show on the screen"
        sleep 0.2
    done
}

# road_after <what> <x> <y> <w> <h> <command...>: runs the input command, then waits until that part of the screen
# shows what it made (road_wait_redrawn): the next input goes to what is drawn, however late a stalled program or
# X server draws it.
road_after()
{
    local what=$1 before
    local region=("$2" "$3" "$4" "$5")
    shift 5
    before=$(road_region_hash "${region[@]}")
    "$@"
    road_wait_redrawn "$what" "$before" "${region[@]}"
}
# Parts of the maximized main window's File menu and of its Database submenu, once shown (under the toolbar
# before).
ROAD_FILE_MENU=(30 45 60 14)
ROAD_DATABASE_MENU=(300 72 60 12)

# road_wait_screen <what> <x> <y> <w> <h> <expression> [seconds]: waits until the fx expression holds over that
# part of the screen (road_region_fx).
road_region_holds() { [ "$(road_region_fx "$@")" = 1 ]; }
road_wait_screen()
{
    road_wait_until "$1 (the screen at $4x$5+$2+$3: $6)" "${7:-$ROAD_WAIT}" road_region_holds "$2" "$3" "$4" "$5" "$6"
}
