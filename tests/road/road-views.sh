#!/bin/bash
# The road through the result views and the database maintenance, taken as a user takes it: the real analyzer
# under Xvfb and openbox, driven through its windows with xdotool, on a fresh data and configuration folder
# holding a results database made with results and curves. Each step leaves a screenshot in the artifacts
# folder and is checked with sqlite3 on the files the analyzer leaves.
#
#   tests/road/road-views.sh            the road (exit 0 passed, 1 failed, 77 skipped: no Xvfb or no build)
#   ROAD_SCALE=1 tests/road/road-views.sh   also the views and a report on the million-result database
#
# Environment: KELVO_ANALYZER_EXE, KELVO_MAKE_ROAD_DATABASE, KELVO_ROAD_ARTIFACTS (the build's by default),
# ROAD_DISPLAY (the X display number, 73 by default).
set -u

here=$(cd "$(dirname "$0")" && pwd)
build=${KELVO_BUILD_DIR:-$here/../../build}
analyzer=${KELVO_ANALYZER_EXE:-$build/resources/KelvoAnalyzer}
makedb=${KELVO_MAKE_ROAD_DATABASE:-$build/tests/road/make_road_database}
artifacts=${KELVO_ROAD_ARTIFACTS:-$build/artifacts/road}
display=:${ROAD_DISPLAY:-73}

for tool in Xvfb openbox xdotool import sqlite3; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
for program in "$analyzer" "$makedb"; do
    if [ ! -x "$program" ]; then
        echo "SKIP: $program is not built"
        exit 77
    fi
done

work=$(mktemp -d /tmp/road-views.XXXXXX)
mkdir -p "$artifacts" "$work/home" "$work/config" "$work/data/DataBases" "$work/bin" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/runtime KELVO_DATA_DIR=$work/data DISPLAY=$display QT_QPA_PLATFORM=xcb
unset KELVO_EXTRA_SERIAL_PORTS
# What the analyzer opens after an export is noted here instead of started.
printf '#!/bin/sh\necho "$@" >> %s/opened.txt\n' "$work" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH

pids=()
failures=0
step=0
cleanup() {
    local pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        kill "$pid" 2>/dev/null && { for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done; }
        kill -9 "$pid" 2>/dev/null
    done
    [ "${ROAD_KEEP:-0}" = 1 ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT

say() { echo "[$(date +%T)] $*"; }
fail() { say "FAIL: $*"; failures=$((failures + 1)); }
check() { # check <what> <found> <expected>
    if [ "$2" = "$3" ]; then say "ok: $1 ($2)"; else fail "$1: $2, expected $3"; fi
}

# Waits (at most $1 seconds) until the command after it succeeds.
wait_for() {
    local limit=$1
    shift
    local end=$((SECONDS + limit))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -ge $end ] && return 1
        sleep 0.2
    done
}

shot() { # shot <name>: the whole screen
    step=$((step + 1))
    local file
    file=$(printf '%s/%02d-%s.png' "$artifacts" "$step" "$1")
    import -display "$display" -window root "$file" 2>/dev/null || fail "no screenshot $file"
    say "screenshot $file"
}

window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1; }
has_window() { [ -n "$(window_named "$1")" ]; }
# Waits for a window whose title matches $1 and makes it the active one.
wait_window() {
    local limit=${2:-30}
    if ! wait_for "$limit" has_window "$1"; then
        fail "no window \"$1\" after ${limit}s"
        return 1
    fi
    local id
    id=$(window_named "$1")
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus "$id" 2>/dev/null
    sleep 0.3
}
gone_window() { ! has_window "$1"; }
wait_gone() { wait_for "${2:-30}" gone_window "$1" || fail "window \"$1\" still open after ${2:-30}s"; }

key() { xdotool key --clearmodifiers "$@"; sleep 0.4; }
type_text() { xdotool type --delay 20 "$1"; sleep 0.2; }
click() { # click <x> <y> [button]
    xdotool mousemove --sync "$1" "$2" click "${3:-1}"
    sleep 0.5
}
dclick() { xdotool mousemove --sync "$1" "$2" click --repeat 2 --delay 80 1; sleep 0.5; }

sq() { sqlite3 -batch -noheader "$@"; }
results_db=$work/data/DataBases/datas.db

started() { # started <pid>: the process runs
    kill -0 "$1" 2>/dev/null
}

analyzer_pid=
start_analyzer() {
    "$analyzer" --data-dir "$work/data" >>"$work/analyzer.out" 2>&1 &
    analyzer_pid=$!
    pids+=("$analyzer_pid")
    wait_window "Kelvo Analyzer" 60 || return 1
}
stop_analyzer() {
    [ -n "$analyzer_pid" ] || return 0
    local id
    id=$(window_named "^Kelvo Analyzer")
    [ -n "$id" ] && { xdotool windowactivate --sync "$id" 2>/dev/null; key ctrl+q; }
    if ! wait_for 30 bash -c "! kill -0 $analyzer_pid"; then
        fail "the analyzer did not end within 30 s of Ctrl+Q"
        kill "$analyzer_pid" 2>/dev/null
    fi
    wait "$analyzer_pid" 2>/dev/null
    analyzer_pid=
}

# ---- the screen ----------------------------------------------------------------------------------------------
rm -f "$artifacts"/[0-9][0-9]-*.png
Xvfb "$display" -screen 0 1360x850x24 -nolisten tcp >"$work/xvfb.out" 2>&1 &
pids+=($!)
if ! wait_for 20 xdotool getdisplaygeometry; then
    echo "SKIP: Xvfb did not start on $display"
    cat "$work/xvfb.out"
    exit 77
fi
openbox >"$work/openbox.out" 2>&1 &
pids+=($!)
sleep 1

# ---- the results database: 2 controllers, 4 units, 240 results with their curves -----------------------------
say "making the results database"
"$makedb" "$results_db" 7 || { fail "the results database was not made"; exit 1; }
# The controllers' places, as a configured plant lists them (the tree shows controllers under listed places).
sq "$results_db" "INSERT OR IGNORE INTO Factory_table SELECT DISTINCT ctrl_factory, '' FROM Controllers_table;
INSERT OR IGNORE INTO AssemblyLine_table SELECT DISTINCT ctrl_factory, ctrl_assemblyLine, '' FROM Controllers_table;
INSERT OR IGNORE INTO WorkingArea_table SELECT DISTINCT ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, '' FROM Controllers_table;"
total=$(sq "$results_db" "SELECT count(*) FROM Result_table")
curves=$(sq "$results_db" "SELECT count(*) FROM CurvesResults_table")
say "database: $total results, $curves curves"

# ---- the views ---------------------------------------------------------------------------------------------
# Screen places (1360x850, the main window maximised by openbox): the controllers tree rows, the column filter
# buttons of the result views, the left pages (Factory, Profile, Filter), the curve window's toolbar.
ctrl7=(158 271)      # "Simulated controller 7" in the first window's tree (3 px lower once tabs show close buttons)
controller1=$(sq "$results_db" "SELECT count(*) FROM Result_table WHERE res_cUniqueIdentifier=1")
nok1=$(sq "$results_db" "SELECT count(*) FROM Result_table WHERE res_cUniqueIdentifier=1 AND res_status=-1")
ok1=$(sq "$results_db" "SELECT count(*) FROM Result_table WHERE res_cUniqueIdentifier=1 AND res_status=1")
pset1=$(sq "$results_db" "SELECT count(*) FROM Result_table WHERE res_cUniqueIdentifier=1 AND res_psetNum=1")
exports=$work/data/Exports

# A CSV export of the current view through File > CSV export (Ctrl+W) into $1; its results are its lines that
# start a result (the step column blank), the others being the result's tool rows.
csv_export() {
    key ctrl+w
    wait_window "CSV export" 20 || return 1
    key ctrl+a
    type_text "$1"
    key Return
    wait_gone "CSV export" 20
    wait_for 30 test -s "$1" || fail "no CSV file $1"
}
csv_results() { awk -F';' 'NR > 1 && $10 == " "' "$1" | wc -l; }

start_analyzer || exit 1
wait_for 20 true
sleep 2
shot controllers-tree

say "the tightening results of controller 7"
click "${ctrl7[@]}"
sleep 3
shot tightening-results
csv_export "$exports/all.csv"
check "CSV export of the view: results" "$(csv_results "$exports/all.csv")" "$controller1"
check "the export was opened for the user" "$(grep -c all.csv "$work/opened.txt" 2>/dev/null)" 1

say "the next page"
click 938 139
sleep 2
shot next-page

say "filter by menu: the status column's Not OK"
click 418 214
sleep 1
shot status-menu
click 480 301
sleep 3
shot filter-not-ok
csv_export "$exports/nok.csv"
check "view filtered by the status menu: results" "$(csv_results "$exports/nok.csv")" "$nok1"
check "... all of them Not OK" "$(awk -F';' 'NR > 1 && $10 == " " && $2 != "NOK"' "$exports/nok.csv" | wc -l)" 0

say "filter by profile: a new filter profile, PSet 1"
click 22 812          # the Filter page
sleep 1
click 14 219          # a new filter profile
sleep 1
click 254 273         # "Add a filter"
sleep 1
click 208 763         # PSet
sleep 1
click 200 338         # its value
type_text 1
key Tab
click 180 812         # Apply
sleep 3
shot filter-profile-pset1
csv_export "$exports/pset1.csv"
check "view filtered by the profile: results" "$(csv_results "$exports/pset1.csv")" "$pset1"
check "... all of them of PSet 1" "$(awk -F';' 'NR > 1 && $10 == " " && $8 != "1"' "$exports/pset1.csv" | wc -l)" 0
check "the filter profile is stored with its condition" \
    "$(sq "$work/data/DataBases/settings.db" "SELECT count(*) FROM FilterProfile_table p JOIN Filter_table f ON f.Filter_Id = p.FilterProfile_id WHERE f.Filter_Value1 = '1'")" 1

say "a curve window: every curve of the page"
key ctrl+o
sleep 2
click 158 274         # controller 7 in the curve window's tree
sleep 3
click 468 216         # the curves column's box: every curve of the page
sleep 4
shot curves
click 405 562         # the markers list
sleep 1
click 287 559         # all markers
sleep 1
shot curve-markers
key Escape
click 205 562         # the curve export
wait_window "CSV export" 20 && {
    key ctrl+a
    type_text "$exports/curves.csv"
    key Return
    wait_gone "CSV export" 20
}
wait_for 20 test -s "$exports/curves.csv" || fail "no curve export"
# One section a curve (its label line starts with the separator), 10 curves at most at once.
check "curve export: curves" "$(grep -c '^;' "$exports/curves.csv")" 10
check "curve export: points of every curve" "$(awk -F';' 'NF != 2' "$exports/curves.csv" | wc -l)" 0

say "a report and the statistics"
key ctrl+p
sleep 2
click 158 274
sleep 4
shot report
click 516 122         # the Statistics tab
sleep 4
shot statistics
say "report checked by eye against sqlite3: OK $ok1, Not OK $nok1"

# ---- the database maintenance ------------------------------------------------------------------------------
say "backup (Ctrl+S)"
key ctrl+s
wait_window "Backup" 20
key ctrl+a
type_text road-backup.db
key Return
backup=$work/data/Backup/road-backup.db
wait_for 60 test -s "$backup" || fail "no backup file"
sleep 2
shot backup-written
key Return
check "backup: results" "$(sq "$backup" "SELECT count(*) FROM Result_table")" "$total"
check "backup: curves" "$(sq "$backup" "SELECT count(*) FROM CurvesResults_table")" "$curves"
check "backup: integrity" "$(sq "$backup" "PRAGMA integrity_check")" ok

open_archive_dialog() {
    click 20 29
    key Down Right Down Down Down Return
    wait_window "Database archive configuration" 20
}

say "archive: results older than 2 months offered, the last month kept"
open_archive_dialog
click 331 261          # "Offer the archive of old results"
xdotool mousemove --sync 442 360 click --repeat 3 1; key ctrl+a; type_text 1; key Tab
xdotool mousemove --sync 845 360 click --repeat 3 1; key ctrl+a; type_text 2; key Tab
shot archive-configuration
click 888 508          # OK
stop_analyzer
start_analyzer || exit 1
sleep 3
shot archive-offered
key Return             # Yes
archive_folder=$work/data/DataBases/Archives
wait_for 60 bash -c "ls $archive_folder/*.db" || fail "no archive file"
sleep 3
shot archived
archive=$(ls "$archive_folder"/*.db 2>/dev/null | head -1)
old=$(sq "$backup" "SELECT count(*) FROM Result_table WHERE res_date < datetime('now', '-1 month')")
check "archive: results moved there" "$(sq "$archive" "SELECT count(*) FROM Result_table")" "$old"
check "archive: results left" "$(sq "$results_db" "SELECT count(*) FROM Result_table")" "$((total - old))"
check "archive: tool rows left" "$(sq "$results_db" "SELECT count(*) FROM Tools_table")" \
    "$(sq "$backup" "SELECT count(*) FROM Tools_table t JOIN Result_table r ON t.tools_resGUIDFirstPart=r.res_GUIDFirstPart AND t.tools_resGUIDSecondPart=r.res_GUIDSecondPart AND t.tools_resNum=r.res_resNum WHERE r.res_date >= datetime('now', '-1 month')")"
check "archive: curves there" "$(sq "$archive" "SELECT count(*) FROM CurvesResults_table")" "$curves"
check "archive: its type" "$(sq "$archive" "SELECT info_value FROM InfoBase_table WHERE info_name = 'BaseType'")" Archive

say "purge"
sq "$results_db" "SELECT count(*) FROM PsetInfo_table" >/dev/null
open_archive_dialog
click 400 508          # "Purge the database"
wait_window "Purge the database" 20
key Return             # OK
wait_for 60 bash -c "[ \$(sqlite3 '$results_db' 'SELECT count(*) FROM PsetInfo_table') = 0 ]" || fail "PSets left after the purge"
sleep 2
shot purged
for table in Result_table Tools_table CurvesResults_table PsetInfo_table; do
    check "purge: $table" "$(sq "$results_db" "SELECT count(*) FROM $table")" 0
done
check "purge: controllers kept" "$(sq "$results_db" "SELECT count(*) FROM Controllers_table")" 2
key Escape

stop_analyzer

# ---- scale: the views and a report on the million-result database (ROAD_SCALE=1) -----------------------------
# Times from the click to the screen showing what was asked, measured on screenshots of the screen places that
# change: the first rows of the view, the report's results pie (green), its stop-source bars (red).
region_hash() { import -display "$display" -window root -crop "$3x$4+$1+$2" +repage rgb:- 2>/dev/null | md5sum; }
region_fx() { import -display "$display" -window root -crop "$3x$4+$1+$2" +repage -format "%[fx:$5]" info: 2>/dev/null; }
now() { date +%s.%N; }
since() { echo "$(now) - $1" | bc | awk '{printf "%.2f", $1}'; }
# Waits (at most $1 s) until the fx expression $6 over the region $2..$5 holds (is 1).
wait_fx() {
    local end=$((SECONDS + $1))
    until [ "$(region_fx "$2" "$3" "$4" "$5" "$6")" = 1 ]; do
        [ $SECONDS -ge $end ] && return 1
        sleep 0.05
    done
}
# The time of a click until the first rows of the view changed and show something.
time_rows() { # time_rows <what> <x> <y>
    local before start
    before=$(region_hash 370 228 900 180)
    start=$(now)
    xdotool mousemove --sync "$2" "$3" click 1
    local end=$((SECONDS + 120))
    until [ "$(region_hash 370 228 900 180)" != "$before" ] && [ "$(region_fx 370 228 900 180 'mean<0.97')" = 1 ]; do
        [ $SECONDS -ge $end ] && { fail "scale: $1 not shown within 120 s"; return; }
        sleep 0.05
    done
    figures+=("$1: $(since "$start") s")
}

figures=()
if [ "${ROAD_SCALE:-0}" = 1 ]; then
    say "scale: the million-result database"
    million=$("$makedb" --million 2>/dev/null | tail -1)
    if [ ! -s "$million" ]; then
        fail "no million-result database"
    else
        cp "$million" "$results_db"
        sq "$results_db" "INSERT OR IGNORE INTO Factory_table SELECT DISTINCT ctrl_factory, '' FROM Controllers_table;
INSERT OR IGNORE INTO AssemblyLine_table SELECT DISTINCT ctrl_factory, ctrl_assemblyLine, '' FROM Controllers_table;
INSERT OR IGNORE INTO WorkingArea_table SELECT DISTINCT ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, '' FROM Controllers_table;
"
        sq "$work/data/DataBases/settings.db" "UPDATE SoftParameters SET soft_paramArchive = NULL"
        start=$(now)
        "$analyzer" --data-dir "$work/data" >>"$work/analyzer.out" 2>&1 &
        analyzer_pid=$!
        pids+=("$analyzer_pid")
        # The file is over the size limit: the analyzer says so before anything else.
        wait_window "Database too large" 60 && figures+=("start to its first window (the size warning): $(since "$start") s")
        shot scale-too-large
        key Return
        wait_window "^Kelvo Analyzer" 60
        sleep 2
        shot scale-tree
        time_rows "tightening view of a 100,000-result controller" 161 290
        time_rows "next page" 938 139
        time_rows "last page" 970 139
        time_rows "sort by result number" 600 178
        click 418 214
        sleep 1
        time_rows "status menu filter Not OK" 480 301
        shot scale-view
        key ctrl+p
        sleep 3
        start=$(now)
        click 161 293
        wait_fx 120 420 230 260 250 'mean.g-mean.r>0.2' && figures+=("report of a controller, results pie: $(since "$start") s")
        sleep 0.3
        wait_fx 120 420 520 920 280 'mean.r-mean.g>0.02' && figures+=("report of a controller, complete: $(since "$start") s")
        start=$(now)
        click 64 217
        wait_fx 10 420 230 260 250 'mean.g-mean.r<0.1'
        wait_fx 200 420 230 260 250 'mean.g-mean.r>0.2' && figures+=("report of the factory (1,000,000), results pie: $(since "$start") s")
        wait_fx 200 420 520 920 280 'mean.r-mean.g>0.02' && figures+=("report of the factory, complete: $(since "$start") s")
        shot scale-report
        start=$(now)
        click 516 122
        sleep 0.2
        wait_fx 200 420 200 260 270 'mean.g-mean.r>0.2' && figures+=("statistics of the factory: $(since "$start") s")
        shot scale-statistics
        stop_analyzer
        for figure in "${figures[@]}"; do say "scale: $figure"; done
    fi
fi

[ $failures -eq 0 ] && say "PASSED" || say "FAILED: $failures check(s)"
[ $failures -eq 0 ]
