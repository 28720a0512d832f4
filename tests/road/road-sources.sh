#!/usr/bin/env bash
# The source roads, taken as a new user takes them from the README, through the analyzer's windows on a fresh
# data and configuration folder: a transfer from the simulated controller over TLS (twice: the second stores
# nothing new), a controller database export and an older results database imported, a docking-station
# transfer from the simulated station with battery tools of several interface versions, and the launcher
# starting the analyzer. After each step the results database is checked with sqlite3: what the source holds
# is stored, and stored once. Screenshots: build/artifacts/road/<nn>-<step>.png.
#   tests/road/road-sources.sh [display number, 72 unless given]
# ROAD_STATION_EXPECTED=fail marks the docking-station step as expected to fail (a failure there is reported and
# the road goes on); ROAD_STATION_EXPECTED=pass makes it count.
source "$(dirname "$0")/road-common.sh"

road_init "${1:-${ROAD_DISPLAY:-72}}" sources
ROAD_STATION_EXPECTED=${ROAD_STATION_EXPECTED:-fail}
SIMULATOR=$ROAD_BUILD/tests/peers/kelvo_simulator
STATION=$ROAD_BUILD/tests/peers/kelvo_station
LAUNCHER=$ROAD_BUILD/launcher/KelvoLauncher
REGISTER=$ROAD_BUILD/launcher/KelvoRegisterPrograms
MAKE_SOURCES=${ROAD_MAKE_SOURCES:-$ROAD_BUILD/tests/road/make_road_sources}
for program in "$SIMULATOR" "$STATION" "$LAUNCHER" "$REGISTER" "$MAKE_SOURCES"; do
    [ -x "$program" ] || road_fail "no $program: build everything first (cmake --build build)"
done

# ---- what the user brings: the files, the simulated controller, the simulated docking station
"$MAKE_SOURCES" "$ROAD_TMP/files" >"$ROAD_TMP/logs/files.out" 2>"$ROAD_TMP/logs/files.log" ||
    road_fail "the export and the old database could not be made"
# <file> controller=<name> results=<n> curves=<n> ...: the figure of one file.
file_figure() { grep "^$ROAD_TMP/files/$1 " "$ROAD_TMP/logs/files.out" | sed -E "s/.* $2=([0-9]+).*/\1/"; }

# The address field takes the controller ports only; the first of them that is free here.
SIMULATOR_PORT=
for port in 8443 63443 63130; do
    road_spawn simulator "$SIMULATOR" --folder "$ROAD_TMP/simulator" --seed 1 --port "$port"
    SIMULATOR_PID=$ROAD_LAST_PID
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

# The docking station: one port per battery tool, of three interface versions.
road_spawn station "$STATION" --tool 57 --seed 3 --tool 45 --seed 4 --tool 41 --seed 5
station_ports() { [ "$(grep -c '^/dev/' "$ROAD_TMP/logs/station.out")" -ge 3 ]; }
road_wait_until "the station's three ports" "$ROAD_WAIT" station_ports
KELVO_EXTRA_SERIAL_PORTS=$(grep '^/dev/' "$ROAD_TMP/logs/station.out" | paste -sd:)
export KELVO_EXTRA_SERIAL_PORTS

# The README: copy the simulator's [ControllerTls] group (the first lines it prints) into KelvoAnalyzer.ini.
mkdir -p "$(dirname "$ROAD_INI")"
sed -n '/^\[ControllerTls\]/,/^PeerName=/p' "$ROAD_TMP/logs/simulator.out" >"$ROAD_INI"
grep -q '^PeerName=' "$ROAD_INI" || road_fail "the simulator printed no [ControllerTls] group"

road_start_desktop

# ---- 1: the first start makes the data folder and an empty results database
road_start_analyzer
road_wait_until "the results database" "$ROAD_WAIT" test -s "$ROAD_DB"
road_shot first-start
road_expect_sql "results in a fresh database" 0 "SELECT COUNT(*) FROM Result_table;"

# ---- 2: a place for the systems: a factory, an assembly line and a working area, each with its proposed name
# (the tool bar of the controllers panel: add factory, add assembly line, add working area)
for place in "16 Factory" "53 Assembly line" "90 Working area"; do
    road_focus "$ROAD_MAIN"
    road_click_screen "${place%% *}" 169
    dialog=$(road_wait_window "^${place#* }\$")
    road_key "$dialog" Return
    road_wait_no_window "^${place#* }\$"
done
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
    window=$(road_wait_window '^Transfer information$' "${1:-90}")
    road_shot "$2"
    local size
    size=$(road_size "$window")
    road_click "$window" $((${size% *} - 44)) $((${size#* } - 16))
    road_wait_no_window '^Transfer information$'
}

# ---- 3, 4: a transfer from the simulated controller over TLS (Add a system, its address, Select); then the same
# once more, which asks whether to update the stored system and stores nothing new
transfer_from_simulator()
{
    road_key "$ROAD_MAIN" ctrl+u
    local window
    window=$(road_wait_window '^Add a system$')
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
question=$(road_wait_window '^Information$' 60)
road_shot simulator-again-update-question
road_key "$question" Return
close_transfer_information 90 simulator-again-done
expect_controller "second simulator transfer" "$SIM_NAME" "$SIM_RESULTS" "$SIM_CURVES"
road_expect_sql "second simulator transfer: nothing new" "$before" "$TOTALS"

road_log "so far so good"
sleep "${ROAD_PAUSE:-0}"
