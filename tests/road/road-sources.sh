#!/usr/bin/env bash
# The source roads, taken as a new user takes them from the README, through the analyzer's windows on a fresh
# data and configuration folder: a transfer from the simulated controller over TLS (twice: the second stores
# nothing new), a controller database export and an older results database imported, a docking-station
# transfer from the simulated station with battery tools of several interface versions, and the launcher
# starting the analyzer. After each step the results database is checked with sqlite3: what the source holds
# is stored, and stored once. Screenshots: build/artifacts/road/<nn>-<step>.png.
#   tests/road/road-sources.sh [display number, 72 unless given]
#   ROAD_SCALE=1 tests/road/road-sources.sh   then a docking-station transfer of a tool's full memory, timed
# (ROAD_SCALE_RESULTS results, 65535 unless set: the most a tool's result count can tell; never in CI)
# ROAD_LAUNCHER=0 leaves the launcher's step out: ctest sets it in a tree built without the launcher
# (-DKELVO_BUILD_LAUNCHER=OFF, as the sanitizer trees are); the road then says that it left the step out.
# ROAD_STATION_EXPECTED=fail marks the docking-station step as expected to fail (a failure there is reported and
# the road goes on); ROAD_STATION_EXPECTED=pass makes it count.
# Each input is followed by a wait for what it shows (a window, a still screen, a row), not by a pause: ROAD_SETTLE
# gives a pause after every input again.
ROAD_SETTLE=${ROAD_SETTLE:-0}
ROAD_SCALE=${ROAD_SCALE:-0}
[ "$ROAD_SCALE" = 1 ] && ROAD_TIME_LIMIT=${ROAD_TIME_LIMIT:-7200}
source "$(dirname "$0")/road-common.sh"

road_init "${1:-${ROAD_DISPLAY:-72}}" sources
ROAD_STATION_EXPECTED=${ROAD_STATION_EXPECTED:-pass}
ROAD_LAUNCHER=${ROAD_LAUNCHER:-1}
SIMULATOR=$ROAD_BUILD/tests/peers/kelvo_simulator
STATION=$ROAD_BUILD/tests/peers/kelvo_station
LAUNCHER=$ROAD_BUILD/launcher/KelvoLauncher
REGISTER=$ROAD_BUILD/launcher/KelvoRegisterPrograms
MAKE_SOURCES=${ROAD_MAKE_SOURCES:-$ROAD_BUILD/tests/road/make_road_sources}
PROGRAMS=("$SIMULATOR" "$STATION" "$MAKE_SOURCES")
[ "$ROAD_LAUNCHER" = 0 ] || PROGRAMS+=("$LAUNCHER" "$REGISTER")
for program in "${PROGRAMS[@]}"; do
    [ -x "$program" ] || road_fail "no $program: build everything first (cmake --build build)"
done

# ---- what the user brings: the simulated controller and the simulated docking station (both start while the rest
# is made), the files
# The address field takes the controller ports only; the first of them that is free here (8443 tried first).
start_simulator()
{
    road_spawn simulator "$SIMULATOR" --folder "$ROAD_TMP/simulator" --seed 1 --port "$1"
    SIMULATOR_PID=$ROAD_LAST_PID
}
start_simulator 8443
# The docking station: one port per battery tool, of three interface versions.
road_spawn station "$STATION" --tool 57 --seed 3 --standalone --tool 45 --seed 4 --standalone --tool 41 --seed 5 --standalone
STATION_PID=$ROAD_LAST_PID
if [ "$ROAD_SCALE" = 1 ]; then
    # The tool of the scale step, its memory full; making its records takes a while, so it starts first.
    SCALE_RESULTS=${ROAD_SCALE_RESULTS:-65535}
    road_spawn scale-station "$STATION" --tool 57 --seed 11 --standalone --results "$SCALE_RESULTS" --curves 0
fi
"$MAKE_SOURCES" "$ROAD_TMP/files" >"$ROAD_TMP/logs/files.out" 2>"$ROAD_TMP/logs/files.log" ||
    road_fail "the export and the old database could not be made"
# <file> controller=<name> results=<n> curves=<n> ...: the figure of one file.
file_figure() { grep "^$ROAD_TMP/files/$1 " "$ROAD_TMP/logs/files.out" | sed -E "s/.* $2=([^=]*)( [a-z]+=.*|$)/\1/"; }

road_start_desktop

SIMULATOR_PORT=
for port in 8443 63443 63130; do
    [ "$port" = 8443 ] || start_simulator "$port"
    deadline=$((SECONDS + ROAD_WAIT))
    while kill -0 "$SIMULATOR_PID" 2>/dev/null && ! grep -q '^Simulated controller on' "$ROAD_TMP/logs/simulator.out"; do
        [ "$SECONDS" -lt "$deadline" ] || road_fail "the simulator did not start"
        sleep 0.2
    done
    if grep -q '^Simulated controller on' "$ROAD_TMP/logs/simulator.out"; then
        SIMULATOR_PORT=$port
        break
    fi
done
[ -n "$SIMULATOR_PORT" ] || road_fail "the simulator could listen on none of the controller ports 8443, 63443, 63130"
road_wait_output simulator '^  unit '
# "  unit 1: 2 tools, results 1 to 40, 3 PSets, 12 curves ...": what the controller serves, summed over units.
SIM_RESULTS=$(sed -nE 's/^  unit [0-9]+: .*results ([0-9]+) to ([0-9]+),.*/\1 \2/p' "$ROAD_TMP/logs/simulator.out" |
    awk '{ n += $2 - $1 + 1 } END { print n + 0 }')
SIM_CURVES=$(sed -nE 's/^  unit [0-9]+: .*PSets, ([0-9]+) curves.*/\1/p' "$ROAD_TMP/logs/simulator.out" |
    awk '{ n += $1 } END { print n + 0 }')
SIM_NAME=$(sed -nE 's/^Controller "([^"]*)".*/\1/p' "$ROAD_TMP/logs/simulator.out")

station_ports() { [ "$(grep -c '^/dev/' "$ROAD_TMP/logs/station.out")" -ge 3 ]; }
road_wait_until "the station's three ports" "$ROAD_WAIT" station_ports
KELVO_EXTRA_SERIAL_PORTS=$(grep '^/dev/' "$ROAD_TMP/logs/station.out" | paste -sd:)
export KELVO_EXTRA_SERIAL_PORTS

# The README: copy the simulator's [ControllerTls] group (the first lines it prints) into KelvoAnalyzer.ini.
mkdir -p "$(dirname "$ROAD_INI")"
sed -n '/^\[ControllerTls\]/,/^PeerName=/p' "$ROAD_TMP/logs/simulator.out" >"$ROAD_INI"
grep -q '^PeerName=' "$ROAD_INI" || road_fail "the simulator printed no [ControllerTls] group"

# ---- 1: the first start makes the data folder and an empty results database
road_start_analyzer
road_wait_until "the results database" "$ROAD_WAIT" test -s "$ROAD_DB"
road_shot first-start
road_expect_sql "results in a fresh database" 0 "SELECT COUNT(*) FROM Result_table;"

# ---- 2: a place for the systems: a factory, an assembly line and a working area, each with its proposed name
# (the tool bar of the controllers panel: add factory, add assembly line, add working area)
make_places()
{
    local place dialog
    for place in "16 Factory" "53 Assembly line" "90 Working area"; do
        road_focus "$ROAD_MAIN"
        road_click_screen "${place%% *}" 169
        road_wait_window "^${place#* }\$"
        dialog=$ROAD_WINDOW
        road_key "$dialog" Return
        road_wait_no_window "^${place#* }\$"
    done
}
make_places
road_shot place-made
road_expect_sql "the working area" 1 "SELECT COUNT(*) FROM WorkingArea_table;"

# Every result and curve of one controller, stored once.
expect_controller()
{
    local what=$1 name=$2 results=$3 curves=$4
    road_expect_sql "$what: controllers named \"$name\"" 1 "SELECT COUNT(*) FROM Controllers_table WHERE ctrl_name = '$name';"
    road_expect_sql "$what: results of \"$name\"" "$results" \
        "SELECT COUNT(*) FROM Result_table r JOIN Controllers_table c ON r.res_cUniqueIdentifier = c.ctrl_uniqueIdentifier
         WHERE c.ctrl_name = '$name';"
    road_expect_sql "$what: curves of \"$name\"" "$curves" \
        "SELECT COUNT(*) FROM CurvesResults_table v JOIN Controllers_table c ON v.curve_cUniqueIdentifier = c.ctrl_uniqueIdentifier
         WHERE c.ctrl_name = '$name';"
    road_expect_stored_once "$what: results" Result_table "res_GUIDFirstPart, res_GUIDSecondPart"
    road_expect_stored_once "$what: result numbers" Result_table "res_cUniqueIdentifier, res_tuID, res_resNum"
    road_expect_stored_once "$what: curves" CurvesResults_table "curve_GUIDFirstPart, curve_GUIDSecondPart"
    road_expect_stored_once "$what: spindle rows" Tools_table \
        "tools_resGUIDFirstPart, tools_resGUIDSecondPart, tools_resNum, tools_spindleID"
}

# The totals of the database, to see that a step stored nothing beside its own source.
TOTALS="SELECT (SELECT COUNT(*) FROM Result_table) || ' ' || (SELECT COUNT(*) FROM CurvesResults_table) || ' '
        || (SELECT COUNT(*) FROM Controllers_table);"

# The summary at a transfer's end: its shot, then closed with its OK button.
close_transfer_information()
{
    local window
    road_wait_window '^Transfer information$' "${1:-90}"
    window=$ROAD_WINDOW
    road_shot "$2"
    # Return closes it: OK is its default button, whatever has the focus in it.
    road_key "$window" Return
    road_wait_no_window '^Transfer information$'
}

# ---- 3, 4: a transfer from the simulated controller over TLS (Add a system, its address, Select); then the same
# once more, which asks whether to update the stored system and stores nothing new
transfer_from_simulator()
{
    road_key "$ROAD_MAIN" ctrl+u
    local window
    road_wait_window '^Add a system$'
    window=$ROAD_WINDOW
    road_click_from_right "$window" 214 184
    road_key "$window" ctrl+a
    road_type "$window" "127.0.0.1:$SIMULATOR_PORT"
    road_shot "$1-address"
    road_click_from_right "$window" 75 184
}

transfer_from_simulator simulator-transfer
close_transfer_information 90 simulator-transfer-done
expect_controller "simulator transfer" "$SIM_NAME" "$SIM_RESULTS" "$SIM_CURVES"
before=$(road_sql "$TOTALS")

transfer_from_simulator simulator-again
road_wait_window '^Information$' 60
question=$ROAD_WINDOW
road_shot simulator-again-update-question
road_key "$question" Return
close_transfer_information 90 simulator-again-done
expect_controller "second simulator transfer" "$SIM_NAME" "$SIM_RESULTS" "$SIM_CURVES"
road_expect_sql "second simulator transfer: nothing new" "$before" "$TOTALS"

# ---- 5, 6: a controller database export (Results from a controller database: the file, Import), then the same
# file once more, which stores nothing new
EXPORT=$ROAD_TMP/files/export.zip
# Whether the window offers Import: its label drawn dark (grey while the export's check runs or has refused it).
import_offered()
{
    local size
    size=$(road_size "$1")
    [ -n "$size" ] || return 1
    local darkest
    darkest=$(import -display "$DISPLAY" -window "$1" -crop "30x10+$((${size% *} - 157))+$((${size#* } - 26))" \
        +repage -colorspace Gray -format '%[fx:minima]' info: 2>/dev/null)
    awk -v d="${darkest:-1}" 'BEGIN { exit !(d < 0.4) }'
}
not() { ! "$@"; }
import_export()
{
    road_key "$ROAD_MAIN" ctrl+g
    local window
    road_wait_window '^Results from a controller database$'
    window=$ROAD_WINDOW
    local size
    size=$(road_size "$window")
    # The file field, above the middle of the page.
    road_click "$window" 300 $((${size#* } * 388 / 589))
    # Emptied first: the window keeps the last import's file and verdicts, and Import stays grey from here until
    # the typed file, checked once its whole name is typed, has been checked (the click that leaves the field for
    # Import checks nothing again).
    road_key "$window" ctrl+a BackSpace
    road_wait_until "the file field emptied, Import grey" "$ROAD_WAIT" not import_offered "$window"
    road_type "$window" "$EXPORT"
    # The check runs behind a wait box; Import is offered once it has ended.
    road_wait_until "the export checked, its import offered" "$ROAD_WAIT" import_offered "$window"
    road_shot "$1-file"
    road_click "$window" $((${size% *} - 142)) $((${size#* } - 21))
}
import_export export-import
close_transfer_information 60 export-import-done
expect_controller "export import" "$(file_figure export.zip controller)" \
    "$(file_figure export.zip results)" "$(file_figure export.zip curves)"
before=$(road_sql "$TOTALS")
import_export export-again
close_transfer_information 60 export-again-done
road_expect_sql "second export import: nothing new" "$before" "$TOTALS"

# ---- 7: the docking station (Add a battery tool system: its port when the scan has found the tool, Select)
# Whether the port list of the window shows a port: text (dark pixels) at the left of the list's field.
port_offered()
{
    local width
    width=$(road_size "$1" | cut -d' ' -f1)
    [ -n "$width" ] || return 1
    local darkest
    darkest=$(import -display "$DISPLAY" -window "$1" -crop "80x14+$((width - 420))+181" +repage -colorspace Gray \
        -format '%[fx:minima]' info: 2>/dev/null)
    awk -v d="${darkest:-1}" 'BEGIN { exit !(d < 0.4) }'
}
station_transfer()
{
    road_focus "$ROAD_MAIN"
    road_click_screen 202 169
    local window
    road_wait_window '^Add a battery tool system$'
    window=$ROAD_WINDOW
    road_wait_until "a port of the station offered" "$ROAD_WAIT" port_offered "$window"
    road_shot station-scan
    # The port list, its first port, then Select (right of it).
    road_click_from_right "$window" 280 188
    road_wait_still
    road_key "$window" Down Return
    road_wait_still "$window"
    road_click_from_right "$window" 70 188
    # Select hides the window and starts the transfer; with no port to offer it stays.
    road_wait_no_window '^Add a battery tool system$' 10
    close_transfer_information 90 station-transfer-done
    # The port chosen in the list is one of the station's: its tool is stored with its results.
    local port ports=
    for port in ${KELVO_EXTRA_SERIAL_PORTS//:/ }; do
        ports="$ports${ports:+, }'$port'"
    done
    road_expect_sql "battery tools on a station port" 1 \
        "SELECT COUNT(*) FROM Controllers_table WHERE ctrl_IP IN ($ports);"
    road_expect_sql "results of the battery tool" 1 \
        "SELECT COUNT(*) > 0 FROM Result_table r JOIN Controllers_table c ON r.res_cUniqueIdentifier = c.ctrl_uniqueIdentifier WHERE c.ctrl_IP IN ($ports);"
    road_expect_stored_once "station transfer: results" Result_table "res_GUIDFirstPart, res_GUIDSecondPart"
    road_expect_stored_once "station transfer: curves" CurvesResults_table "curve_GUIDFirstPart, curve_GUIDSecondPart"
    # The report and the statistics count the results through their spindle rows: every tightening and
    # loosening of the tool has one (batch counts have none).
    road_expect_sql "results of the battery tool without a spindle row" 0 \
        "SELECT COUNT(*) FROM Result_table r JOIN Controllers_table c ON r.res_cUniqueIdentifier = c.ctrl_uniqueIdentifier
         WHERE c.ctrl_IP IN ($ports) AND r.res_spindleCount > 0 AND NOT EXISTS (SELECT * FROM Tools_table t
         WHERE t.tools_resGUIDFirstPart = r.res_GUIDFirstPart AND t.tools_resGUIDSecondPart = r.res_GUIDSecondPart
         AND t.tools_resNum = r.res_resNum);"
    road_expect_sql "tightenings of the battery tool with a spindle row" 1 \
        "SELECT COUNT(*) > 0 FROM Result_table r JOIN Controllers_table c ON r.res_cUniqueIdentifier = c.ctrl_uniqueIdentifier
         JOIN Tools_table t ON t.tools_resGUIDFirstPart = r.res_GUIDFirstPart AND t.tools_resGUIDSecondPart = r.res_GUIDSecondPart
         AND t.tools_resNum = r.res_resNum WHERE c.ctrl_IP IN ($ports) AND r.res_lastStepNo >= 0;"
}
if [ "$ROAD_STATION_EXPECTED" = fail ]; then
    # Its failure is told and the road goes on (a subshell: its exit ends the step only).
    if (ROAD_NO_DUMP=1 station_transfer); then
        road_log "the docking-station step passed although marked as expected to fail"
    else
        road_log "EXPECTED FAILURE: the docking-station transfer (the scan does not offer the station's port yet)"
        # The window left as a user leaves it: its Exit button.
        id=$(road_window '^Add a battery tool system$')
        if [ -n "$id" ]; then
            size=$(road_size "$id")
            road_click "$id" $((${size% *} - 57)) $((${size#* } - 24))
            road_wait_no_window '^Add a battery tool system$'
        fi
    fi
    ROAD_STEP=$(wc -l <"$ROAD_ARTIFACTS/.$ROAD_NAME.shots")
    # The screen at the failure, kept as the step's shot.
    if [ -f "$ROAD_ARTIFACTS/failed-$ROAD_NAME.png" ]; then
        ROAD_STEP=$((ROAD_STEP + 1))
        shot=$(printf '%02d-station-expected-failure.png' "$ROAD_STEP")
        mv "$ROAD_ARTIFACTS/failed-$ROAD_NAME.png" "$ROAD_ARTIFACTS/$shot"
        echo "$shot" >>"$ROAD_ARTIFACTS/.$ROAD_NAME.shots"
    fi
else
    station_transfer
fi
before_old=$(road_sql "$TOTALS")

# ---- 8: a results database of an older version (File > Database > Load database, the file, the notice of
# the new database it is imported into); its data land in that new database, which the analyzer then shows
road_focus "$ROAD_MAIN"
road_after "the File menu" "${ROAD_FILE_MENU[@]}" road_click_screen 20 29
road_after "the Database submenu" "${ROAD_DATABASE_MENU[@]}" road_click_screen 70 53
road_click_screen 330 78
road_wait_window '^Load database$'
dialog=$ROAD_WINDOW
road_type "$dialog" "$ROAD_TMP/files/old.db"
road_shot old-database-file
road_key "$dialog" Return
road_wait_window '^Update$'
notice=$ROAD_WINDOW
road_shot old-database-notice
road_key "$notice" Return
close_transfer_information 60 old-database-done
ROAD_DB=$ROAD_DATA/Backup/old_Updated.db
expect_controller "old database" "Old press" "$(file_figure old.db results)" "$(file_figure old.db curves)"
road_expect_sql "old database: its PSets" "$(file_figure old.db psets)" "SELECT COUNT(*) FROM PsetInfo_table;"
road_expect_sql "old database: its assembly processes" "$(file_figure old.db processes)" \
    "SELECT COUNT(*) FROM AssemblyProcessResults_table;"
ROAD_DB=$ROAD_DATA/DataBases/datas.db
road_expect_sql "the default database untouched by the old one" "$before_old" "$TOTALS"

# ---- 9: the launcher starting the analyzer (its store names the analyzer just built, as make run-launcher does)
road_stop_analyzer
# Its docking-station links ended with it, each last send written (none waited for a serial thread in vain).
timed_out=$(grep -c 'the serial thread did not write in time' "$ROAD_TMP/logs/analyzer.out")
[ "$timed_out" = 0 ] || road_fail "the analyzer told $timed_out serial writes that timed out on its way out"
launcher_start()
{
    "$REGISTER" "KelvoAnalyzer_path=$ROAD_ANALYZER" >"$ROAD_TMP/logs/register.out" 2>&1 ||
        road_fail "the analyzer could not be written into the launcher's store"
    road_spawn launcher "$LAUNCHER"
    road_wait_window '^Kelvo Launcher$'
    bar=$ROAD_WINDOW
    road_shot launcher
    # Its analyzer button, the third of the bar.
    road_click "$bar" 75 163
    road_wait_window '^Kelvo Analyzer$' 60
    ROAD_MAIN=$ROAD_WINDOW
    ROAD_ANALYZER_PID=$(xdotool getwindowpid "$ROAD_MAIN")
    [ -n "$ROAD_ANALYZER_PID" ] && road_track "$ROAD_ANALYZER_PID"
    road_shot launcher-started-analyzer
    # It opens the database loaded last (the converted one); neither database has changed.
    road_expect_sql "the default database after the launched start" "$before_old" "$TOTALS"
    ROAD_DB=$ROAD_DATA/Backup/old_Updated.db
    road_expect_sql "the converted database after the launched start" \
        "$(file_figure old.db results) $(file_figure old.db curves) 1" "$TOTALS"
    road_stop_analyzer
}
if [ "$ROAD_LAUNCHER" = 0 ]; then
    road_log "the launcher's step is left out: this tree is built without the launcher"
else
    launcher_start
fi
[ "$ROAD_SCALE" = 1 ] || { road_log "the road of the sources is done"; exit 0; }

# ---- scale: a docking-station transfer of a tool's full memory, timed from Select to the summary. The analyzer
# on a data folder of its own, where the tool is new, and its number of results set to the whole memory.
road_end_pid "$STATION_PID"
road_wait_until "the port of the full tool" 600 grep -q '^/dev/' "$ROAD_TMP/logs/scale-station.out"
KELVO_EXTRA_SERIAL_PORTS=$(grep -m1 '^/dev/' "$ROAD_TMP/logs/scale-station.out")
export KELVO_EXTRA_SERIAL_PORTS
ROAD_DB=$ROAD_TMP/scale/DataBases/datas.db
road_start_analyzer --data-dir "$ROAD_TMP/scale"
road_wait_until "the results database" "$ROAD_WAIT" test -s "$ROAD_DB"
make_places
road_focus "$ROAD_MAIN"
road_click_screen 202 169
road_wait_window '^Add a battery tool system$'
window=$ROAD_WINDOW
road_wait_until "the port of the full tool offered" 120 port_offered "$window"
# Number of results (above the port list): the whole memory.
road_click_from_right "$window" 150 155
road_key "$window" ctrl+a
road_type "$window" "$SCALE_RESULTS"
road_wait_still "$window"
road_shot scale-station-number
started=$EPOCHREALTIME
road_click_from_right "$window" 70 188
road_wait_no_window '^Add a battery tool system$' 10
# More than 1000 results to read: the tool's battery level is asked, and a low one makes the analyzer ask whether
# to go on; the user goes on (Yes, left of the focused No).
road_wait_window '^(Information|Transfer information)$' "${ROAD_SCALE_WAIT:-7000}"
if [ "$(xdotool getwindowname "$ROAD_WINDOW")" = Information ]; then
    question=$ROAD_WINDOW
    road_shot scale-station-low-battery
    road_key "$question" shift+Tab space
    road_wait_no_window '^Information$'
fi
road_wait_window '^Transfer information$' "${ROAD_SCALE_WAIT:-7000}"
finished=$EPOCHREALTIME
road_shot scale-station-done
seconds=$(awk -v a="$started" -v b="$finished" 'BEGIN { printf "%.1f", b - a }')
road_log "scale: $SCALE_RESULTS results of a full tool memory in ${seconds}s from Select to the summary" \
    "($(awk -v n="$SCALE_RESULTS" -v s="$seconds" 'BEGIN { printf "%.0f", n / s }') results per second)"
road_expect_sql "scale: results of the full tool" "$SCALE_RESULTS" \
    "SELECT COUNT(*) FROM Result_table r JOIN Controllers_table c ON r.res_cUniqueIdentifier = c.ctrl_uniqueIdentifier
     WHERE c.ctrl_IP = '$KELVO_EXTRA_SERIAL_PORTS';"
road_expect_stored_once "scale: results" Result_table "res_GUIDFirstPart, res_GUIDSecondPart"
road_expect_stored_once "scale: result numbers" Result_table "res_cUniqueIdentifier, res_tuID, res_resNum"
road_key "$ROAD_WINDOW" Return
road_wait_no_window '^Transfer information$'
# The tree lists the tool once the summary is closed.
road_shot scale-station-stored
road_stop_analyzer
road_log "the road of the sources is done, with the scale step"
