#!/bin/bash
# The road through the result views and the database maintenance, taken as a user takes it: the real analyzer
# under Xvfb and openbox (tests/road/road-common.sh), driven through its windows with xdotool, on a fresh data
# and configuration folder whose results database holds results and curves made by the tests' own generator.
# Each step leaves a screenshot and is checked with sqlite3: the views' results against the database (through
# the view's CSV export, written from the rows the view holds), the exports (the result-scan export of a PSet with
# the production right of an access key on a folder standing for a USB stick), the backup, the archive and the
# purge on the files they leave. Every step waits for what the user would see (a window, a file, a part of the
# screen drawn anew), never for a fixed time.
#
#   tests/road/road-views.sh [display]       the road (0 passed, 1 failed, 77 skipped), X display :73 by default
#   ROAD_SCALE=1 tests/road/road-views.sh    then the views and a report timed on the million-result database
#
# ROAD_MAKE_DATABASE: the generator (build/tests/road/make_road_database by default); ROAD_MAKE_KEY: the access
# key maker (build/tests/road/make_road_key).
[ "${ROAD_SCALE:-0}" = 1 ] && ROAD_TIME_LIMIT=${ROAD_TIME_LIMIT:-600}
# After the source road's shots when both run into the same folder.
ROAD_FIRST_STEP=${ROAD_FIRST_STEP:-50}
# Each step waits for the screen to show what it did, before its screenshot and the next step.
ROAD_SETTLE=${ROAD_SETTLE:-0.1}
source "$(dirname "$0")/road-common.sh"

makedb=${ROAD_MAKE_DATABASE:-$ROAD_BUILD/tests/road/make_road_database}
road_init "${1:-73}" views
[ -x "$makedb" ] || road_fail "no database generator at $makedb: build the target make_road_database"
makekey=${ROAD_MAKE_KEY:-$ROAD_BUILD/tests/road/make_road_key}
[ -x "$makekey" ] || road_fail "no access key maker at $makekey: build the target make_road_key"

# What the analyzer opens after an export is noted instead of started.
mkdir -p "$ROAD_TMP/bin"
printf '#!/bin/sh\necho "$@" >> %s/opened.txt\n' "$ROAD_TMP" >"$ROAD_TMP/bin/xdg-open"
chmod +x "$ROAD_TMP/bin/xdg-open"
export PATH=$ROAD_TMP/bin:$PATH

# sq <file> <query>: a value from any database file the analyzer left.
sq() { sqlite3 -batch -noheader -cmd '.timeout 5000' "$1" "$2" 2>&1; }
# road_expect <what> <got> <expected>
road_expect()
{
    [ "$2" = "$3" ] || road_fail "$1: '$2', expected '$3'"
    road_log "ok: $1 = $2"
}
# The controllers' places, as a configured plant lists them: a made file names them without listing them, and
# the tree shows controllers under listed places only.
list_places()
{
    sq "$1" "INSERT OR IGNORE INTO Factory_table SELECT DISTINCT ctrl_factory, '' FROM Controllers_table;
INSERT OR IGNORE INTO AssemblyLine_table SELECT DISTINCT ctrl_factory, ctrl_assemblyLine, '' FROM Controllers_table;
INSERT OR IGNORE INTO WorkingArea_table SELECT DISTINCT ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, '' FROM Controllers_table;" >/dev/null
}

# ---- the results database: 2 controllers, 4 units, 240 results with their curves -----------------------------
mkdir -p "$ROAD_DATA/DataBases"
"$makedb" "$ROAD_DB" 7 >"$ROAD_TMP/logs/makedb.out" 2>&1 || road_fail "the results database was not made: $(tail -1 "$ROAD_TMP/logs/makedb.out")"
list_places "$ROAD_DB"
total=$(road_count Result_table)
curves=$(road_count CurvesResults_table)
controller1=$(road_count Result_table "res_cUniqueIdentifier = 1")
nok1=$(road_count Result_table "res_cUniqueIdentifier = 1 AND res_status = -1")
ok1=$(road_count Result_table "res_cUniqueIdentifier = 1 AND res_status = 1")
pset1=$(road_count Result_table "res_cUniqueIdentifier = 1 AND res_psetNum = 1")
road_log "database: $total results, $curves curves; controller 7: $controller1 ($ok1 OK, $nok1 Not OK, $pset1 of PSet 1)"
exports=$ROAD_DATA/Exports

# An administrator's access key on a folder standing for a USB stick (its serial number is the folder's name),
# and the public key it is verified with in the settings (settings.ini of the configuration folder).
stick=$ROAD_TMP/sticks/ROADKEY1
mkdir -p "$stick" "$(dirname "$ROAD_INI")"
"$makekey" "$ROAD_TMP/admin.pub" "$stick/kelvo-access.key" ROADKEY1 2>>"$ROAD_TMP/logs/makekey.log" ||
    road_fail "no access key made: $(tail -1 "$ROAD_TMP/logs/makekey.log")"
printf '[AccessKeys]\nPublicKeyPath=%s\n' "$ROAD_TMP/admin.pub" >"$(dirname "$ROAD_INI")/settings.ini"
export KELVO_EXTRA_REMOVABLE_DRIVES=$stick

# Screen places of the maximized main window (1920x1080): the tree's rows, the column filter buttons, the pages.
ctrl7=(158 271)        # "Simulated controller 7" in the first window's tree
ctrl7_tabs=(158 274)   # the same once the tabs have their close buttons
status_menu=(418 214)  # the status column's filter button
next_page=(938 139)
filter_page=(21 1042)  # the "Filter" page of the left column
apply=(181 1042)       # its "Apply"
# Parts of the screen that change when a step is done (x y width height).
rows=(370 228 900 180)       # the first rows of the result view
left=(0 100 365 950)         # the left column: the tree, the profile and filter pages
tabs=(0 85 800 25)           # the tabs of the result windows
dock=(370 593 1550 487)      # the curve dock (half the window under the list)
plot=(370 663 1550 390)      # its plot
pie=(430 280 250 250)        # the report's results pie
bars=(420 620 1450 400)      # the report's stop-source bars
statistics=(410 180 700 700) # the statistics pie

# (road_after <what> <region> <action...>: the action, then a wait until that part of the screen is drawn anew.)
# shown <what> <region>: waits until it shows something (not blank).
shown() { road_wait_screen "$1" "$2" "$3" "$4" "$5" 'mean<0.97'; }
# marker_share: the share of the plot's pixels in the yellow of the markers' labels.
marker_share()
{
    import -display "$DISPLAY" -window root -crop "${plot[2]}x${plot[3]}+${plot[0]}+${plot[1]}" +repage png:- |
        convert - -fuzz 3% -fill black +opaque '#FFFAAE' -fill white -opaque '#FFFAAE' -format '%[fx:mean]' info:
}

# csv_export <file>: the current view through File > CSV export (Ctrl+W), the file's name typed into the dialog,
# which opens in the exports folder. csv_results <file>: its results (the lines that start a result, the step
# column empty; the lines after each are its tool rows).
csv_export()
{
    road_key "$ROAD_MAIN" ctrl+w
    local dialog
    road_wait_window "^CSV export$"
    dialog=$ROAD_WINDOW
    road_type "$dialog" "${1#"$exports"/}"   # over the proposed name, which the dialog shows selected
    road_key "$dialog" Return
    road_wait_no_window "^CSV export$"
    road_wait_until "the CSV file $1" "$ROAD_WAIT" test -s "$1"
}
csv_results() { awk -F';' 'NR > 1 && $10 == ""' "$1" | wc -l; }

road_start_desktop
road_start_analyzer
shown "the controllers tree" 40 262 260 20
road_shot views-controllers-tree

# ---- the views -------------------------------------------------------------------------------------------------
road_log "the tightening results of controller 7"
road_after "the tightening results" "${rows[@]}" road_click_screen "${ctrl7[@]}"
shown "the tightening results" "${rows[@]}"
road_shot views-tightening-results
csv_export "$exports/all.csv"
road_expect "results in the view's CSV export" "$(csv_results "$exports/all.csv")" "$controller1"
# The file is opened once the export has ended, which may come after its file is there.
road_wait_until "the export opened for the user" "$ROAD_WAIT" grep -q 'all.csv' "$ROAD_TMP/opened.txt"
road_expect "the export opened for the user" "$(grep -c 'all.csv' "$ROAD_TMP/opened.txt")" 1

road_after "the next page" "${rows[@]}" road_click_screen "${next_page[@]}"
road_shot views-next-page

road_log "filter by menu: the status column's Not OK"
road_after "the status menu" 400 200 300 150 road_click_screen "${status_menu[@]}"
road_shot views-status-menu
road_click_screen 480 301
# Only red status marks in the first rows' status column.
road_wait_screen "the Not OK results" 405 228 26 180 'mean.r-mean.g>0.05 && abs(mean.g-mean.b)<0.01'
road_shot views-filter-not-ok
csv_export "$exports/nok.csv"
road_expect "results of the view filtered by the status menu" "$(csv_results "$exports/nok.csv")" "$nok1"
road_expect "... of them not Not OK" "$(awk -F';' 'NR > 1 && $10 == "" && $2 != "Not OK"' "$exports/nok.csv" | wc -l)" 0

road_log "filter by profile: a new filter profile, PSet 1"
road_after "the Filter page" "${left[@]}" road_click_screen "${filter_page[@]}"
road_after "a new filter profile" "${left[@]}" road_click_screen 14 219
road_after "a new filter" "${left[@]}" road_click_screen 254 273
road_type "$ROAD_MAIN" PSet
road_key "$ROAD_MAIN" Return
road_click_screen 198 338   # its value
road_type "$ROAD_MAIN" 1
road_key "$ROAD_MAIN" Tab
road_after "the results of PSet 1" "${rows[@]}" road_click_screen "${apply[@]}"
shown "the results of PSet 1" "${rows[@]}"
road_shot views-filter-profile-pset1
csv_export "$exports/pset1.csv"
road_expect "results of the view filtered by the profile" "$(csv_results "$exports/pset1.csv")" "$pset1"
road_expect "... of them not of PSet 1" "$(awk -F';' 'NR > 1 && $10 == "" && $8 != "1"' "$exports/pset1.csv" | wc -l)" 0
road_expect "the filter profile stored with its condition" \
    "$(sq "$ROAD_DATA/DataBases/settings.db" "SELECT COUNT(*) FROM FilterProfile_table p JOIN Filter_table f ON f.Filter_Id = p.FilterProfile_id WHERE f.Filter_Value1 = '1'")" 1

road_log "a curve window: the curves of the page, every marker"
road_after "the curve window's tab" "${tabs[@]}" road_key "$ROAD_MAIN" ctrl+o
road_after "the results of the curve window" "${rows[@]}" road_click_screen "${ctrl7_tabs[@]}"
shown "the results of the curve window" "${rows[@]}"
road_after "the curves" "${dock[@]}" road_click_screen 468 216   # the curves column's box: every curve of the page
road_shot views-curves
# The curves carry the marks a controller records: the checked ones (the torque peak, the angle threshold)
# show with their labels at once, and every one once all are checked.
checked=$(marker_share)
road_expect "the checked markers shown" "$(echo "$checked > 0.005" | bc)" 1
road_after "the markers list" 440 613 330 150 road_click_screen 587 624
road_after "every marker" "${plot[@]}" road_click_screen 471 622   # "All"
road_shot views-curve-markers-list
road_after "the markers list closed" 440 613 330 150 road_key "$ROAD_MAIN" Escape
road_shot views-curve-markers
every=$(marker_share)
road_expect "more markers shown with every one checked ($checked, then $every)" "$(echo "$every > $checked * 1.3" | bc)" 1
road_click_screen 389 624   # the curve export
road_wait_window "^CSV export$"
dialog=$ROAD_WINDOW
road_type "$dialog" curves.csv
road_key "$dialog" Return
road_wait_until "the curve export" "$ROAD_WAIT" test -s "$exports/curves.csv"
# One section a curve (its label line starts with the separator), 10 curves at most at once.
road_expect "curves in the curve export" "$(grep -c '^;' "$exports/curves.csv")" 10
road_expect "curve export lines that are not a pair" "$(awk -F';' 'NF != 2' "$exports/curves.csv" | wc -l)" 0

road_log "a report and the statistics (OK $ok1, Not OK $nok1 by sqlite3: looked at on the screenshots)"
road_after "the report's tab" "${tabs[@]}" road_key "$ROAD_MAIN" ctrl+p
road_click_screen "${ctrl7_tabs[@]}"
road_wait_screen "the report's results pie" "${pie[@]}" 'mean.g-mean.r>0.2'
road_wait_screen "the report's stop sources" "${bars[@]}" 'mean.r-mean.g>0.02'
road_shot views-report
road_click_screen 516 122   # the Statistics tab
road_wait_screen "the statistics pie" "${statistics[@]}" 'mean.g-mean.r>0.1'
road_shot views-statistics

road_log "the result-scan export of PSet 1 of unit 1, offered with the access key's production right"
road_after "the tightening results' window" "${rows[@]}" road_click_screen 105 95
road_after "the controllers tree" "${left[@]}" road_click_screen 28 138
road_after "the PSets of unit 1" "${left[@]}" road_click_screen 83 328
road_after "the results of PSet 1 of unit 1" "${rows[@]}" road_click_screen 154 347
right_click_screen() { xdotool mousemove "$1" "$2" sleep 0.1 click 3; }
road_after "the PSet's menu" 150 340 400 100 right_click_screen 154 347
road_shot views-result-scan-offered
road_click_screen 310 384   # "Export the PSet results for a result scan"
road_wait_window "^CSV export$"
dialog=$ROAD_WINDOW
road_type "$dialog" scan.csv
road_after "the result view under the dialog" "${rows[@]}" road_key "$dialog" Return
road_wait_no_window "^CSV export$"
road_wait_until "the result-scan file" "$ROAD_WAIT" grep -q 'Pset ID' "$exports/scan.csv"
road_shot views-result-scan-exported
# Seven header lines, then a line for each tool of each result of the PSet.
scanned=$(road_sql "SELECT COUNT(*) FROM Tools_table t JOIN Result_table r ON t.tools_resGUIDFirstPart = r.res_GUIDFirstPart
    AND t.tools_resGUIDSecondPart = r.res_GUIDSecondPart AND t.tools_resNum = r.res_resNum
    WHERE r.res_cUniqueIdentifier = 1 AND r.res_tuID = 1 AND r.res_psetNum = 1")
road_expect "the result-scan file's PSet" "$(sed -n 3p "$exports/scan.csv")" '"Pset:1"'
road_expect "result lines in the result-scan file" "$(awk 'NR > 7' "$exports/scan.csv" | wc -l)" "$scanned"
road_expect "... counted in its header" "$(sed -n 5p "$exports/scan.csv")" ";$scanned;$scanned"
road_expect "... of another PSet" "$(awk -F';' 'NR > 7 && $24 != "1"' "$exports/scan.csv" | wc -l)" 0
road_wait_until "the result-scan file opened for the user" "$ROAD_WAIT" grep -q 'scan.csv' "$ROAD_TMP/opened.txt"
road_expect "the result-scan file opened for the user" "$(grep -c 'scan.csv' "$ROAD_TMP/opened.txt")" 1

# ---- the database maintenance ------------------------------------------------------------------------------
road_log "backup (Ctrl+S)"
road_key "$ROAD_MAIN" ctrl+s
road_wait_window "^Backup$"
dialog=$ROAD_WINDOW
road_type "$dialog" road-backup.db
road_key "$dialog" Return
backup=$ROAD_DATA/Backup/road-backup.db
road_wait_until "the backup file" 60 test -s "$backup"
road_wait_window "^Backup$"
dialog=$ROAD_WINDOW
road_shot maintenance-backup-written
road_key "$dialog" Return
road_expect "results in the backup" "$(sq "$backup" "SELECT COUNT(*) FROM Result_table")" "$total"
road_expect "curves in the backup" "$(sq "$backup" "SELECT COUNT(*) FROM CurvesResults_table")" "$curves"
road_expect "the backup's integrity" "$(sq "$backup" "PRAGMA integrity_check")" ok

# quit_analyzer: File > Exit (Ctrl+Q), as a user ends it; the program must be gone within the wait.
quit_analyzer()
{
    road_key "$ROAD_MAIN" ctrl+q
    road_wait_until "the analyzer to end after Ctrl+Q" "$ROAD_WAIT" bash -c "! kill -0 $ROAD_ANALYZER_PID"
    road_stop_analyzer
}

# click_in <window> <x> <y>: a click at a place of the window, counted from its position on the screen.
click_in()
{
    local x y X Y
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y)=')"
    x=$((X + $2))
    y=$((Y + $3))
    road_focus "$1"
    road_click_screen "$x" "$y"
}

# File > Database > Database archive configuration, by the keyboard (the submenu does not open on hover).
open_archive_dialog()
{
    road_after "the File menu" "${ROAD_FILE_MENU[@]}" road_click_screen 20 29
    road_key "$ROAD_MAIN" Down Right Down Down Down Return
    road_wait_window "^Database archive configuration$"
    ARCHIVE=$ROAD_WINDOW
}

road_log "archive: offered at 2 months, the last month kept"
open_archive_dialog
road_click "$ARCHIVE" 18 23                 # "Offer the archive of old results"
# The months: each field selected whole (a triple click) and typed over, then left with Tab.
months() { # months <x in the window> <value>
    local X Y
    eval "$(xdotool getwindowgeometry --shell "$ARCHIVE" | grep -E '^(X|Y)=')"
    xdotool mousemove --sync $((X + $1)) $((Y + 101)) click --repeat 3 --delay 60 1
    sleep 0.3
    xdotool key ctrl+a
    xdotool type --delay 40 "$2"
    xdotool key Tab
    sleep 0.5
}
months 126 1                                # the months kept
months 531 2                                # the months that offer the archive
road_shot maintenance-archive-configuration
xdotool key Return                          # OK, the default button
road_wait_no_window "^Database archive configuration$"
quit_analyzer
road_log "the archive is offered at the next start"
road_spawn analyzer "$ROAD_ANALYZER"
ROAD_ANALYZER_PID=$ROAD_LAST_PID
# The offer stands alone over the main window: the archive's "Wait" progress shows only once it is accepted.
road_wait_window "^Kelvo Analyzer$" 60
ROAD_MAIN=$ROAD_WINDOW
# The box is not listed among the shown windows (xdotool does not see it as shown); it takes the focus.
offer_focused()
{
    local focused
    focused=$(xdotool getwindowfocus 2>/dev/null) || return 1
    [ "$focused" != "$ROAD_MAIN" ] && [ "$(xdotool getwindowname "$focused" 2>/dev/null)" = "Kelvo Analyzer" ]
}
road_wait_until "the archive offer" 60 offer_focused
road_shot maintenance-archive-offered
xdotool key Return                          # Yes
archives=$ROAD_DATA/DataBases/Archives
road_wait_until "the archive file" 60 bash -c "ls '$archives'/*.db"
old=$(sq "$backup" "SELECT COUNT(*) FROM Result_table WHERE res_date < datetime('now', '-1 month')")
road_wait_sql "results left after the archive" "$((total - old))" "SELECT COUNT(*) FROM Result_table;" 60
# Then the program tells where the archive lies.
road_wait_window "^Archive$" 60
told=$ROAD_WINDOW
road_shot maintenance-archived
road_key "$told" Return                     # OK
road_wait_no_window "^Archive$"
road_wait_window "^Kelvo Analyzer$"
ROAD_MAIN=$ROAD_WINDOW
archive=$(ls "$archives"/*.db | head -1)
road_expect "results moved into the archive" "$(sq "$archive" "SELECT COUNT(*) FROM Result_table")" "$old"
road_expect "the archive's type" "$(sq "$archive" "SELECT info_value FROM InfoBase_table WHERE info_name = 'BaseType'")" Archive
road_expect "curves in the archive" "$(sq "$archive" "SELECT COUNT(*) FROM CurvesResults_table")" "$curves"
road_expect "curves left" "$(road_count CurvesResults_table)" \
    "$(sq "$backup" "SELECT COUNT(*) FROM CurvesResults_table WHERE EXISTS (SELECT * FROM Result_table WHERE res_GUIDFirstPart = curve_resGUIDFirstPart AND res_GUIDSecondPart = curve_resGUIDecondPart AND res_date >= datetime('now', '-1 month'))")"
road_expect "tool rows left" "$(road_count Tools_table)" \
    "$(sq "$backup" "SELECT COUNT(*) FROM Tools_table t JOIN Result_table r ON t.tools_resGUIDFirstPart = r.res_GUIDFirstPart AND t.tools_resGUIDSecondPart = r.res_GUIDSecondPart AND t.tools_resNum = r.res_resNum WHERE r.res_date >= datetime('now', '-1 month')")"

road_log "purge"
open_archive_dialog
# "Purge the database", at the bottom left (the dialog is as tall as its explanation needs)
click_in "$ARCHIVE" 86 $(($(road_size "$ARCHIVE" | cut -d' ' -f2) - 44))
road_wait_window "^Purge the database$"
dialog=$ROAD_WINDOW
road_key "$dialog" Return                   # OK
road_wait_sql "PSets left after the purge" 0 "SELECT COUNT(*) FROM PsetInfo_table;" 60
# The purge says it is done, in a box of its own over the dialog.
road_wait_window "^Purge the database$" 60
done_box=$ROAD_WINDOW
road_shot maintenance-purged
road_key "$done_box" Return                 # OK
road_wait_no_window "^Purge the database$"
for table in Result_table Tools_table CurvesResults_table; do
    road_expect_sql "$table rows left after the purge" 0 "SELECT COUNT(*) FROM $table;"
done
road_expect_sql "controllers kept by the purge" 2 "SELECT COUNT(*) FROM Controllers_table;"
road_key "$ARCHIVE" Escape
road_wait_no_window "^Database archive configuration$"
quit_analyzer

# ---- scale: the views and a report on the million-result database (ROAD_SCALE=1) -----------------------------
# The time from a click to the screen showing what was asked, seen on screenshots of the places that change:
# the first rows of the view, the report's results pie (green), its stop-source bars (red), the statistics pie.
[ "${ROAD_SCALE:-0}" = 1 ] || { road_log "passed"; exit 0; }

now() { date +%s.%N; }
since() { echo "$(now) - $1" | bc | awk '{printf "%.2f", $1}'; }
figures=()
# time_rows <what> <x> <y>: a click, then until the first rows of the view changed and show something.
time_rows()
{
    local before start end=$((SECONDS + 120))
    before=$(road_region_hash "${rows[@]}")
    start=$(now)
    xdotool mousemove --sync "$2" "$3" click 1
    until [ "$(road_region_hash "${rows[@]}")" != "$before" ] && [ "$(road_region_fx "${rows[@]}" 'mean<0.97')" = 1 ]; do
        [ $SECONDS -ge $end ] && road_fail "scale: $1 not shown within 120 s"
        sleep 0.05
    done
    figures+=("$1: $(since "$start") s")
}

road_log "scale: the million-result database (made once per build tree, then reused)"
million=$("$makedb" --million 2>>"$ROAD_TMP/logs/makedb.out" | tail -1)
[ -s "$million" ] || road_fail "no million-result database: $(tail -1 "$ROAD_TMP/logs/makedb.out")"
cp "$million" "$ROAD_DB"
list_places "$ROAD_DB"
sq "$ROAD_DATA/DataBases/settings.db" "UPDATE SoftParameters SET soft_paramArchive = NULL" >/dev/null
start=$(now)
road_spawn analyzer "$ROAD_ANALYZER"
ROAD_ANALYZER_PID=$ROAD_LAST_PID
# The file is over the size limit: the analyzer says so before anything else.
road_wait_window "^Database too large$" 60
dialog=$ROAD_WINDOW
figures+=("start to the first window (the size warning): $(since "$start") s")
road_shot scale-too-large
road_key "$dialog" Return
road_wait_window "^Kelvo Analyzer$"
ROAD_MAIN=$ROAD_WINDOW
sleep 2
road_shot scale-tree
time_rows "tightening view of a controller of 100,000 results" 161 290
time_rows "next page" "${next_page[@]}"
time_rows "last page" 970 139
time_rows "sort by result number" 600 178
road_click_screen "${status_menu[@]}"
sleep 1
time_rows "status menu filter Not OK" 480 301
road_shot scale-view
road_key "$ROAD_MAIN" ctrl+p
sleep 3
start=$(now)
road_click_screen 161 293
road_wait_screen "scale: the screen" 430 280 250 250 'mean.g-mean.r>0.2' 120
figures+=("report of that controller, results pie: $(since "$start") s")
sleep 0.3
road_wait_screen "scale: the screen" 420 620 1450 400 'mean.r-mean.g>0.02' 120
figures+=("report of that controller, complete: $(since "$start") s")
start=$(now)
road_click_screen 64 217
# (the controller's pie goes first; a short loading page may pass unseen)
for _ in $(seq 100); do [ "$(road_region_fx "${pie[@]}" 'mean.g-mean.r<0.1')" = 1 ] && break; sleep 0.05; done
road_wait_screen "scale: the screen" 430 280 250 250 'mean.g-mean.r>0.2' 200
figures+=("report of the factory (1,000,000 results), results pie: $(since "$start") s")
road_wait_screen "scale: the screen" 420 620 1450 400 'mean.r-mean.g>0.02' 200
figures+=("report of the factory, complete: $(since "$start") s")
road_shot scale-report
start=$(now)
road_click_screen 516 122
sleep 0.2
road_wait_screen "scale: the screen" 410 180 700 700 'mean.g-mean.r>0.1' 200
figures+=("statistics of the factory: $(since "$start") s")
road_shot scale-statistics
quit_analyzer
for figure in "${figures[@]}"; do road_log "scale: $figure"; done
road_log "passed"
