<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message><source>DCT_MOT_FINAL_ANGLE</source><translation>Final angle</translation></message>
    <message><source>DCT_MOT_HOLD_TORQUE_PEAK</source><translation>Hold torque peak</translation></message>
    <message><source>DCT_MOT_ABORT_ANGLE_SZ22</source><translation>Abort angle</translation></message>
    <message><source>DCT_MOT_TORQUE_PEAK</source><translation>Torque peak</translation></message>
    <message><source>DCT_MOT_ABORT_TORQUE_SZ22</source><translation>Abort torque</translation></message>
    <message><source>DCT_MOT_TARGET_PLASTIC_ANGLE</source><translation>Target plastic angle</translation></message>
    <message><source>DCT_MOT_MAX_TORQUE_RATE</source><translation>Max torque rate</translation></message>
    <message><source>DCT_MOT_MIN_TORQUE_RATE</source><translation>Min torque rate</translation></message>
    <message><source>DCT_MOT_TARGET_TORQUE_RATE</source><translation>Target torque rate</translation></message>
    <message><source>DCT_MOT_RUNDOWN_SPEED</source><translation>Rundown speed</translation></message>
    <message><source>DCT_MOT_DOWNSHIFT_SPEED</source><translation>Downshift speed</translation></message>
    <message><source>DCT_MOT_FINAL_SPEED</source><translation>Final speed</translation></message>
    <message><source>DCT_MOT_BREAKAWAY_TORQUE_SZ15</source><translation>Breakaway torque</translation></message>
    <message><source>DCT_MOT_REHIT_THRESHOLD</source><translation>Rehit threshold</translation></message>
    <message><source>DCT_MOT_REHIT_ANGLE</source><translation>Rehit angle</translation></message>
    <message><source>DCT_MOT_REHIT_TORQUE</source><translation>Rehit torque</translation></message>
    <message><source>DCT_MOT_RELEASE_ANGLE</source><translation>Release angle</translation></message>
    <message><source>DCT_MOT_TORQUE_LIMIT</source><translation>Torque limit</translation></message>
    <message><source>DCT_MOT_OVERALL_ANGLE_THRESHOLD</source><translation>Overall angle threshold</translation></message>
    <message><source>DCT_MOT_MIN_OVERALL_ANGLE</source><translation>Min overall angle</translation></message>
    <message><source>DCT_MOT_MAX_OVERALL_ANGLE</source><translation>Max overall angle</translation></message>
    <message><source>DCT_MOT_ANGLE_PEAK</source><translation>Angle peak</translation></message>
    <message><source>DCT_MOT_FINAL_TORQUE</source><translation>Final torque</translation></message>
    <message><source>DCT_MOT_TORQUE_RATE_REFERENCE</source><translation>Torque rate reference</translation></message>
    <message><source>DCT_MOT_FINAL_ANGLE_2ND_SENSOR</source><translation>Final angle (2nd sensor)</translation></message>
    <message><source>DCT_MOT_TORQUE_PEAK_2ND_SENSOR</source><translation>Torque peak (2nd sensor)</translation></message>
    <message><source>DCT_MOT_ANGLE_PEAK_2ND_SENSOR</source><translation>Angle peak (2nd sensor)</translation></message>
    <message><source>DCT_MOT_TORQUE_RATE_CALCULATION_ANGLE</source><translation>Torque rate calculation angle</translation></message>
    <message><source>DCT_MOT_TORQUE_MIN</source><translation>Torque min</translation></message>
    <message><source>DCT_MOT_TORQUE_MAX</source><translation>Torque max</translation></message>
    <message><source>DCT_MOT_ANGLE_MIN</source><translation>Angle min</translation></message>
    <message><source>DCT_MOT_ANGLE_MAX</source><translation>Angle max</translation></message>
    <message><source>DCT_MOT_ANGLE_THRESHOLD</source><translation>Angle threshold</translation></message>
    <message><source>DCT_MOT_MIN_TIME</source><translation>Min time</translation></message>
    <message><source>DCT_MOT_MAX_TIME</source><translation>Max time</translation></message>
    <message><source>DCT_MOT_2ANGLE_MIN</source><translation>Angle 2 min</translation></message>
    <message><source>DCT_MOT_2ANGLE_MAX</source><translation>Angle 2 max</translation></message>
    <message><source>DCT_MOT_MIN_CURRENT</source><translation>Min current</translation></message>
    <message><source>DCT_MOT_MAX_CURRENT</source><translation>Max current</translation></message>
    <message><source>DCT_MOT_CURRENT_THRESHOLD</source><translation>Current threshold</translation></message>
    <message><source>DCT_MOT_SELF_TAP_THRESHOLD</source><translation>Self-tapping threshold</translation></message>
    <message><source>DCT_MOT_PREVAILING_THRESHOLD</source><translation>Prevailing threshold</translation></message>
    <message><source>DCT_MOT_START_VALUE_PREVAILING</source><translation>Prevailing start value</translation></message>
    <message><source>DCT_MOT_END_VALUE_PREVAILING</source><translation>Prevailing end value</translation></message>
    <message><source>DCT_MOT_PREVAILING_BACKWARD_ANGLE_PERCENT1</source><translation>Prevailing backward angle</translation></message>
    <message><source>DCT_MOT_OVERALL_THRESHOLD_TIME</source><translation>Overall threshold time</translation></message>
    <message><source>DCT_MOT_OVERALL_THRESHOLD_MIN_TIME</source><translation>Overall threshold min time</translation></message>
    <message><source>DCT_MOT_OVERALL_THRESHOLD_MAX_TIME</source><translation>Overall threshold max time</translation></message>
    <message><source>DCT_MOT_MOTOR_STOP</source><translation>Motor stop</translation></message>
    <message><source>DCT_MOT_TORQUE_RATE_THRESHOLD</source><translation>Torque rate threshold</translation></message>
    <message><source>DCT_MOT_FINAL_TORQUE_RATE</source><translation>Final torque rate</translation></message>
    <message><source>DCT_MOT_ANGLE_THRESHOLD_2ND_SENSOR</source><translation>Angle threshold (2nd sensor)</translation></message>
    <message><source>DCT_MOT_START_STEP</source><translation>Start of step</translation></message>
    <message><source>DCT_MOT_END_STEP</source><translation>End of step</translation></message>
    <message><source>DCT_MOT_START_JOG</source><translation>Start of jog</translation></message>
    <message><source>DCT_MOT_END_JOG</source><translation>End of jog</translation></message>
    <message><source>DCT_MOT_START_ANOK</source><translation>Start of ANOK</translation></message>
    <message><source>DCT_MOT_END_ANOK</source><translation>End of ANOK</translation></message>
    <message><source>DCT_MOT_START_RELEASE</source><translation>Start of release</translation></message>
    <message><source>DCT_MOT_END_RELEASE</source><translation>End of release</translation></message>
    <message><source>DCT_MOT_TORQUE_RESIDUAL_TORQUE</source><translation>Residual torque</translation></message>
    <message><source>DCT_MOT_ALL</source><translation>All</translation></message>
    <message><source>DCT_MOT_TORQUE_CONTROL_AND_MONITORING</source><translation>Torque control and monitoring</translation></message>
    <message><source>DCT_MOT_ANGLE_CONTROL_AND_MONITORING</source><translation>Angle control and monitoring</translation></message>
    <message><source>DCT_MOT_MOTOR_CONTROL</source><translation>Motor control</translation></message>
    <message><source>DCT_MOT_STEPS</source><translation>Steps</translation></message>
    <message><source>DCT_MOT_OTHERS</source><translation>Others</translation></message>
    <message><source>DCT_MOT_SETTING_CANT_BE_UPDATED</source><translation>The settings database can't be updated.</translation></message>
    <message><source>DCT_MOT_FILE_PERCENT1_RENAMED_PERCENT2_UNDER_PERCENT3</source><translation>The file %1 has been renamed%2under %3</translation></message>
    <message><source>DCT_MOT_APPLICATION_PERCENT1_CANT_START</source><translation>The application %1 can't start.</translation></message>
    <message><source>DCT_MOT_FILE_PERCENT1_MISSING</source><translation>The file %1 is missing.</translation></message>
    <message><source>DCT_MOT_DB_PERCENT1_CANT_BE_UPDATED</source><translation>The database %1 can't be updated.</translation></message>
    <message><source>DCT_MOT_FILE_PERCENT1_IS_INVALID</source><translation>The file %1 is invalid.</translation></message>
    <message><source>DCT_MOT_DB_PERCENT1_HOLDS_FOREIGN_OBJECTS</source><translation>The database %1 holds triggers or views that Kelvo Analyzer does not make: it is not opened, and nothing in it has been changed.</translation></message>
    <message><source>DCT_MOT_DB_PERCENT1_IS_LOCKED</source><translation>The database %1 is locked by another program: it is not opened. Close the other program, or wait until it has finished with the file, and load it again.</translation></message>
    <message><source>DCT_MOT_DB_PERCENT1_JOURNAL_PERCENT2_NOT_ITS_OWN</source><translation>The journal %2 beside the database %1 is not the one of this file: it was left by another file, or the file was replaced since (by a backup put back, for example), or the journal is damaged. It is not played back, and neither file has been changed. Do not move or delete the journal: if it is the file's own after all, the file is whole only with it. Keep both files together as they are (copy the database and its journal to a safe place) and send both to your support to have them looked at; meanwhile put back the file that left the journal, or open another database.</translation></message>
    <message><source>DCT_MOT_DB_PERCENT1_JOURNAL_PERCENT2_FOLDER_PERCENT3_NOT_WRITABLE</source><translation>The database %1 was left by a program that stopped while writing it, and its journal %2 cannot be rolled back: the folder %3 or the file is not writable for you. Nothing has been changed. Make the folder and the file writable for your user, or start Kelvo Analyzer once as a user who may write there.</translation></message>
    <message><source>DCT_MOT_DEFAULT_DB_PERCENT1_OPEN_INSTEAD</source><translation>The default database %1 is open instead.</translation></message>
    <message><source>DCT_MOT_DB_PERCENT1_USED_BY_ANOTHER_PROGRAM_INDEXES_LATER</source><translation>Another program is using the database %1: it is opened without the new indexes of this version, which the next start makes. Until then, some views may take longer to show.</translation></message>
    <message><source>DCT_MOT_FILE_PERCENT1_MISSING_AND_PERCENT2_REPLACED_BY_PERCENT3</source><translation>The file %1 is missing or can't be used.%2It has been replaced by %3</translation></message>
    <message><source>DCT_MOT_FILE_PERCENT1_BE_UPDATED_PERCENT2_UNDER_PERCENT3</source><translation>The file %1 will be updated.%2Its data will be kept under %3</translation></message>
    <message><source>DCT_MOT_DD_S_MM_S_YYYY</source><translation>dd/MM/yyyy</translation></message>
    <message><source>DCT_MOT_YYYY_S_MM_S_DD</source><translation>yyyy/MM/dd</translation></message>
    <message><source>DCT_MOT_MM_S_DD_YYYY</source><translation>MM/dd/yyyy</translation></message>
    <message><source>DCT_MOT_DATABASE_FILE_LOCATION</source><translation>Database file location</translation></message>
    <message><source>DCT_MOT_SYSTEM_ALREADY_EXISTS</source><translation>This system already exists:</translation></message>
    <message><source>DCT_MOT_DO_YOU_WANT_UPDATE</source><translation>Do you want to update it?</translation></message>
    <message><source>DCT_MOT_INFORMATION</source><translation>Information</translation></message>
    <message><source>DCT_MOT_BATTERY_LEVEL_IS_LOW</source><translation>The battery level of the tool is low.</translation></message>
    <message><source>DCT_MOT_DO_YOU_WANT_CONTINUE</source><translation>Do you want to continue?</translation></message>
    <message><source>DCT_MOT_ABORT</source><translation>Aborting...</translation></message>
    <message><source>DCT_MOT_ACCESS_DENIED</source><translation>Access denied by the controller.</translation></message>
    <message><source>DCT_MOT_AP_NOT_FOUND</source><translation>Assembly process result not found.</translation></message>
    <message><source>DCT_MOT_AP_RESULTS_ALREADY_EXIST</source><translation>The assembly process results already exist in the database.</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_PROCESS_RESULTS</source><translation>Assembly process results</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_PROCESS_RESULTS_RETRIEVED</source><translation>Assembly process results retrieved</translation></message>
    <message><source>DCT_MOT_CANCEL_BY_USER</source><translation>Stopped by the user.</translation></message>
    <message><source>DCT_MOT_CANT_CREATE_ASSEMBLY_LINE</source><translation>The assembly line cannot be created.</translation></message>
    <message><source>DCT_MOT_CANT_CREATE_FACTORY</source><translation>The factory cannot be created.</translation></message>
    <message><source>DCT_MOT_CANT_CREATE_TIGHTENING_UNIT</source><translation>The tightening unit cannot be created.</translation></message>
    <message><source>DCT_MOT_CANT_CREATE_WORKING_AREA</source><translation>The working area cannot be created.</translation></message>
    <message><source>DCT_MOT_CANT_LOAD_AP</source><translation>An assembly process result cannot be read.</translation></message>
    <message><source>DCT_MOT_CANT_LOAD_CURVE</source><translation>A curve cannot be read.</translation></message>
    <message><source>DCT_MOT_CANT_LOAD_PSET</source><translation>A PSet cannot be read.</translation></message>
    <message><source>DCT_MOT_CANT_LOAD_RESULT</source><translation>A tightening result cannot be read.</translation></message>
    <message><source>DCT_MOT_CANT_SAVE_AP</source><translation>An assembly process result cannot be saved.</translation></message>
    <message><source>DCT_MOT_CANT_SAVE_CURVE</source><translation>A curve cannot be saved.</translation></message>
    <message><source>DCT_MOT_CANT_SAVE_PSET</source><translation>A PSet cannot be saved.</translation></message>
    <message><source>DCT_MOT_CANT_SAVE_RESULT</source><translation>A tightening result cannot be saved.</translation></message>
    <message><source>DCT_MOT_CANT_STORE_AP_PACKAGE</source><translation>Assembly process results cannot be stored.</translation></message>
    <message><source>DCT_MOT_CANT_STORE_CURVE</source><translation>A curve cannot be stored.</translation></message>
    <message><source>DCT_MOT_CANT_STORE_PSET</source><translation>A PSet cannot be stored.</translation></message>
    <message><source>DCT_MOT_CANT_STORE_SYSTEM</source><translation>The system cannot be stored.</translation></message>
    <message><source>DCT_MOT_CANT_STORE_TIGHTENING_RESULT_PACKAGE</source><translation>Tightening results cannot be stored.</translation></message>
    <message><source>DCT_MOT_CANT_STORE_TIGHTENING_UNIT</source><translation>The tightening unit cannot be stored.</translation></message>
    <message><source>DCT_MOT_CANT_STORE_TOOL_RESULT_PACKAGE</source><translation>Tool results cannot be stored.</translation></message>
    <message><source>DCT_MOT_CANT_TEST_SYSTEM_EXISTANCE</source><translation>The database cannot tell whether the system exists.</translation></message>
    <message><source>DCT_MOT_CANT_TEST_TIGHTENING_UNIT_EXISTANCE</source><translation>The database cannot tell whether the tightening unit exists.</translation></message>
    <message><source>DCT_MOT_CANT_UPDATE_SYSTEM</source><translation>The system cannot be updated.</translation></message>
    <message><source>DCT_MOT_CONNECTION_LOST</source><translation>The connection was lost.</translation></message>
    <message><source>DCT_MOT_CONNECTION_TIMEOUT</source><translation>The connection timed out.</translation></message>
    <message><source>DCT_MOT_CURVES</source><translation>Curves</translation></message>
    <message><source>DCT_MOT_TORQUE</source><translation>Torque</translation></message>
    <message><source>DCT_MOT_ADDITIONAL_TORQUE</source><translation>Additional torque</translation></message>
    <message><source>DCT_MOT_ANGLE</source><translation>Angle</translation></message>
    <message><source>DCT_MOT_ADDITIONAL_ANGLE</source><translation>Additional angle</translation></message>
    <message><source>DCT_MOT_SPEED</source><translation>Speed</translation></message>
    <message><source>DCT_MOT_CURRENT</source><translation>Current</translation></message>
    <message><source>DCT_MOT_TORQUE_RATE</source><translation>Torque rate</translation></message>
    <message><source>DCT_MOT_TIME</source><translation>Time</translation></message>
    <message><source>DCT_MOT_CURVES_RETRIEVED</source><translation>Curves retrieved</translation></message>
    <message><source>DCT_MOT_CURVE_ALREADY_EXIST</source><translation>The curves already exist in the database.</translation></message>
    <message><source>DCT_MOT_CURVE_NOT_FOUND</source><translation>Curve not found.</translation></message>
    <message><source>DCT_MOT_DOES_NOT_CORRESPOND_TO_PERCENT1</source><translation>The system does not correspond to %1.</translation></message>
    <message><source>DCT_MOT_HOST_NOT_FOUND</source><translation>Host not found.</translation></message>
    <message><source>DCT_MOT_INTERNAL_ERROR</source><translation>Internal error.</translation></message>
    <message><source>DCT_MOT_KELVO3_CONTROLLER_CONNECTION_CLOSED</source><translation>The controller closed the connection.</translation></message>
    <message><source>DCT_MOT_LOW_BATTERY</source><translation>The battery is low.</translation></message>
    <message><source>DCT_MOT_NETWORK_ERROR</source><translation>Network error.</translation></message>
    <message><source>DCT_MOT_NO_AP</source><translation>No assembly process result.</translation></message>
    <message><source>DCT_MOT_NO_CURVE</source><translation>No curve.</translation></message>
    <message><source>DCT_MOT_NO_PSET</source><translation>No PSet.</translation></message>
    <message><source>DCT_MOT_NO_RESPONSE</source><translation>The controller does not answer.</translation></message>
    <message><source>DCT_MOT_NO_RESULT</source><translation>No system found</translation></message>
    <message><source>DCT_MOT_PSETS</source><translation>PSets</translation></message>
    <message><source>DCT_MOT_PSETS_RETRIEVED</source><translation>PSets retrieved</translation></message>
    <message><source>DCT_MOT_PSET_NOT_FOUND</source><translation>PSet not found.</translation></message>
    <message><source>DCT_MOT_RECORDS_NOT_READ_PERCENT1</source><translation>Stored records %1 of the tool (0 the oldest) could not be read.</translation></message>
    <message><source>DCT_MOT_READ_OVER_PLAIN_TEXT_PERCENT1</source><translation>Warning: read over plain text, not over TLS. The controller's TLS port did not take the secure connection (%1), and AllowPlainFallback=true in the group [ControllerTls] of KelvoAnalyzer.ini allows plain text.</translation></message>
    <message><source>DCT_MOT_NO_TLS_AT_THE_CONTROLLER_PERCENT1</source><translation>Not read: the controller's TLS port did not take the secure connection (%1); the controller may have no TLS. AllowPlainFallback=true in the group [ControllerTls] of KelvoAnalyzer.ini lets the analyzer talk plain text to such a controller (see "TLS and access-key settings" in the manual).</translation></message>
    <message><source>DCT_MOT_RESULT_COUNTER_WRAPPED_PERCENT1</source><translation>Not read: the controller numbers the results from a first number above the last one (%1); its result counter has wrapped past 4294967295.</translation></message>
    <message><source>DCT_MOT_REQUEST_FAILED</source><translation>The request failed.</translation></message>
    <message><source>DCT_MOT_RESULT_NOT_FOUND</source><translation>Result not found.</translation></message>
    <message><source>DCT_MOT_RESULTS_OF_ANOTHER_SYSTEM_PERCENT1</source><translation>%1 tightening results were not stored: results with the same identifiers are already stored under another system.</translation></message>
    <message><source>DCT_MOT_RESULTS_FILE_WAS_HELD_PERCENT1</source><translation>Another program held the results file: the transfer waited %1 s for it.</translation></message>
    <message><source>DCT_MOT_RESULTS_NOT_LOOKED_UP_PERCENT1</source><translation>Tightening results %1 could not be looked up in the results database: they were not stored and are read at the next update.</translation></message>
    <message><source>DCT_MOT_RESULTS_NOT_STORED_PERCENT1</source><translation>The results database could not store what was read: %1. The transfer was stopped; what was not stored is read at the next update.</translation></message>
    <message><source>DCT_MOT_SKIPPED_BY_USER</source><translation>Not read: the user chose not to update this system.</translation></message>
    <message><source>DCT_MOT_SOCKET_ERROR</source><translation>Connection error.</translation></message>
    <message><source>DCT_MOT_TAMSEL_INCORRECT_VERSION</source><translation>The docking station software %1 is not supported.</translation></message>
    <message><source>DCT_MOT_THE_CONNECTION_WAS_REFUSED_BY_THE_PEER</source><translation>The connection was refused by the controller.</translation></message>
    <message><source>DCT_MOT_TIGHTENING_RESULTS_ALREADY_EXIST</source><translation>The tightening results already exist in the database.</translation></message>
    <message><source>DCT_MOT_TIGHT_RESULTS</source><translation>Tightening results</translation></message>
    <message><source>DCT_MOT_TIGHT_RESULTS_RETRIEVED</source><translation>Tightening results retrieved</translation></message>
    <message><source>DCT_MOT_TLS_ERROR_CHECK_VERSION</source><translation>The secure connection failed; check the controller's software version and the [ControllerTls] settings.</translation></message>
    <message><source>DCT_MOT_UNKNOWN_ERROR</source><translation>Unknown error.</translation></message>
    <message><source>DCT_MOT_WRONG_MAC_ADDRESS</source><translation>The controller's MAC address is not the expected one.</translation></message>
    <message><source>DCT_MOT_WRONG_SERIAL_NUMBER</source><translation>The controller's serial number is not the expected one.</translation></message>
    <message><source>DCT_MOT_N_DOT_M</source><translation>N.m</translation></message>
    <message><source>DCT_MOT_FT_DOT_LB</source><translation>ft.lb</translation></message>
    <message><source>DCT_MOT_IN_DOT_LB</source><translation>in.lb</translation></message>
    <message><source>DCT_MOT_KG_DOT_M</source><translation>kg.m</translation></message>
    <message><source>DCT_MOT_KG_DOT_CM</source><translation>kg.cm</translation></message>
    <message><source>DCT_MOT_OZ_DOT_IN</source><translation>oz.in</translation></message>
    <message><source>DCT_MOT_DN_DOT_M</source><translation>dN.m</translation></message>
    <message><source>DCT_MOT_N_DOT_CM</source><translation>N.cm</translation></message>
    <message><source>DCT_MOT_UNKNOWN</source><translation>Unknown</translation></message>
    <message><source>DCT_MOT_UNKNOWN_STEP</source><translation>Unknown step</translation></message>
    <message><source>DCT_MOT_STRATEGY_TIGHTENING</source><translation>Tightening</translation></message>
    <message><source>DCT_MOT_STRATEGY_SELFTAP</source><translation>Self-tap</translation></message>
    <message><source>DCT_MOT_STRATEGY_LOOSENING</source><translation>Loosening</translation></message>
    <message><source>DCT_MOT_STRATEGY_PREVAILING</source><translation>Prevailing</translation></message>
    <message><source>DCT_MOT_ACTION_ON_NOK</source><translation>Action on NOK</translation></message>
    <message><source>DCT_MOT_JUMP</source><translation>Jump</translation></message>
    <message><source>DCT_MOT_END</source><translation>End</translation></message>
    <message><source>DCT_MOT_SYNCHRO_SZ15</source><translation>Synchronisation</translation></message>
    <message><source>DCT_MOT_RESIDUAL_TORQUE_ANGLE_AUTOMATIC_STEP</source><translation>Residual torque/angle</translation></message>
    <message><source>DCT_MOT_LOOSENING</source><translation>Loosening</translation></message>
    <message><source>DCT_MOT_BATCH_INCREMENT_SZ15</source><translation>Batch increment</translation></message>
    <message><source>DCT_MOT_BATCH_DECREMENT_SZ15</source><translation>Batch decrement</translation></message>
    <message><source>DCT_MOT_OK</source><translation>OK</translation></message>
    <message><source>DCT_MOT_NOT_OK</source><translation>Not OK</translation></message>
    <message><source>DCT_MOT_NOT_STARTED</source><translation>Not started</translation></message>
    <message><source>DCT_MOT_UNDETERMINATE</source><translation>Undetermined</translation></message>
    <message><source>DCT_MOT_LOW</source><translation>Low</translation></message>
    <message><source>DCT_MOT_HIGH</source><translation>High</translation></message>
    <message><source>DCT_MOT_OUT_OF_RANGE_HIGH</source><translation>Out of range (high)</translation></message>
    <message><source>DCT_MOT_OUT_OF_RANGE_LOW</source><translation>Out of range (low)</translation></message>
    <message><source>DCT_MOT_WORKGROUP</source><translation>Workgroup</translation></message>
    <message><source>DCT_MOT_TRENDS</source><translation>Trend</translation></message>
    <message><source>DCT_MOT_CONTROL_ANGLE</source><translation>Control angle</translation></message>
    <message><source>DCT_MOT_MONITOR_ANGLE</source><translation>Monitor angle</translation></message>
    <message><source>DCT_MOT_CONTROL_TORQUE</source><translation>Control torque</translation></message>
    <message><source>DCT_MOT_MONITOR_TORQUE</source><translation>Monitor torque</translation></message>
    <message><source>DCT_MOT_TORQUE_SLASH_ANGLE</source><translation>Torque/Angle</translation></message>
    <message><source>DCT_MOT_CONTROL_TORQUE_SLASH_ANGLE</source><translation>Control torque/Angle</translation></message>
    <message><source>DCT_MOT_MONITOR_TORQUE_SLASH_ANGLE</source><translation>Monitor torque/Angle</translation></message>
    <message><source>DCT_MOT_TORQUE_SLASH_OVERALL_ANGLE</source><translation>Torque/Overall angle</translation></message>
    <message><source>DCT_MOT_CONTROL_TORQUE_OVERALL_ANGLE</source><translation>Control torque/Overall angle</translation></message>
    <message><source>DCT_MOT_MONITOR_TORQUE_OVERALL_ANGLE</source><translation>Monitor torque/Overall angle</translation></message>
    <message><source>DCT_MOT_NB_CURVES</source><translation>Number of curves:</translation></message>
    <message><source>DCT_MOT_ADDRESS</source><translation>Address</translation></message>
    <message><source>DCT_MOT_NUMBER_OF_RESULTS</source><translation>Results stored (batch increments and decrements included)</translation></message>
    <message><source>DCT_MOT_TOTAL_NUMBER_OF_SAVED_CURVES</source><translation>Saved curves</translation></message>
    <message><source>DCT_MOT_NO_ERROR</source><translation>No error</translation></message>
    <message><source>DCT_MOT_DECODING_ERROR</source><translation>Decoding error</translation></message>
    <message><source>DCT_MOT_KELVO3_INTERNAL_ERROR</source><translation>Internal error of the controller</translation></message>
    <message><source>DCT_MOT_SYSTEM</source><translation>System</translation></message>
    <message><source>DCT_MOT_TIGHTENING_UNIT</source><translation>Tightening unit</translation></message>
    <message><source>DCT_MOT_LUNETA</source><translation>LunetA</translation></message>
    <message><source>DCT_MOT_LUNETC_STANDALONE</source><translation>LunetC Standalone</translation></message>
    <message><source>DCT_MOT_DEFAULT</source><translation>Default</translation></message>
    <message><source>DCT_MOT_NO_FILTER</source><translation>No filter</translation></message>
    <message><source>DCT_MOT_PROFILE</source><translation>Profile</translation></message>
    <message><source>DCT_MOT_FILTER</source><translation>Filter</translation></message>
    <message><source>DCT_MOT_FIRST</source><translation>First page</translation></message>
    <message><source>DCT_MOT_PREVIOUS</source><translation>Previous page</translation></message>
    <message><source>DCT_MOT_NEXT</source><translation>Next page</translation></message>
    <message><source>DCT_MOT_LAST</source><translation>Last page</translation></message>
    <message><source>DCT_MOT_LOAD_ALL</source><translation>Load all results</translation></message>
    <message><source>DCT_MOT_PAGE_NUMBER</source><translation>Page number</translation></message>
    <message><source>DCT_MOT_DISPLAY_SIZE</source><translation>Results per page</translation></message>
    <message><source>DCT_MOT_RESULT_COUNT</source><translation>Results:</translation></message>
    <message><source>DCT_MOT_COUNTING</source><translation>counting...</translation></message>
    <message><source>DCT_MOT_NO_RESULT_FOUND</source><translation>No result found</translation></message>
    <message><source>DCT_MOT_NO_PSET_ASSOCIATE</source><translation>No PSet associated</translation></message>
    <message><source>DCT_MOT_NO_CURVE_FOUND</source><translation>No curve found</translation></message>
</context>
<context>
    <name>KelvoAnalyzerApp</name>
    <message><source>DCT_MOT_UPDATE</source><translation>Update</translation></message>
    <message><source>DCT_MOT_UPDATE_OLD_DATABASE</source><translation>The database is of an older version: its data will be imported into the new database.</translation></message>
    <message><source>DCT_MOT_DB_PERCENT1_CANT_BE_UPDATED</source><translation>The database %1 can't be updated.</translation></message>
    <message><source>DCT_MOT_UPDATE_DATABASE_THREE_DOTS</source><translation>Updating the database...</translation></message>
    <message><source>DCT_MOT_WAITING_FOR_LOCKED_DATABASE</source><translation>Waiting for the locked database...</translation></message>
    <message><source>DCT_MOT_FIGURES_NOT_READ_DATABASE_LOCKED</source><translation>The database stayed locked by another program: the figures were not read. They are read again when the selection or the filter changes.</translation></message>
    <message><source>DCT_MOT_SYSTEM</source><translation>System</translation></message>
</context>
<context>
    <name>Datas</name>
    <message><source>DCT_MOT_DB_PERCENT1_HOLDS_FOREIGN_OBJECTS</source><translation>The database %1 holds triggers or views that Kelvo Analyzer does not make: it is not opened, and nothing in it has been changed.</translation></message>
    <message><source>DCT_MOT_ANGLE</source><translation>Angle</translation></message>
    <message><source>DCT_MOT_ANGLE_TREND</source><translation>Angle trend</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_LINE</source><translation>Assembly line</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_PROCESS</source><translation>Assembly process</translation></message>
    <message><source>DCT_MOT_CANNOT_LOAD_DATABASE</source><translation>The database cannot be loaded.</translation></message>
    <message><source>DCT_MOT_CURVES</source><translation>Curves</translation></message>
    <message><source>DCT_MOT_DATE</source><translation>Date</translation></message>
    <message><source>DCT_MOT_FACTORY</source><translation>Factory</translation></message>
    <message><source>DCT_MOT_FILE_DOESNTEXIST</source><translation>The file does not exist.</translation></message>
    <message><source>DCT_MOT_IDENTIFIERS_SZ15</source><translation>Identifier</translation></message>
    <message><source>DCT_MOT_IP_ADDRESS</source><translation>IP address</translation></message>
    <message><source>DCT_MOT_LAST_SPINDLE_STEP</source><translation>Last step of the spindle</translation></message>
    <message><source>DCT_MOT_MAC_ADDRESS</source><translation>MAC address</translation></message>
    <message><source>DCT_MOT_MULTI_CURVES_SELECTION</source><translation>Curves</translation></message>
    <message><source>DCT_MOT_OFFSET</source><translation>Offset</translation></message>
    <message><source>DCT_MOT_PSET</source><translation>PSet</translation></message>
    <message><source>DCT_MOT_PSET_NAME</source><translation>PSet name</translation></message>
    <message><source>DCT_MOT_PSET_VERSION</source><translation>PSet version</translation></message>
    <message><source>DCT_MOT_RESULTS</source><translation>Results</translation></message>
    <message><source>DCT_MOT_RESULT_TYPE</source><translation>Result type</translation></message>
    <message><source>DCT_MOT_SERIAL_NUMBER</source><translation>Serial number</translation></message>
    <message><source>DCT_MOT_SOFTWARE_VERSION</source><translation>Software version</translation></message>
    <message><source>DCT_MOT_SPINDLE_SERIAL</source><translation>Spindle serial number</translation></message>
    <message><source>DCT_MOT_STATUS</source><translation>Status</translation></message>
    <message><source>DCT_MOT_STEPS</source><translation>Steps</translation></message>
    <message><source>DCT_MOT_STEP_NUMBER</source><translation>Step number</translation></message>
    <message><source>DCT_MOT_SYSTEM</source><translation>System</translation></message>
    <message><source>DCT_MOT_SYSTEM_TYPE</source><translation>System type</translation></message>
    <message><source>DCT_MOT_TIGHTENING_UNIT</source><translation>Tightening unit</translation></message>
    <message><source>DCT_MOT_TIGHTENING_UNIT_NAME</source><translation>Tightening unit name</translation></message>
    <message><source>DCT_MOT_TIGHT_RESULTS</source><translation>Tightening results</translation></message>
    <message><source>DCT_MOT_TIME</source><translation>Time</translation></message>
    <message><source>DCT_MOT_TOOL</source><translation>Tool</translation></message>
    <message><source>DCT_MOT_TORQUE</source><translation>Torque</translation></message>
    <message><source>DCT_MOT_TORQUE_TREND</source><translation>Torque trend</translation></message>
    <message><source>DCT_MOT_WORKING_AREA</source><translation>Working area</translation></message>
</context>
<context>
    <name>OptnDbUpdate</name>
    <message><source>DCT_MOT_LOADING</source><translation>Loading...</translation></message>
</context>
<context>
    <name>OptnDbArchive</name>
    <message><source>DCT_MOT_CONTROLLER_ARCHIVE</source><translation>Archive</translation></message>
    <message><source>DCT_MOT_CONTROLLER_ARCHIVE_ERROR</source><translation>The archive of the database failed: no result has been deleted.</translation></message>
    <message><source>DCT_MOT_ARCHIVE_CHECK_FILE_HELD</source><translation>Another program held the results file: whether results are due for the archive could not be read. The archive is offered again after the next transfer.</translation></message>
    <message><source>DCT_MOT_CONTROLLER_ARCHIVE_DONE</source><translation>The old results have been moved into the archive:
%1</translation></message>
    <message><source>DCT_MOT_UNFINISHED_ARCHIVE_COMPLETED</source><translation>The archive that the last run left unfinished holds the results moved into it and has been given its name:
%1</translation></message>
    <message><source>DCT_MOT_UNFINISHED_ARCHIVE_REMOVED</source><translation>The archive that the last run left unfinished held no result and has been removed; the results are still in the database:
%1</translation></message>
    <message><source>DCT_MOT_CONTROLLER_ARCHIVE_FAILED_PART</source><translation>The archive of the database failed after %1 results had been moved into the archive:
%2
%3 old results are still in the database; the next archive goes on into this file.</translation></message>
    <message><source>DCT_MOT_CONTROLLER_ARCHIVE_STOPPED_PART</source><translation>The archive was stopped after %1 results had been moved into the archive:
%2
%3 old results are still in the database; the next archive goes on into this file.</translation></message>
    <message><source>DCT_MOT_CONTROLLER_ARCHIVE_STOPPED_NONE</source><translation>The archive was stopped before it moved any result: every result is still in the database.</translation></message>
    <message><source>DCT_MOT_ARCHIVE_FILE_HELD</source><translation>Another program holds the archive file: the archive waits until it is free...</translation></message>
    <message><source>DCT_MOT_ARCHIVE_INDEXES</source><translation>The archive's indexes are being made (%1 of %2: %3%)...</translation></message>
    <message><source>DCT_MOT_RESULTS_FILE_HELD_ARCHIVE</source><translation>Another program holds the results file: the archive waits until it is free...</translation></message>
    <message><source>DCT_MOT_UNFINISHED_ARCHIVE_NOT_RENAMED</source><translation>The archive that the last run left unfinished holds the results moved into it but could not be given its name; they are in the file:
%1</translation></message>
    <message><source>DCT_MOT_UNFINISHED_ARCHIVE_APPENDED</source><translation>The archive that the last run left unfinished holds the results moved into it; they have left the database:
%1</translation></message>
    <message><source>DCT_MOT_UNFINISHED_ARCHIVE_ROLLED_BACK</source><translation>The archive that the last run left unfinished received no result and is as it was; the results are still in the database:
%1</translation></message>
    <message><source>DCT_MOT_UNFINISHED_ARCHIVE_STOPPED</source><translation>The finishing of the archive that the last run left unfinished was stopped; the next start finishes it, and until then some of its results may also be in the database:
%1</translation></message>
    <message><source>DCT_MOT_UNFINISHED_ARCHIVE_KEPT</source><translation>The archive that a run left unfinished was written from a database that is not there or is another file now; it is left as it is, and the results it holds may also be in that database:
%1
To finish it, put that database back in its place and start the program again. To keep both files as they are, delete the file of the same name that begins with a dot and ends in ".moving" beside the archive; the archive then no longer waits for that database, and later archives are not held up by it.</translation></message>
</context>
<context>
    <name>LanguageMenu</name>
    <message><source>DCT_MOT_LANGUAGE</source><translation>Language</translation></message>
    <message><source>DCT_MOT_NO_TRANSLATION_INSTALLED</source><translation>No translation is installed for this language.</translation></message>
    <message><source>DCT_MOT_LANGUAGE_PERCENT1_NOT_INSTALLED</source><translation>No translation of the program into %1 is installed: the program stays in its current language.</translation></message>
</context>
<context>
    <name>MainWindow</name>
    <message><source>DCT_MOT_LANGUAGE</source><translation>Language</translation></message>
    <message><source>DCT_MOT_TIGHTENING_RESULTS</source><translation>Tightening results</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_PROCESS_RESULTS</source><translation>Assembly process results</translation></message>
    <message><source>DCT_MOT_STATISTICS</source><translation>Statistics</translation></message>
    <message><source>DCT_MOT_IP_ADDRESS_UPDATED</source><translation>IP address updated</translation></message>
    <message><source>DCT_MOT_ABOUT</source><translation>About</translation></message>
    <message><source>DCT_MOT_ABOUT_QT</source><translation>About Qt</translation></message>
    <message><source>DCT_MOT_CSV_EXPORT</source><translation>CSV export</translation></message>
    <message><source>DCT_MOT_CURVES</source><translation>Curves</translation></message>
    <message><source>DCT_MOT_DATABASE</source><translation>Database</translation></message>
    <message><source>DCT_MOT_DATABASE_ARCHIVE_CONFIGURATION</source><translation>Database archive configuration</translation></message>
    <message><source>DCT_MOT_DATABASE_FILE_LOCATION</source><translation>Database file location</translation></message>
    <message><source>DCT_MOT_DATE_FORMAT</source><translation>Date format</translation></message>
    <message><source>DCT_MOT_DEFAULT</source><translation>Default</translation></message>
    <message><source>DCT_MOT_EXIT</source><translation>Exit</translation></message>
    <message><source>DCT_MOT_FILE</source><translation>File</translation></message>
    <message><source>DCT_MOT_FT_DOT_LB</source><translation>ft.lb</translation></message>
    <message><source>DCT_MOT_HELP</source><translation>Help</translation></message>
    <message><source>DCT_MOT_IN_DOT_LB</source><translation>in.lb</translation></message>
    <message><source>DCT_MOT_KG_DOT_CM</source><translation>kg.cm</translation></message>
    <message><source>DCT_MOT_KG_DOT_M</source><translation>kg.m</translation></message>
    <message><source>DCT_MOT_LOAD_ARCHIVE</source><translation>Load archive</translation></message>
    <message><source>DCT_MOT_LOAD_BACKUP</source><translation>Load a backup</translation></message>
    <message><source>DCT_MOT_LOAD_DATABASE</source><translation>Load database</translation></message>
    <message><source>DCT_MOT_N_DOT_CM</source><translation>N.cm</translation></message>
    <message><source>DCT_MOT_N_DOT_M</source><translation>N.m</translation></message>
    <message><source>DCT_MOT_OZ_DOT_IN</source><translation>oz.in</translation></message>
    <message><source>DCT_MOT_RECENT_FILES</source><translation>Recent files</translation></message>
    <message><source>DCT_MOT_REPORTS</source><translation>Reports</translation></message>
    <message><source>DCT_MOT_RESTORE_DEFAULT_LAYOUT</source><translation>Restore default layout</translation></message>
    <message><source>DCT_MOT_RESULTS_PER_ASSEMBLY_PROCESS</source><translation>Results per assembly process</translation></message>
    <message><source>DCT_MOT_SAVE</source><translation>Save</translation></message>
    <message><source>DCT_MOT_SETTINGS</source><translation>Settings</translation></message>
    <message><source>DCT_MOT_TIGHT_RESULTS</source><translation>Tightening results</translation></message>
    <message><source>DCT_MOT_TORQUE_UNITS</source><translation>Torque units</translation></message>
    <message><source>DCT_MOT_USER_MANUAL</source><translation>User manual</translation></message>
    <message><source>DCT_MOT_CANT_LOAD_DATABASE</source><translation>The database can't be loaded.</translation></message>
    <message><source>DCT_MOT_DB_PERCENT1_IS_LOCKED</source><translation>The database %1 is locked by another program: it is not opened. Close the other program, or wait until it has finished with the file, and load it again.</translation></message>
    <message><source>DCT_MOT_DB_PERCENT1_JOURNAL_PERCENT2_NOT_ITS_OWN</source><translation>The journal %2 beside the database %1 is not the one of this file: it was left by another file, or the file was replaced since (by a backup put back, for example), or the journal is damaged. It is not played back, and neither file has been changed. Do not move or delete the journal: if it is the file's own after all, the file is whole only with it. Keep both files together as they are (copy the database and its journal to a safe place) and send both to your support to have them looked at; meanwhile put back the file that left the journal, or open another database.</translation></message>
    <message><source>DCT_MOT_DB_PERCENT1_JOURNAL_PERCENT2_FOLDER_PERCENT3_NOT_WRITABLE</source><translation>The database %1 was left by a program that stopped while writing it, and its journal %2 cannot be rolled back: the folder %3 or the file is not writable for you. Nothing has been changed. Make the folder and the file writable for your user, or start Kelvo Analyzer once as a user who may write there.</translation></message>
    <message><source>DCT_MOT_DB_PERCENT1_MAKES_NO_VERSION</source><translation>The database %1 holds a version record that makes no version (a number in it is negative, not a whole number, or too large): it is not opened, and nothing in it has been changed.</translation></message>
    <message><source>DCT_MOT_DB_PERCENT1_VERSION_PERCENT2_NEWEST_PERCENT3</source><translation>The database %1 is of version %2, newer than this program reads (up to version %3): it is not opened, and nothing in it has been changed. Open it with a newer version of Kelvo Analyzer.</translation></message>
    <message><source>DCT_MOT_LOADING</source><translation>Loading...</translation></message>
    <message><source>DCT_MOT_UPDATE</source><translation>Update</translation></message>
    <message><source>DCT_MOT_UPDATE_BACKUP</source><translation>The database is of an older version: its data will be imported into this new database:</translation></message>
    <message><source>DCT_MOT_BACKUP</source><translation>Backup</translation></message>
    <message><source>DCT_MOT_DB_TOO_LARGE</source><translation>Database too large</translation></message>
    <message><source>DCT_MOT_DB_FILE_IS</source><translation>The database file is</translation></message>
    <message><source>DCT_MOT_MEGA_BYTES</source><translation> MB</translation></message>
    <message><source>DCT_MOT_AUTHORIZED_LIMIT_IS</source><translation>The authorized limit is</translation></message>
    <message><source>DCT_MOT_BACKUP_AND_PURGE_QUESTION</source><translation>Do you want to back the database up and purge it?</translation></message>
    <message><source>DCT_MOT_OVER</source><translation>over</translation></message>
    <message><source>DCT_MOT_CONFIGURE_BACKUP</source><translation>Please configure the archive of the database or make a backup and purge it.</translation></message>
    <message><source>DCT_MOT_DB_PERCENT1_HOLDS_FOREIGN_OBJECTS</source><translation>The database %1 holds triggers or views that Kelvo Analyzer does not make: it is not opened, and nothing in it has been changed.</translation></message>
    <message><source>DCT_MOT_BACKUP_WRITTEN_PERCENT1</source><translation>The backup is written to %1</translation></message>
    <message><source>DCT_MOT_BACKUP_FAILED_PERCENT1</source><translation>The backup could not be written to %1</translation></message>
</context>
<context>
    <name>Utils</name>
    <message><source>DCT_MOT_JAPONESE</source><translation>Japanese</translation></message>
    <message><source>DCT_MOT_CHINESE</source><translation>Chinese</translation></message>
    <message><source>DCT_MOT_RUSSIAN</source><translation>Russian</translation></message>
    <message><source>DCT_MOT_PORTUGESE</source><translation>Portuguese</translation></message>
    <message><source>DCT_MOT_KOREAN</source><translation>Korean</translation></message>
    <message><source>DCT_MOT_CZECH</source><translation>Czech</translation></message>
    <message><source>Magyar</source><translation>Magyar</translation></message>
    <message><source>DCT_MOT_ROMANIAN</source><translation>Romanian</translation></message>
    <message><source>DCT_MOT_TURKISH</source><translation>Turkish</translation></message>
    <message><source>DCT_MOT_SLOVAKIAN</source><translation>Slovak</translation></message>
    <message><source>DCT_MOT_OK</source><translation>OK</translation></message>
    <message><source>DCT_MOT_NOK</source><translation>NOK</translation></message>
    <message><source>DCT_MOT_NOT_STARTED</source><translation>Not started</translation></message>
    <message><source>DCT_MOT_UNKNOWN</source><translation>Unknown</translation></message>
    <message><source>DCT_MOT_PULSE_UNIT_SZ_1</source><translation>pulses</translation></message>
    <message><source>DCT_MOT_NO_STOP</source><translation>No stop</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_CMAX</source><translation>Maximum torque</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_DCY</source><translation>Cycle end</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_EXTERNAL</source><translation>External</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_INTERNAL</source><translation>Internal</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_TIMEOUT</source><translation>Timeout</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_SETTINGS</source><translation>Settings</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_TORQUE_ABORT</source><translation>Torque abort</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_ANGLE_ABORT</source><translation>Angle abort</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_ABORT_TORQUE_RATE_MIN</source><translation>Torque rate below minimum (abort)</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_ABORT_TORQUE_RATE_MAX</source><translation>Torque rate above maximum (abort)</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_OVERALL_ANGLE_MAX</source><translation>Overall angle maximum</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_STICKSLIP</source><translation>Stick-slip</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_SLIPOFF</source><translation>Slip-off</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_REHIT</source><translation>Rehit</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_YIELDPOINT_REACHED</source><translation>Yield point reached</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_TORQUE_STOP</source><translation>Torque stop</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_ANGLE_STOP</source><translation>Angle stop</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_TIME_STOP</source><translation>Time stop</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_RFASTENER_LIMIT</source><translation>Fastener limit</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_HW_FAILURE</source><translation>Hardware failure</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_MONITORING_NOK</source><translation>Monitoring NOK</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_EXTERNAL_STEP</source><translation>External step</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_SYNCHRO_TIMEOUT</source><translation>Synchro timeout</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_UNDER_THRESHOLD</source><translation>Under threshold</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_ACTION_ON_NOK</source><translation>Action on NOK</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_END_NOT_REACHED</source><translation>End not reached</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_PSET_CORRUPTED</source><translation>PSet corrupted</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_TOOL_DISCONNECTED</source><translation>Tool disconnected</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_NO_RESULT</source><translation>No result</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_MAX_TORQUE</source><translation>Max torque</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_CONSISTENCY_ERROR</source><translation>Consistency error</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_REDUNDANCY_ERROR</source><translation>Redundancy error</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_GYRO_LIMIT</source><translation>Gyro limit</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_LOCATING_SYSTEM</source><translation>Locating system</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_OVER_SPEED</source><translation>Over speed</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_NULL_TORQUE_RATE_REF</source><translation>Null torque rate reference</translation></message>
    <message><source>DCT_MOT_REQUEST_NO_ERROR</source><translation>No error</translation></message>
    <message><source>DCT_MOT_SESSION_NOT_OPEN</source><translation>Session not open</translation></message>
    <message><source>DCT_MOT_SESSION_ALREADY_EXISTS</source><translation>Session already exists</translation></message>
    <message><source>DCT_MOT_REQUEST_IN_PROGRESS</source><translation>Request in progress</translation></message>
    <message><source>DCT_MOT_DECODING_ERROR</source><translation>Decoding error</translation></message>
    <message><source>DCT_MOT_PSET_NOT_FOUND</source><translation>PSet not found</translation></message>
    <message><source>DCT_MOT_NO_RESPONSE</source><translation>No response</translation></message>
    <message><source>DCT_MOT_CAPACITY_REACHED</source><translation>Capacity reached</translation></message>
    <message><source>DCT_MOT_PSET_ALREADY_EXISTS</source><translation>PSet already exists</translation></message>
    <message><source>DCT_MOT_APPLICATION_UNKNOWN</source><translation>Application unknown</translation></message>
    <message><source>DCT_MOT_REPORT_ALREADY_ACTIVATED</source><translation>Report already activated</translation></message>
    <message><source>DCT_MOT_IDENTIFICATION_FAILED</source><translation>Identification failed</translation></message>
    <message><source>DCT_MOT_ACCESS_DENIED</source><translation>Access denied</translation></message>
    <message><source>DCT_MOT_PSET_DIR_NOT_CREATED</source><translation>PSet folder not created</translation></message>
    <message><source>DCT_MOT_PSET_UNKNOWN</source><translation>PSet unknown</translation></message>
    <message><source>DCT_MOT_SESSION_ALREADY_CLOSED</source><translation>Session already closed</translation></message>
    <message><source>DCT_MOT_NO_TOOL_CONNECTED</source><translation>No tool connected</translation></message>
    <message><source>DCT_MOT_PARAMETER_NOT_WRITABLE</source><translation>Parameter not writable</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_PROC_NOT_FOUND</source><translation>Assembly process not found</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_PROC_ALREADY_EXISTS</source><translation>Assembly process already exists</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_PROC_DIR_NOT_CREATED</source><translation>Assembly process folder not created</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_PROC_UNKNOWN</source><translation>Unknown assembly process</translation></message>
    <message><source>DCT_MOT_CURVE_BUFFER_EMPTY</source><translation>Curve buffer empty</translation></message>
    <message><source>DCT_MOT_IO_DEVICE_CONFIG_DOESNT_EXIST</source><translation>The I/O device configuration does not exist</translation></message>
    <message><source>DCT_MOT_IO_DEVICE_CONFIG_WRONG_PARAMETERS</source><translation>Wrong I/O device configuration parameters</translation></message>
    <message><source>DCT_MOT_TOOL_RW_ERROR</source><translation>Tool read/write error</translation></message>
    <message><source>DCT_MOT_TOOL_RW_BUSY</source><translation>Tool read/write busy</translation></message>
    <message><source>DCT_MOT_KELVO3_FUNCTION</source><translation>Kelvo3 Function</translation></message>
    <message><source>DCT_MOT_KELVO3_VISION</source><translation>Kelvo3 Vision</translation></message>
    <message><source>DCT_MOT_KELVO3_TWIN</source><translation>Kelvo3 Twin</translation></message>
    <message><source>DCT_MOT_KELVO3_SARNET_W</source><translation>Kelvo3 SARNET-W</translation></message>
    <message><source>DCT_MOT_KELVO3_SARNET_X</source><translation>Kelvo3 SARNET-X</translation></message>
    <message><source>DCT_MOT_KELVO3_ESSENTIAL</source><translation>Kelvo3 Essential</translation></message>
    <message><source>DCT_MOT_ORVIK</source><translation>Orvik</translation></message>
    <message><source>DCT_MOT_KELVO3_SARNET_SOLO</source><translation>Kelvo3 SARNET-SOLO</translation></message>
    <message><source>DCT_MOT_RUVEX_OPTIONS</source><translation>Ruvex options</translation></message>
    <message><source>DCT_MOT_RIM_OPTIONS</source><translation>RIM options</translation></message>
    <message><source>DCT_MOT_ORVIK_MODULE_OPTIONS</source><translation>Orvik module options</translation></message>
    <message><source>DCT_MOT_TRANSFER_FROM_KELVO</source><translation>Transfer from the controller</translation></message>
    <message><source>DCT_MOT_TRANSFER_FROM_KELVO_SARNET</source><translation>Transfer from the SARNET controller</translation></message>
    <message><source>DCT_MOT_TRANSFER_FROM_ORVIK</source><translation>Transfer from the Orvik controller</translation></message>
    <message><source>DCT_MOT_TRANSFER_TO_KELVO</source><translation>Transfer to the controller</translation></message>
    <message><source>DCT_MOT_TRANSFER_TO_KELVO_SARNET</source><translation>Transfer to the SARNET controller</translation></message>
    <message><source>DCT_MOT_TRANSFER_TO_ORVIK</source><translation>Transfer to the Orvik controller</translation></message>
    <message><source>DCT_MOT_COMPARE_CONTROLLER</source><translation>Compare with the controller</translation></message>
    <message><source>DCT_MOT_COMPARE_SARNET</source><translation>Compare with the SARNET controller</translation></message>
    <message><source>DCT_MOT_COMPARE_ORVIK</source><translation>Compare with the Orvik controller</translation></message>
    <message><source>DCT_MOT_RUVEX_BACKUP_MODE</source><translation>Ruvex backup mode</translation></message>
    <message><source>DCT_MOT_RIM_BACKUP_MODE</source><translation>RIM backup mode</translation></message>
    <message><source>DCT_MOT_FM_MODULE_BACKUP_MODE</source><translation>FM module backup mode</translation></message>
    <message><source>DCT_MOT_TRANSFER_RUVEX</source><translation>Transfer to the Ruvex</translation></message>
    <message><source>DCT_MOT_TRANSFER_RIM</source><translation>Transfer to the RIM</translation></message>
    <message><source>DCT_MOT_TRANSFER_FM_MODULE</source><translation>Transfer to the FM module</translation></message>
    <message><source>DCT_MOT_WRONG_RUVEX_TYPE</source><translation>Wrong Ruvex type</translation></message>
    <message><source>DCT_MOT_WRONG_RIM_TYPE</source><translation>Wrong RIM type</translation></message>
    <message><source>DCT_MOT_WRONG_FM_MODULE_TYPE</source><translation>Wrong FM module type</translation></message>
    <message><source>DCT_MOT_WRONG_RUVEX_VERSION</source><translation>Wrong Ruvex version</translation></message>
    <message><source>DCT_MOT_WRONG_RIM_VERSION</source><translation>Wrong RIM version</translation></message>
    <message><source>DCT_MOT_WRONG_FM_MODULE_VERSION</source><translation>Wrong FM module version</translation></message>
    <message><source>DCT_MOT_MISSING_RUVEX</source><translation>Ruvex missing</translation></message>
    <message><source>DCT_MOT_MISSING_RIM</source><translation>RIM missing</translation></message>
    <message><source>DCT_MOT_MISSING_FM_MODULE</source><translation>FM module missing</translation></message>
    <message><source>DCT_MOT_WRONG_RUVEX_NEED_RUVEX3</source><translation>Wrong Ruvex: a Ruvex 3 is needed</translation></message>
    <message><source>DCT_MOT_WRONG_RIM_NEED</source><translation>Wrong RIM: another RIM is needed</translation></message>
    <message><source>DCT_MOT_WRONG_FM_MODULE_NEED</source><translation>Wrong FM module: another FM module is needed</translation></message>
    <message><source>DCT_MOT_NO_RUVEX_OR_WRONG_PROTOCOL</source><translation>No Ruvex, or wrong protocol</translation></message>
    <message><source>DCT_MOT_NO_RIM_OR_WRONG_PROTOCOL</source><translation>No RIM, or wrong protocol</translation></message>
    <message><source>DCT_MOT_NO_FM_MODULE_OR_WRONG_PROTOCOL</source><translation>No FM module, or wrong protocol</translation></message>
    <message><source>DCT_MOT_USE_RUVEX</source><translation>Use the Ruvex</translation></message>
    <message><source>DCT_MOT_USE_RIM</source><translation>Use the RIM</translation></message>
    <message><source>DCT_MOT_USE_FM_MODULE</source><translation>Use the FM module</translation></message>
    <message><source>DCT_MOT_TORQUE</source><translation>Torque</translation></message>
    <message><source>DCT_MOT_ANGLE</source><translation>Angle</translation></message>
    <message><source>DCT_MOT_TORQUE_OR_ANGLE</source><translation>Torque or angle</translation></message>
    <message><source>DCT_MOT_TORQUE_AND_ANGLE</source><translation>Torque and angle</translation></message>
    <message><source>DCT_MOT_TORQUE_RATE</source><translation>Torque rate</translation></message>
    <message><source>DCT_MOT_YIELD_POINT</source><translation>Yield point</translation></message>
    <message><source>DCT_MOT_SELFTAP</source><translation>Self-tapping</translation></message>
    <message><source>DCT_MOT_STRATEGY_PREVAILING</source><translation>Prevailing torque</translation></message>
    <message><source>DCT_MOT_JOG</source><translation>Jog</translation></message>
    <message><source>DCT_MOT_ZERO_TORQUE_ANGLE</source><translation>Zero-torque angle</translation></message>
    <message><source>DCT_MOT_SEATING_DETECTION</source><translation>Seating detection</translation></message>
    <message><source>DCT_MOT_CALIBRATION_OK</source><translation>Calibration OK</translation></message>
    <message><source>DCT_MOT_CALIBRATION_NOT_STARTED</source><translation>Calibration not started</translation></message>
    <message><source>DCT_MOT_PSET_SELECTION_ERROR</source><translation>PSet selection error</translation></message>
    <message><source>DCT_MOT_ERROR_LOOSENING_SELECTION</source><translation>Loosening selection error</translation></message>
    <message><source>DCT_MOT_NUMBER_OF_TIGHTENING_IS_0</source><translation>The number of tightenings is 0</translation></message>
    <message><source>DCT_MOT_NUMBER_OF_TIGHTENING_IS_TOO_HIGH</source><translation>The number of tightenings is too high</translation></message>
    <message><source>DCT_MOT_CALIB_PARAM_NOT_FOUND</source><translation>Calibration parameters not found</translation></message>
    <message><source>DCT_MOT_ERROR_CREATING_TIGHTENING_PSET</source><translation>Error creating tightening PSet</translation></message>
    <message><source>DCT_MOT_ERROR_CREATING_LOOSENING_PSET</source><translation>Error creating loosening PSet</translation></message>
    <message><source>DCT_MOT_NO_FREE_PSET</source><translation>No free PSet</translation></message>
    <message><source>DCT_MOT_DELTA_TIMEOUT</source><translation>Delta timeout</translation></message>
    <message><source>DCT_MOT_TIGHTENING_TIMEOUT</source><translation>Tightening timeout</translation></message>
    <message><source>DCT_MOT_LOOSENING_TIMEOUT</source><translation>Loosening timeout</translation></message>
    <message><source>DCT_MOT_BAD_TIGHTENING_PSET_SELECTED</source><translation>Bad tightening PSet selected</translation></message>
    <message><source>DCT_MOT_BAD_LOOSENING_PSET_SELECTED</source><translation>Bad loosening PSet selected</translation></message>
    <message><source>DCT_MOT_UNKNOWN_MODE</source><translation>Unknown mode</translation></message>
    <message><source>DCT_MOT_STOPPED_BY_USER</source><translation>Stopped by user</translation></message>
    <message><source>DCT_MOT_NO_DELTA_REPORT</source><translation>No delta report</translation></message>
    <message><source>DCT_MOT_RUN_REVERSE_TIMEOUT</source><translation>Run-reverse timeout</translation></message>
    <message><source>DCT_MOT_CALIBRATION_VALUE_TOO_DIFFERENT</source><translation>Calibration value too different</translation></message>
    <message><source>DCT_MOT_CALIBRATION_VALUE_OK</source><translation>Calibration value OK</translation></message>
    <message><source>DCT_MOT_CANNOT_RUN_CALIBRATION</source><translation>Cannot run calibration</translation></message>
    <message><source>DCT_MOT_CURRENT_MONITORING_DISABLED_SO_NO_KT</source><translation>Current monitoring is disabled: no Kt</translation></message>
    <message><source>DCT_MOT_KT_IS_NULL</source><translation>Kt is null</translation></message>
    <message><source>DCT_MOT_TOOL_READ_ERROR</source><translation>Tool read error</translation></message>
    <message><source>DCT_MOT_TOOL_WRITE_ERROR</source><translation>Tool write error</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE_UNKNOWN</source><translation>Unknown stop source</translation></message>
    <message><source>DCT_MOT_KELVO3_INTERNAL_ERROR</source><translation>Internal controller error</translation></message>
    <message><source>DCT_MOT_UNDEFINED_ERROR</source><translation>Undefined error</translation></message>
    <message><source>DCT_MOT_UNKNOWN_SYSTEM_TYPE</source><translation>Unknown system type</translation></message>
    <message><source>DCT_MOT_OPEN_PROTOCOL</source><translation>Open protocol</translation></message>
    <message><source>DCT_MOT_BARCODE_READER_ANY_SZ32</source><translation>Any barcode reader</translation></message>
    <message><source>DCT_MOT_FIELDBUS</source><translation>Fieldbus</translation></message>
    <message><source>DCT_MOT_BARCODE_READER_SERIAL_PERCENT_1</source><translation>Serial barcode reader %1</translation></message>
    <message><source>DCT_MOT_BARCODE_READER_USB_PERCENT_1</source><translation>USB barcode reader %1</translation></message>
    <message><source>DCT_MOT_PLEXRULE</source><translation>Plexrule</translation></message>
    <message><source>DCT_MOT_TOOL_BARCODE_READER</source><translation>Tool barcode reader</translation></message>
    <message><source>DCT_MOT_CUSTOMIZED_PROTOCOL</source><translation>Customized protocol</translation></message>
    <message><source>DCT_MOT_EMBEDDED_SENSOR_SZ_15</source><translation>Embedded sensor</translation></message>
    <message><source>DCT_MOT_ADDITIONAL_SENSOR_SZ_15</source><translation>Additional sensor</translation></message>
    <message><source>DCT_MOT_CALIBRATION_RUNNING</source><translation>Calibration running</translation></message>
    <message><source>DCT_MOT_UNKNOWN_RESULT</source><translation>Unknown result</translation></message>
    <message><source>DCT_MOT_IO_IN_EXTERNAL_AP_PERCENT_1</source><translation>External assembly process bit %1</translation></message>
    <message><source>DCT_MOT_TU_ID_SZ6</source><translation>Tightening unit</translation></message>
</context>
<context>
    <name>AboutDialog</name>
    <message><source>DCT_MOT_ABOUT</source><translation>About</translation></message>
    <message><source>DCT_MOT_OK</source><translation>OK</translation></message>
    <message><source>DCT_MOT_DATABASE</source><translation>Database</translation></message>
</context>
<context>
    <name>ConfDateTime</name>
    <message><source>DCT_MOT_DATE_FORMAT</source><translation>Date format</translation></message>
    <message><source>DCT_MOT_TIME_FORMAT</source><translation>Time format</translation></message>
    <message><source>DCT_MOT_APPLY</source><translation>Apply</translation></message>
    <message><source>DCT_MOT_SETTINGS_FILE_HELD</source><translation>Another program holds the settings file: the change waits until it is free...</translation></message>
    <message><source>DCT_MOT_DATE_FORMAT_NOT_STORED</source><translation>The date format is used until the program ends, but it could not be stored: the settings file may be in use by another program. Close that program, or wait until it has finished with the file, and apply the format again.</translation></message>
</context>
<context>
    <name>Pdf</name>
    <message><source>DCT_MOT_NOT_FOUND_EXCLAMATIONMARK</source><translation>not found!</translation></message>
    <message><source>DCT_MOT_PLEASE_INSTALL_PDF_READER</source><translation>Please install a PDF reader.</translation></message>
    <message><source>DCT_MOT_IMPOSSIBLE_TO_OPEN_HELP_FILE</source><translation>Impossible to open the help file.</translation></message>
</context>
<context>
    <name>LoadInfoDialog</name>
    <message><source>DCT_MOT_CONTROLLER</source><translation>Controller</translation></message>
    <message><source>DCT_MOT_SYSTEM</source><translation>System</translation></message>
    <message><source>DCT_MOT_TIGHTENING_UNIT</source><translation>Tightening unit</translation></message>
    <message><source>DCT_MOT_RESULTS</source><translation>Results</translation></message>
    <message><source>DCT_MOT_CURVES</source><translation>Curves</translation></message>
    <message><source>DCT_MOT_TRANSFER_INFORMATION</source><translation>Transfer information</translation></message>
    <message><source>DCT_MOT_TRANSFER_FINISHED</source><translation>The transfer is finished.</translation></message>
    <message><source>DCT_MOT_TRANSFER_FINISHED_WITH_ERRORS</source><translation>The transfer is finished with errors: the red cells tell what failed.</translation></message>
    <message><source>DCT_MOT_TRANSFER_STOPPED_BY_USER</source><translation>The transfer was stopped by the user: only what was read before the stop is stored.</translation></message>
    <message><source>DCT_MOT_TLS_SETTINGS_NOT_USABLE_PERCENT1_PERCENT2</source><translation>The TLS settings of the controller connections cannot be used: %1. Put the group [ControllerTls] (client certificate, key, pass phrase file, CA certificate and peer name, as described in the README) into %2, then start the transfer again.</translation></message>
</context>
<context>
    <name>LoaderWindow</name>
    <message><source>DCT_MOT_STOP</source><translation>Stop</translation></message>
    <message><source>DCT_MOT_DOWNLOADING_THREE_DOTS</source><translation>Downloading...</translation></message>
    <message><source>DCT_MOT_UPDATE_DATABASE_THREE_DOTS</source><translation>Updating the database...</translation></message>
    <message><source>DCT_MOT_CONNECTING</source><translation>Connecting</translation></message>
    <message><source>DCT_MOT_UPDATE_THREE_DOTS</source><translation>Updating...</translation></message>
    <message><source>DCT_MOT_TRANSFER_PROGRESS</source><translation>Transfer</translation></message>
    <message><source>DCT_MOT_RESULTS_FILE_HELD</source><translation>Another program holds the results file: the transfer waits until it is free...</translation></message>
</context>
<context>
    <name>LoadingWheel</name>
    <message><source>WAIT</source><translation>Wait</translation></message>
    <message><source>DCT_MOT_ABORT</source><translation>Abort</translation></message>
</context>
<context>
    <name>ControllersDbLoadingWheelImportExport</name>
    <message><source>WAIT</source><translation>Wait</translation></message>
    <message><source>DCT_MOT_ABORT</source><translation>Abort</translation></message>
</context>
<context>
    <name>dbarchiveconfigurationdialog</name>
    <message><source>DCT_MOT_DATABASE_BACKUP_CONFIGURATION</source><translation>Database archive configuration</translation></message>
    <message><source>DCT_MOT_ACTIVATE_ARCHIVE_TRIGGER</source><translation>Offer the archive of old results</translation></message>
    <message><source>DCT_MOT_MONTH</source><translation>month(s)</translation></message>
    <message><source>DCT_MOT_ARCHIVE_DIRECTORY</source><translation>Archive folder</translation></message>
    <message><source>DCT_MOT_PURGE_DATABASE</source><translation>Purge the database</translation></message>
    <message><source>DCT_MOT_PURGE_FAILED</source><translation>The database could not be purged: its results are kept.</translation></message>
    <message><source>DCT_MOT_PURGE_PERCENT1_ROWS_COUNTED</source><translation>Rows counted: %1</translation></message>
    <message><source>DCT_MOT_RESULTS_FILE_HELD_PURGE</source><translation>Another program holds the results file: the purge waits until it is free...</translation></message>
    <message><source>DCT_MOT_PURGE_STOPPED</source><translation>The purge was stopped: every result is kept.</translation></message>
    <message><source>DCT_MOT_PURGE_DONE</source><translation>The database has been purged.</translation></message>
    <message><source>DCT_MOT_ALL_RESULT_AND_PSET_WILL_BE_DELETED</source><translation>All results and PSets will be deleted.</translation></message>
    <message numerus="yes"><source>DCT_MOT_ARCHIVE_INFO_1</source><translation><numerusform>The archive will be offered when the database holds results older than %1 month; </numerusform><numerusform>The archive will be offered when the database holds results older than %1 months; </numerusform></translation></message>
    <message numerus="yes"><source>DCT_MOT_ARCHIVE_INFO_2</source><translation><numerusform>only the results of the last %2 month will be kept in the current database. </numerusform><numerusform>only the results of the last %2 months will be kept in the current database. </numerusform></translation></message>
    <message><source>DCT_MOT_ARCHIVE_INFO_3</source><translation>The database is now %3; we recommend keeping it below 1Go.</translation></message>
</context>
<context>
    <name>MetaTransferManager</name>
    <message><source>DCT_MOT_CONNECTION</source><translation>Connection...</translation></message>
</context>
<context>
    <name>confWindow</name>
    <message><source>DCT_MOT_CONFIGURATION</source><translation>Configuration</translation></message>
    <message><source>DCT_MOT_FACTORY</source><translation>Factory</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_LINE</source><translation>Assembly line</translation></message>
    <message><source>DCT_MOT_WORKING_AREA</source><translation>Working area</translation></message>
    <message><source>DCT_MOT_MANUAL</source><translation>Manual</translation></message>
    <message><source>DCT_MOT_NUMBER_OF_RESULTS</source><translation>Number of results</translation></message>
    <message><source>DCT_MOT_CONTROLLERS_HAVE_SAME_IP</source><translation>Some controllers have the same IP address</translation></message>
    <message><source>DCT_MOT_SELECT</source><translation>Select</translation></message>
    <message><source>DCT_MOT_SELECT_ALL</source><translation>Select all</translation></message>
    <message><source>DCT_MOT_UNSELECT_ALL</source><translation>Unselect all</translation></message>
    <message><source>DCT_MOT_START_SCAN</source><translation>Start scan</translation></message>
    <message><source>DCT_MOT_CONNECTION</source><translation>Connection</translation></message>
    <message><source>DCT_MOT_EXIT</source><translation>Exit</translation></message>
    <message><source>DCT_MOT_IP_ADDRESS</source><translation>IP address</translation></message>
    <message><source>DCT_MOT_COM_PORT</source><translation>COM port</translation></message>
    <message><source>DCT_MOT_CANCEL</source><translation>Cancel</translation></message>
    <message><source>DCT_MOT_IMPORT</source><translation>Import</translation></message>
    <message><source>DCT_MOT_IMPORT_KELVO3_DB</source><translation>Import a controller database</translation></message>
    <message><source>DCT_MOT_KELVO3_DATABASE_DIRECTORY</source><translation>Controller database file</translation></message>
    <message><source>DCT_MOT_FORCE_LOADING_CORRUPTED_DB</source><translation>Load the corrupted database anyway</translation></message>
    <message><source>DCT_MOT_PARAMS_DATABASE_CORRUPTED_IN_ZIP_FILE</source><translation>The parameters database in the zip file is corrupted</translation></message>
    <message><source>DCT_MOT_PARAMS_DATABASE_NOT_FOUND_IN_ZIP_FILE</source><translation>No parameters database in the zip file</translation></message>
    <message><source>DCT_MOT_RESULTS_DATABASE_CORRUPTED_IN_ZIP_FILE</source><translation>The results database in the zip file is corrupted</translation></message>
    <message><source>DCT_MOT_RESULTS_DATABASE_NOT_FOUND_IN_ZIP_FILE</source><translation>No results database in the zip file</translation></message>
    <message><source>DCT_MOT_WRONG_PARAMS_DATABASE_IN_ZIP_FILE</source><translation>The parameters database in the zip file is not a controller database</translation></message>
    <message><source>DCT_MOT_WRONG_RESULTS_DATABASE_IN_ZIP_FILE</source><translation>The results database in the zip file is not a controller database</translation></message>
    <message><source>DCT_MOT_SYSTEM</source><translation>System</translation></message>
    <message><source>DCT_MOT_SYSTEM_EXIST_PARAMETERS_WILL_CHANGE</source><translation>This system exists; its parameters will be updated</translation></message>
    <message><source>DCT_MOT_SYSTEM_HAS_NO_IP</source><translation>This system has no IP address</translation></message>
    <message><source>DCT_MOT_SYSTEM_INFO_DOES_NOT_MATCH</source><translation>The system information of the two databases does not match</translation></message>
    <message><source>DCT_MOT_SYSTEM_INFO_MISSING</source><translation>The system information is missing</translation></message>
</context>
<context>
    <name>ConfWindow</name>
    <message><source>DCT_MOT_ADD_SYSTEM</source><translation>Add a system</translation></message>
    <message><source>DCT_MOT_ADD_TAMSEL</source><translation>Add a battery tool system</translation></message>
    <message><source>DCT_MOT_SCAN_FOR_SYSTEMS</source><translation>Scan for systems</translation></message>
    <message><source>DCT_MOT_NO_RESULT</source><translation>No system found</translation></message>
    <message><source>DCT_MOT_NUMBER_OF_RECEIVED_RESPONSES</source><translation>Number of received responses</translation></message>
    <message><source>DCT_MOT_PLEASE_WAIT</source><translation>Please wait...</translation></message>
    <message><source>DCT_MOT_LOAD_DATABASE</source><translation>Load a controller database</translation></message>
    <message><source>DCT_MOT_RESULTS_FROM_KELVO3_DATABASE</source><translation>Results from a controller database</translation></message>
    <message><source>DCT_MOT_ADDRESS_REFUSED_PORTS_PERCENT1</source><translation>Not a controller address: type a.b.c.d, optionally followed by one of the ports %1 (for example 10.0.0.5:8443).</translation></message>
</context>
<context>
    <name>DiscoveryTableModel</name>
    <message><source>DCT_MOT_PRODUCT_NAME</source><translation>Name</translation></message>
    <message><source>DCT_MOT_IP_ADDRESS</source><translation>IP address</translation></message>
    <message><source>DCT_MOT_TYPE</source><translation>Type</translation></message>
    <message><source>DCT_MOT_SOFTWARE_VERSION</source><translation>Software version</translation></message>
    <message><source>DCT_MOT_ACTION</source><translation>Action</translation></message>
    <message><source>DCT_MOT_XML_NOT_WELL_FORMATTED</source><translation>Unreadable answer</translation></message>
    <message><source>DCT_MOT_SERVICE_PORT</source><translation>Service port</translation></message>
</context>
<context>
    <name>DiscoveryTableModelAnalyzer</name>
    <message><source>DCT_MOT_ADD</source><translation>Add</translation></message>
    <message><source>DCT_MOT_UPDATE</source><translation>Update</translation></message>
</context>
<context>
    <name>DiscoveryAnswerParser</name>
    <message><source>DCT_MOT_XML_NOT_WELL_FORMATTED</source><translation>Unreadable answer</translation></message>
</context>
<context>
    <name>DiscoveryManager</name>
    <message><source>DCT_MOT_SEARCHING_ON</source><translation>Searching on</translation></message>
</context>
<context>
    <name>LocalAccessLevel</name>
    <message><source>DCT_MOT_CURRENT_USER</source><translation>Current user</translation></message>
    <message><source>DCT_MOT_ACCESS_KEY_EXPIRED</source><translation>access key expired: no rights</translation></message>
    <message><source>DCT_MOT_ACCESS_KEY_REFUSED</source><translation>Access key refused</translation></message>
    <message><source>DCT_MOT_ACCESS_KEY_NO_PUBLIC_KEY</source><translation>no public key is configured</translation></message>
    <message><source>DCT_MOT_ACCESS_KEY_UNREADABLE</source><translation>the key file cannot be read</translation></message>
    <message><source>DCT_MOT_ACCESS_KEY_MALFORMED</source><translation>not an access key file</translation></message>
    <message><source>DCT_MOT_ACCESS_KEY_BAD_SIGNATURE</source><translation>its signature does not verify</translation></message>
    <message><source>DCT_MOT_ACCESS_KEY_BAD_USER</source><translation>it holds no user</translation></message>
    <message><source>DCT_MOT_ACCESS_KEY_OTHER_STICK</source><translation>it belongs to another stick</translation></message>
    <message><source>DCT_MOT_ACCESS_KEY_PUBLIC_KEY_MISSING_PERCENT1</source><translation>the public key file %1 does not exist</translation></message>
    <message><source>DCT_MOT_ACCESS_KEY_PUBLIC_KEY_UNREADABLE_PERCENT1</source><translation>the public key file %1 cannot be read</translation></message>
    <message><source>DCT_MOT_ACCESS_KEY_PUBLIC_KEY_INVALID_PERCENT1</source><translation>the public key file %1 holds no public key</translation></message>
</context>
<context>
    <name>NetworkControllerScanWidget</name>
    <message><source>DCT_MOT_DISCOVERY_NOT_SENT</source><translation>Nothing searched on the network: the scan request could not be sent</translation></message>
    <message><source>DCT_MOT_DISCOVERY_KEY_MISSING</source><translation>No network scan: the discovery signing key is not set up in the settings file</translation></message>
</context>
<context>
    <name>TamselControllerScanWidget</name>
    <message><source>DCT_MOT_ACTION</source><translation>Action</translation></message>
    <message><source>DCT_MOT_ADD</source><translation>Add</translation></message>
    <message><source>DCT_MOT_COM_PORT</source><translation>COM port</translation></message>
    <message><source>DCT_MOT_SYSTEM_NAME</source><translation>System name</translation></message>
    <message><source>DCT_MOT_UPDATE</source><translation>Update</translation></message>
</context>
<context>
    <name>ControllerInfoDialog</name>
    <message><source>DCT_MOT_RESULTS_FILE_HELD_TREE_EDIT</source><translation>Another program holds the results file: the change of the tree waits until it is free...</translation></message>
    <message><source>DCT_MOT_TIGHTENING_UNIT</source><translation>Tightening unit</translation></message>
    <message><source>DCT_MOT_TOOL</source><translation>Tool</translation></message>
    <message><source>DCT_MOT_PARAMETER_SET</source><translation>Parameter set</translation></message>
    <message><source>DCT_MOT_PSET</source><translation>PSet</translation></message>
    <message><source>DCT_MOT_SUCCESSFULLY_SAVED</source><translation>Successfully saved</translation></message>
    <message><source>DCT_MOT_ERROR</source><translation>Error</translation></message>
    <message><source>DCT_MOT_ADDRESS_REFUSED_PORTS_PERCENT1</source><translation>Not a controller address: type a.b.c.d, optionally followed by one of the ports %1 (for example 10.0.0.5:8443).</translation></message>
    <message><source>DCT_MOT_APPLY</source><translation>Apply</translation></message>
</context>
<context>
    <name>ControllerTreePanel</name>
    <message><source>DCT_MOT_SCAN</source><translation>Scan the network</translation></message>
    <message><source>DCT_MOT_ADD_SYSTEM</source><translation>Add a system</translation></message>
    <message><source>DCT_MOT_ADD_TAMSEL</source><translation>Add a battery tool system</translation></message>
    <message><source>DCT_MOT_RESULTS_FROM_DATABASE</source><translation>Results from a controller database</translation></message>
    <message><source>DCT_MOT_ADD_FACTORY</source><translation>Add a factory</translation></message>
    <message><source>DCT_MOT_ADD_ASSEMBLY_LINE</source><translation>Add an assembly line</translation></message>
    <message><source>DCT_MOT_ADD_WORKING_AREA</source><translation>Add a working area</translation></message>
    <message><source>DCT_MOT_1456</source><translation>Scan</translation></message>
    <message><source>DCT_MOT_INFO</source><translation>Information</translation></message>
    <message><source>DCT_MOT_DELETE</source><translation>Delete</translation></message>
    <message><source>DCT_MOT_DELETE_FAILED</source><translation>The deletion failed: what it had not yet deleted is kept.</translation></message>
    <message><source>DCT_MOT_RESULTS_FILE_HELD_DELETE</source><translation>Another program holds the results file: the deletion waits until it is free...</translation></message>
    <message><source>DCT_MOT_ALPHBETICAL_SORT</source><translation>Sort alphabetically</translation></message>
    <message><source>DCT_MOT_UPDATE</source><translation>Update</translation></message>
    <message><source>DCT_MOT_EDIT</source><translation>Rename</translation></message>
    <message><source>DCT_MOT_EXPAND_ALL</source><translation>Expand all</translation></message>
    <message><source>DCT_MOT_COLLAPSE_ALL</source><translation>Collapse all</translation></message>
    <message><source>DCT_MOT_EXPAND</source><translation>Expand</translation></message>
    <message><source>DCT_MOT_COLLAPSE</source><translation>Collapse</translation></message>
    <message><source>DCT_MOT_UPDATE_LAST</source><translation>Update the last results</translation></message>
    <message><source>DCT_MOT_IMPORT_SYSTEM</source><translation>Import systems</translation></message>
    <message><source>DCT_MOT_EXPORT_SYSTEM</source><translation>Export the system</translation></message>
    <message><source>DCT_MOT_EXPORT_PSET_RESULT_SCAN</source><translation>Export the PSet results for a result scan</translation></message>
    <message><source>DCT_MOT_PLANT_LINE</source><translation>Factory / line</translation></message>
    <message><source>DCT_MOT_SYSTEMS_FILTER</source><translation>Systems filter</translation></message>
    <message><source>DCT_MOT_ADD</source><translation>Add</translation></message>
    <message><source>MainWindow</source><translation>Systems</translation></message>
    <message><source>toolBar</source><translation>Systems tools</translation></message>
    <message><source>blackHeader</source><translation>blackHeader</translation></message>
    <message><source>DCT_MOT_CHOOSE_IMPORT_FILE</source><translation>Choose the file to import</translation></message>
    <message><source>DCT_MOT_CHOOSE_EXPORT_FILE</source><translation>Choose the export file</translation></message>
    <message><source>DCT_MOT_SYSTEM_IMPORT</source><translation>System import</translation></message>
    <message><source>DCT_MOT_DB_NOT_READABLE</source><translation>The file could not be read</translation></message>
    <message><source>DCT_MOT_SYSTEM_EXPORT</source><translation>System export</translation></message>
    <message><source>DCT_MOT_SYSTEM_EXPORT_ERROR</source><translation>The system could not be exported</translation></message>
    <message><source>DCT_MOT_IMPORT_STOPPED</source><translation>The import was stopped: nothing has been imported.</translation></message>
    <message><source>DCT_MOT_EXPORT_STOPPED</source><translation>The export was stopped: no file has been written.</translation></message>
    <message><source>DCT_MOT_FACTORY</source><translation>Factory</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_LINE</source><translation>Assembly line</translation></message>
    <message><source>DCT_MOT_WORKING_AREA</source><translation>Working area</translation></message>
    <message><source>DCT_MOT_EMPTY_DATABASE</source><translation>Empty the database</translation></message>
    <message><source>DCT_MOT_EMPTY_DATABASE_HELD</source><translation>Another connection is writing into the results database (a transfer, or another program): the database was not emptied. Empty it again once the writing has ended.</translation></message>
    <message><source>DCT_MOT_EMPTY_DATABASE_FAILED</source><translation>The results database could not be emptied.</translation></message>
    <message><source>DCT_MOT_RESULTS_FILE_HELD_TREE_EDIT</source><translation>Another program holds the results file: the change of the tree waits until it is free...</translation></message>
    <message><source>DCT_MOT_TREE_EDIT</source><translation>Change of the tree</translation></message>
    <message><source>DCT_MOT_TREE_EDIT_HELD</source><translation>Another program held the results file too long: the change of the tree was not made. The tree shows what the file holds.</translation></message>
    <message><source>DCT_MOT_TREE_EDIT_FAILED</source><translation>The change of the tree could not be stored in the results file: it was not made. The tree shows what the file holds.</translation></message>
    <message><source>DCT_MOT_TREE_EDIT_REFUSED</source><translation>Another change of the tree waits for the results file: this one was not made. Make it again once the first has ended.</translation></message>
    <message><source>DCT_MOT_RESULTS_FILE_HELD_READ</source><translation>Another program holds the results file: its reading waits until it is free...</translation></message>
    <message><source>DCT_MOT_RESULTS_FILE_READ</source><translation>Reading of the results file</translation></message>
    <message><source>DCT_MOT_RESULTS_FILE_READ_HELD</source><translation>Another program held the results file too long: it could not be read, and what it was read for was not done.</translation></message>
    <message><source>DCT_MOT_RESULTS_FILE_READ_FAILED</source><translation>The results file could not be read: what it was read for was not done.</translation></message>
    <message><source>DCT_MOT_RESULTS_FILE_READ_REFUSED</source><translation>Another action waits for the results file: this one was not done. Ask for it again once the first has ended.</translation></message>
    <message><source>DCT_MOT_NOT_READ</source><translation>Not read</translation></message>
    <message><source>DCT_MOT_EMPTY_DATABASE_QUESTION</source><translation>This is the only factory of the database: deleting it empties the whole results database (every controller and every result). Do you want to empty the database?</translation></message>
    <message><source>DCT_MOT_UPDATE_SKIPPED_PERCENT1</source><translation>The stored results of these systems could not be read; they were not updated:
%1</translation></message>
</context>
<context>
    <name>ResultsWindow</name>
    <message><source>DCT_MOT_SETTINGS_FILE_HELD</source><translation>Another program holds the settings file: the change waits until it is free...</translation></message>
    <message><source>DCT_MOT_DB_FILE_IS</source><translation>The database file is</translation></message>
    <message><source>DCT_MOT_MEGA_BYTES</source><translation> MB</translation></message>
    <message><source>DCT_MOT_AUTHORIZED_LIMIT_IS</source><translation>The authorized limit is</translation></message>
    <message><source>DCT_MOT_BACKUP_AND_PURGE_QUESTION</source><translation>Do you want to back the database up and purge it?</translation></message>
    <message><source>DCT_MOT_DB_TOO_LARGE</source><translation>Database too large</translation></message>
    <message><source>DCT_MOT_BACKUP</source><translation>Backup</translation></message>
    <message><source>DCT_MOT_FACTORY</source><translation>Factory</translation></message>
    <message><source>DCT_MOT_FILTER</source><translation>Filter</translation></message>
    <message><source>DCT_MOT_PROFILE</source><translation>Profile</translation></message>
</context>
<context>
    <name>GenericDataBase</name>
    <message><source>DCT_MOT_CANNOT_LOAD_DATABASE</source><translation>The database cannot be loaded.</translation></message>
    <message><source>DCT_MOT_FILE_DOESNTEXIST</source><translation>The file does not exist.</translation></message>
</context>
<context>
    <name>Settings</name>
    <message><source>DCT_MOT_FILE_DOESNTEXIST</source><translation>The file does not exist.</translation></message>
    <message><source>DCT_MOT_TIME</source><translation>Time</translation></message>
    <message><source>DCT_MOT_ANGLE</source><translation>Angle</translation></message>
    <message><source>DCT_MOT_TORQUE</source><translation>Torque</translation></message>
    <message><source>DCT_MOT_CURRENT</source><translation>Current</translation></message>
    <message><source>DCT_MOT_SPEED</source><translation>Speed</translation></message>
    <message><source>DCT_MOT_SEC</source><translation>s</translation></message>
    <message><source>DCT_MOT_DEG</source><translation>deg</translation></message>
    <message><source>DCT_MOT_N_DOT_M</source><translation>N.m</translation></message>
    <message><source>DCT_MOT_KG_DOT_M</source><translation>kg.m</translation></message>
    <message><source>DCT_MOT_KG_DOT_CM</source><translation>kg.cm</translation></message>
    <message><source>DCT_MOT_FT_DOT_LB</source><translation>ft.lb</translation></message>
    <message><source>DCT_MOT_IN_DOT_LB</source><translation>in.lb</translation></message>
    <message><source>DCT_MOT_OZ_DOT_IN</source><translation>oz.in</translation></message>
    <message><source>DCT_MOT_DN_DOT_M</source><translation>dN.m</translation></message>
    <message><source>DCT_MOT_N_DOT_CM</source><translation>N.cm</translation></message>
    <message><source>DCT_MOT_A</source><translation>A</translation></message>
    <message><source>DCT_MOT_RPM</source><translation>rpm</translation></message>
    <message><source>DCT_MOT_PULSE_UNIT</source><translation>Pulse</translation></message>
</context>
<context>
    <name>StorageThread</name>
    <message><source>DCT_MOT_WARNING_ALL_CURVES_CANNOT_BE_IMPORTED</source><translation>Not every curve could be imported: there are fewer curves than results.</translation></message>
</context>
<context>
    <name>SoftSettings</name>
    <message><source>DCT_MOT_TIME</source><translation>Time</translation></message>
    <message><source>DCT_MOT_ANGLE</source><translation>Angle</translation></message>
    <message><source>DCT_MOT_TORQUE</source><translation>Torque</translation></message>
    <message><source>DCT_MOT_CURRENT</source><translation>Current</translation></message>
    <message><source>DCT_MOT_SPEED</source><translation>Speed</translation></message>
    <message><source>DCT_MOT_SEC</source><translation>s</translation></message>
    <message><source>DCT_MOT_DEG</source><translation>deg</translation></message>
    <message><source>DCT_MOT_N_DOT_M</source><translation>N.m</translation></message>
    <message><source>DCT_MOT_KG_DOT_M</source><translation>kg.m</translation></message>
    <message><source>DCT_MOT_KG_DOT_CM</source><translation>kg.cm</translation></message>
    <message><source>DCT_MOT_FT_DOT_LB</source><translation>ft.lb</translation></message>
    <message><source>DCT_MOT_IN_DOT_LB</source><translation>in.lb</translation></message>
    <message><source>DCT_MOT_OZ_DOT_IN</source><translation>oz.in</translation></message>
    <message><source>DCT_MOT_DN_DOT_M</source><translation>dN.m</translation></message>
    <message><source>DCT_MOT_N_DOT_CM</source><translation>N.cm</translation></message>
    <message><source>DCT_MOT_A</source><translation>A</translation></message>
    <message><source>DCT_MOT_RPM</source><translation>rpm</translation></message>
    <message><source>DCT_MOT_PULSE_UNIT</source><translation>Pulse</translation></message>
</context>
<context>
    <name>AngleUtils</name>
    <message><source>DCT_MOT_DEG</source><translation>deg</translation></message>
</context>
<context>
    <name>SpeedUtils</name>
    <message><source>DCT_MOT_RPM</source><translation>rpm</translation></message>
    <message><source>DCT_MOT_N_SLASH_A</source><translation>N/A</translation></message>
</context>
<context>
    <name>ExportSaveFile</name>
    <message><source>DCT_MOT_FILE_HELD_BY_THE_PROGRAM</source><translation>The program itself has this file open (the loaded results database, the settings, a database a running job reads or writes, or a journal of theirs): an export cannot replace it. Choose another file.</translation></message>
</context>
<context>
    <name>CSVTableExport</name>
    <message><source>DCT_MOT_INFO</source><translation>Information</translation></message>
</context>
<context>
    <name>ToolUtils</name>
    <message><source>DCT_MOT_CANT_OPEN_TOOL_FILE</source><translation>The tool parameter file cannot be opened</translation></message>
    <message><source>DCT_MOT_PISTOL</source><translation>Pistol</translation></message>
    <message><source>DCT_MOT_STRAIGHT</source><translation>Straight</translation></message>
    <message><source>DCT_MOT_ANGLEHEAD</source><translation>Angle head</translation></message>
    <message><source>DCT_MOT_FIXTURE</source><translation>Fixture</translation></message>
    <message><source>DCT_MOT_STATIC_ADDITIONAL_SENSOR</source><translation>Static additional sensor</translation></message>
    <message><source>DCT_MOT_UNKNOWN</source><translation>Unknown</translation></message>
    <message><source>DCT_MOT_HIGH_TORQUE</source><translation>High torque</translation></message>
    <message><source>DCT_MOT_UNDEFINED</source><translation>Undefined</translation></message>
</context>
<context>
    <name>ErrorMessageUtils</name>
    <message><source>DCT_MOT_THE_CONNECTION_WAS_REFUSED_BY_THE_PEER</source><translation>The connection was refused by the controller.</translation></message>
    <message><source>DCT_MOT_MAKE_SURE_THE_KELVO3_SERVER_IS_RUNNING</source><translation>Make sure the controller's server is running.</translation></message>
    <message><source>DCT_MOT_THE_HOST_WAS_NOT_FOUND</source><translation>The controller was not found.</translation></message>
    <message><source>DCT_MOT_PLEASE_CHECK_THE_HOST_NAME_AND_PORT_SETTINGS</source><translation>Please check the address and port settings.</translation></message>
    <message><source>DCT_MOT_TLS_ERROR_CHECK_VERSION</source><translation>The secure connection failed; check the controller's software version and the [ControllerTls] settings.</translation></message>
    <message><source>DCT_MOT_THE_FOLLOWING_ERROR_OCCURED_COLON_PERCENT_1</source><translation>The following error occurred: %1</translation></message>
</context>
<context>
    <name>FilterConfigStatus</name>
    <message><source>DCT_MOT_TIGHTENING_OK</source><translation>OK</translation></message>
    <message><source>DCT_MOT_TIGHTENING_NOT_OK</source><translation>Not OK</translation></message>
</context>
<context>
    <name>FilterConfigAPStatus</name>
    <message><source>DCT_MOT_COMPLETED</source><translation>Completed</translation></message>
    <message><source>DCT_MOT_FAILED</source><translation>Failed</translation></message>
    <message><source>DCT_MOT_PAUSED</source><translation>Paused</translation></message>
    <message><source>DCT_MOT_RUNNING</source><translation>Running</translation></message>
    <message><source>DCT_MOT_ABORTED</source><translation>Aborted</translation></message>
    <message><source>DCT_MOT_NOT_RUNNING</source><translation>Not running</translation></message>
</context>
<context>
    <name>FilterConfigController</name>
    <message><source>DCT_MOT_KELVO3_FUNCTION</source><translation>Kelvo3 Function</translation></message>
    <message><source>DCT_MOT_KELVO3_VISION</source><translation>Kelvo3 Vision</translation></message>
    <message><source>DCT_MOT_KELVO3_TWIN</source><translation>Kelvo3 Twin</translation></message>
    <message><source>DCT_MOT_WORKGROUP</source><translation>Workgroup</translation></message>
    <message><source>DCT_MOT_KELVO3_NODE</source><translation>Kelvo3 Node</translation></message>
    <message><source>DCT_MOT_KELVO3_STATION</source><translation>Kelvo3 Station</translation></message>
    <message><source>DCT_MOT_LUNETA</source><translation>LunetA</translation></message>
    <message><source>DCT_MOT_LUNETC_STANDALONE</source><translation>LunetC Standalone</translation></message>
</context>
<context>
    <name>FilterConfigDate</name>
    <message><source>DCT_MOT_CONFIGURATION</source><translation>Configuration</translation></message>
    <message><source>DCT_MOT_START</source><translation>Start</translation></message>
    <message><source>DCT_MOT_END</source><translation>End</translation></message>
    <message><source>DCT_MOT_USER_DEFINE</source><translation>User defined</translation></message>
    <message><source>DCT_MOT_TODAY</source><translation>Today</translation></message>
    <message><source>DCT_MOT_YESTERDAY</source><translation>Yesterday</translation></message>
    <message><source>DCT_MOT_THIS_WEEK</source><translation>This week</translation></message>
    <message><source>DCT_MOT_LAST_WEEK</source><translation>Last week</translation></message>
    <message><source>DCT_MOT_THIS_MONTH</source><translation>This month</translation></message>
    <message><source>DCT_MOT_LAST_MONTH</source><translation>Last month</translation></message>
    <message><source>DCT_MOT_THIS_YEAR</source><translation>This year</translation></message>
    <message><source>DCT_MOT_LAST_YEAR</source><translation>Last year</translation></message>
</context>
<context>
    <name>FilterConfigIdentifier</name>
    <message><source>DCT_MOT_CONTAINS</source><translation>Contains</translation></message>
</context>
<context>
    <name>FilterConfigStopSrc</name>
    <message><source>DCT_MOT_APPLY_ON</source><translation>Apply on</translation></message>
    <message><source>DCT_MOT_STEP</source><translation>Step</translation></message>
    <message><source>DCT_MOT_TOOL</source><translation>Tool</translation></message>
</context>
<context>
    <name>FilterConfigResultType</name>
    <message><source>DCT_MOT_TIGHT_RESULTS</source><translation>Tightening results</translation></message>
    <message><source>DCT_MOT_RUN_REVERSE</source><translation>Loosening</translation></message>
    <message><source>DCT_MOT_BATCH_INCREMENT_SZ15</source><translation>Batch increment</translation></message>
    <message><source>DCT_MOT_BATCH_DECREMENT_SZ15</source><translation>Batch decrement</translation></message>
</context>
<context>
    <name>FilterConfigNumber</name>
    <message><source>DCT_MOT_VALUE</source><translation>Value</translation></message>
</context>
<context>
    <name>FilterConfigDateAndTime</name>
    <message><source>DCT_MOT_START</source><translation>Start</translation></message>
    <message><source>DCT_MOT_END</source><translation>End</translation></message>
</context>
<context>
    <name>FilterFloat</name>
    <message><source>DCT_MOT_MIN</source><translation>Min</translation></message>
    <message><source>DCT_MOT_MAX</source><translation>Max</translation></message>
    <message><source>DCT_MOT_APPLY_ON</source><translation>Apply on</translation></message>
    <message><source>DCT_MOT_STEP</source><translation>Step</translation></message>
    <message><source>DCT_MOT_TOOL</source><translation>Tool</translation></message>
    <message><source>DCT_MOT_APPLY</source><translation>Apply</translation></message>
    <message><source>DCT_MOT_CANCEL</source><translation>Cancel</translation></message>
</context>
<context>
    <name>FilterFloatConfig</name>
    <message><source>DCT_MOT_MIN</source><translation>Min</translation></message>
    <message><source>DCT_MOT_MAX</source><translation>Max</translation></message>
    <message><source>DCT_MOT_APPLY_ON</source><translation>Apply on</translation></message>
    <message><source>DCT_MOT_STEP</source><translation>Step</translation></message>
    <message><source>DCT_MOT_TOOL</source><translation>Tool</translation></message>
</context>
<context>
    <name>FilterConfigTrend</name>
    <message><source>DCT_MOT_TREND_OK</source><translation>OK</translation></message>
    <message><source>DCT_MOT_LOW</source><translation>Low</translation></message>
    <message><source>DCT_MOT_HIGH</source><translation>High</translation></message>
    <message><source>DCT_MOT_ABORT</source><translation>Abort</translation></message>
    <message><source>DCT_MOT_UNDEFINED</source><translation>Undefined</translation></message>
    <message><source>DCT_MOT_APPLY_ON</source><translation>Apply on</translation></message>
    <message><source>DCT_MOT_STEP</source><translation>Step</translation></message>
    <message><source>DCT_MOT_TOOL</source><translation>Tool</translation></message>
</context>
<context>
    <name>FilterConfigTime</name>
    <message><source>DCT_MOT_START</source><translation>Start</translation></message>
    <message><source>DCT_MOT_END</source><translation>End</translation></message>
</context>
<context>
    <name>FilterDate</name>
    <message><source>DCT_MOT_CONFIGURATION</source><translation>Interval</translation></message>
    <message><source>DCT_MOT_START</source><translation>Start</translation></message>
    <message><source>DCT_MOT_END</source><translation>End</translation></message>
    <message><source>DCT_MOT_APPLY</source><translation>Apply</translation></message>
    <message><source>DCT_MOT_CANCEL</source><translation>Cancel</translation></message>
    <message><source>DCT_MOT_USER_DEFINE</source><translation>User defined</translation></message>
    <message><source>DCT_MOT_TODAY</source><translation>Today</translation></message>
    <message><source>DCT_MOT_YESTERDAY</source><translation>Yesterday</translation></message>
    <message><source>DCT_MOT_THIS_WEEK</source><translation>This week</translation></message>
    <message><source>DCT_MOT_LAST_WEEK</source><translation>Last week</translation></message>
    <message><source>DCT_MOT_THIS_MONTH</source><translation>This month</translation></message>
    <message><source>DCT_MOT_LAST_MONTH</source><translation>Last month</translation></message>
    <message><source>DCT_MOT_THIS_YEAR</source><translation>This year</translation></message>
    <message><source>DCT_MOT_LAST_YEAR</source><translation>Last year</translation></message>
</context>
<context>
    <name>FilterTime</name>
    <message><source>DCT_MOT_START</source><translation>Start</translation></message>
    <message><source>DCT_MOT_END</source><translation>End</translation></message>
    <message><source>DCT_MOT_APPLY</source><translation>Apply</translation></message>
    <message><source>DCT_MOT_CANCEL</source><translation>Cancel</translation></message>
</context>
<context>
    <name>FilterDateAndTime</name>
    <message><source>DCT_MOT_START</source><translation>Start</translation></message>
    <message><source>DCT_MOT_END</source><translation>End</translation></message>
    <message><source>DCT_MOT_APPLY</source><translation>Apply</translation></message>
    <message><source>DCT_MOT_CANCEL</source><translation>Cancel</translation></message>
</context>
<context>
    <name>FilterConfigPanel</name>
    <message><source>Form</source><translation>Form</translation></message>
    <message><source>DCT_MOT_NEW</source><translation>New</translation></message>
    <message><source>DCT_MOT_DELETE</source><translation>Delete</translation></message>
    <message><source>DCT_MOT_ADD_FILTER</source><translation>Add a filter</translation></message>
    <message><source>DCT_MOT_APPLY</source><translation>Apply</translation></message>
    <message><source>DCT_MOT_NO_FILTER</source><translation>No filter</translation></message>
    <message><source>DCT_MOT_FILTER</source><translation>Filter</translation></message>
    <message><source>DCT_MOT_FILTER_SAVED</source><translation>Filter saved</translation></message>
    <message><source>DCT_MOT_SAVE_FAILS</source><translation>The filter could not be saved: the settings file may be in use by another program. Close that program, or wait until it has finished with the file, and make the change again.</translation></message>
    <message><source>DCT_MOT_NEED_AT_LEAST_ONE_CHARACTER</source><translation>The name needs at least one character</translation></message>
    <message><source>DCT_MOT_FILTER_ALREADY_EXISTS</source><translation>A filter of this name already exists</translation></message>
    <message><source>DCT_MOT_PROFILE_NOT_DELETED</source><translation>The filter could not be deleted: the settings file may be in use by another program. Close that program, or wait until it has finished with the file, and delete it again.</translation></message>
    <message><source>DCT_MOT_PROFILE_DELETED</source><translation>Profile deleted</translation></message>
    <message><source>DCT_MOT_MINIMUM_SIZE</source><translation>At least %1 character(s)</translation></message>
    <message><source>DCT_MOT_N_DOT_M</source><translation>N.m</translation></message>
    <message><source>DCT_MOT_DEG</source><translation>deg</translation></message>
    <message><source>DCT_MOT_FACTORY</source><translation>Factory</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_LINE</source><translation>Assembly line</translation></message>
    <message><source>DCT_MOT_WORKING_AREA</source><translation>Working area</translation></message>
    <message><source>DCT_MOT_SYSTEM_NAME</source><translation>System name</translation></message>
    <message><source>DCT_MOT_SYSTEM_TYPE</source><translation>System type</translation></message>
    <message><source>DCT_MOT_SOFTWARE_VERSION</source><translation>Software version</translation></message>
    <message><source>DCT_MOT_IP_ADDRESS</source><translation>IP address</translation></message>
    <message><source>DCT_MOT_MAC_ADDRESS</source><translation>MAC address</translation></message>
    <message><source>DCT_MOT_SYSTEM_SERIAL_NUMBER</source><translation>System serial number</translation></message>
    <message><source>DCT_MOT_TIGHTENING_UNIT</source><translation>Tightening unit</translation></message>
    <message><source>DCT_MOT_TOOL</source><translation>Tool</translation></message>
    <message><source>DCT_MOT_TOOL_SERIAL</source><translation>Tool serial number</translation></message>
    <message><source>DCT_MOT_TOOL_STATUS</source><translation>Tool status</translation></message>
    <message><source>DCT_MOT_IDENTIFIERS_SZ15</source><translation>Identifier</translation></message>
    <message><source>DCT_MOT_RESULTS</source><translation>Results</translation></message>
    <message><source>DCT_MOT_TYPE</source><translation>Type</translation></message>
    <message><source>DCT_MOT_RESULT_STATUS</source><translation>Result status</translation></message>
    <message><source>DCT_MOT_DATE</source><translation>Date</translation></message>
    <message><source>DCT_MOT_TIME</source><translation>Time</translation></message>
    <message><source>DCT_MOT_DATE_TIME</source><translation>Date and time</translation></message>
    <message><source>DCT_MOT_PSET</source><translation>PSet</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_PROCESS</source><translation>Assembly process</translation></message>
    <message><source>DCT_MOT_PSET_NAME</source><translation>PSet name</translation></message>
    <message><source>DCT_MOT_STEP</source><translation>Step</translation></message>
    <message><source>DCT_MOT_STEP_STATUS</source><translation>Step status</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE</source><translation>Stop source</translation></message>
    <message><source>DCT_MOT_ANGLE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS</source><translation>Angle (control)</translation></message>
    <message><source>DCT_MOT_TORQUE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS</source><translation>Torque (control)</translation></message>
    <message><source>DCT_MOT_ANGLE</source><translation>Angle</translation></message>
    <message><source>DCT_MOT_TORQUE</source><translation>Torque</translation></message>
    <message><source>DCT_MOT_OFFSET</source><translation>Offset</translation></message>
    <message><source>DCT_MOT_ANGLE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS</source><translation>Angle (monitoring)</translation></message>
    <message><source>DCT_MOT_TORQUE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS</source><translation>Torque (monitoring)</translation></message>
    <message><source>DCT_MOT_ANGLE_ADDITIONAL</source><translation>Additional angle</translation></message>
    <message><source>DCT_MOT_TORQUE_ADDITIONAL</source><translation>Additional torque</translation></message>
    <message><source>DCT_MOT_CURRENT</source><translation>Current</translation></message>
    <message><source>DCT_MOT_OVERALL_ANGLE</source><translation>Overall angle</translation></message>
    <message><source>DCT_MOT_OVERALL_TIME</source><translation>Overall time</translation></message>
    <message><source>DCT_MOT_RUNDOWN_ANGLE</source><translation>Rundown angle</translation></message>
    <message><source>DCT_MOT_MONITORING_TIME</source><translation>Monitoring time</translation></message>
    <message><source>DCT_MOT_TORQUE_RATE</source><translation>Torque rate</translation></message>
    <message><source>DCT_MOT_ZERO_T_ANGLE</source><translation>Zero torque angle</translation></message>
    <message><source>DCT_MOT_A0_TORQUE_RATE</source><translation>A0 torque rate</translation></message>
    <message><source>DCT_MOT_PULSE</source><translation>Pulse</translation></message>
    <message><source>DCT_MOT_CONTROLLING_TRANSDUCER</source><translation>Controlling transducer</translation></message>
</context>
<context>
    <name>ProfilePanel</name>
    <message><source>DCT_MOT_PROFILE</source><translation>Profile</translation></message>
    <message><source>DCT_MOT_DELETE</source><translation>Delete</translation></message>
    <message><source>DCT_MOT_PROFILE_NAME</source><translation>Profile name</translation></message>
    <message><source>DCT_MOT_GENERAL</source><translation>General</translation></message>
    <message><source>DCT_MOT_STEPS</source><translation>Steps</translation></message>
    <message><source>DCT_MOT_INFORMATIONS</source><translation>Information</translation></message>
    <message><source>DCT_MOT_MONITORING</source><translation>Monitoring</translation></message>
    <message><source>DCT_MOT_ALL_STEPS</source><translation>All steps</translation></message>
    <message><source>DCT_MOT_ONLY_LAST_STEP</source><translation>Only the last step</translation></message>
    <message><source>DCT_MOT_FACTORY</source><translation>Factory</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_LINE</source><translation>Assembly line</translation></message>
    <message><source>DCT_MOT_WORKING_AREA</source><translation>Working area</translation></message>
    <message><source>DCT_MOT_SYSTEM</source><translation>System</translation></message>
    <message><source>DCT_MOT_SYSTEM_SERIAL_NUMBER</source><translation>System serial number</translation></message>
    <message><source>DCT_MOT_MAC_ADDRESS</source><translation>MAC address</translation></message>
    <message><source>DCT_MOT_IP_ADDRESS</source><translation>IP address</translation></message>
    <message><source>DCT_MOT_TIGHTENING_UNIT</source><translation>Tightening unit</translation></message>
    <message><source>DCT_MOT_TOOL</source><translation>Tool</translation></message>
    <message><source>DCT_MOT_PSET</source><translation>PSet</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_PROCESS</source><translation>Assembly process</translation></message>
    <message><source>DCT_MOT_RESULTS</source><translation>Results</translation></message>
    <message><source>DCT_MOT_DATE</source><translation>Date</translation></message>
    <message><source>DCT_MOT_HOUR_TIME</source><translation>Time</translation></message>
    <message><source>DCT_MOT_DATE_TIME</source><translation>Date and time</translation></message>
    <message><source>DCT_MOT_RESULTS_STATUS</source><translation>Result status</translation></message>
    <message><source>DCT_MOT_STEP_STATUS</source><translation>Step status</translation></message>
    <message><source>DCT_MOT_STEP</source><translation>Step</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE</source><translation>Stop source</translation></message>
    <message><source>DCT_MOT_SHOW_TOLERANCE</source><translation>Show the tolerances</translation></message>
    <message><source>DCT_MOT_IDENTIFIER</source><translation>Identifier</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_TORQUE_OFFSET</source><translation>Fieldbus PLC-in torque offset</translation></message>
    <message><source>DCT_MOT_NO_MONITORING</source><translation>No monitoring</translation></message>
    <message><source>DCT_MOT_ALL_MONITORING</source><translation>All monitoring</translation></message>
    <message><source>DCT_MOT_TORQUE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS</source><translation>Torque (control)</translation></message>
    <message><source>DCT_MOT_ANGLE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS</source><translation>Angle (control)</translation></message>
    <message><source>DCT_MOT_TORQUE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS</source><translation>Torque (monitoring)</translation></message>
    <message><source>DCT_MOT_ANGLE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS</source><translation>Angle (monitoring)</translation></message>
    <message><source>DCT_MOT_CONTROLLING_TRANSDUCER</source><translation>Controlling transducer</translation></message>
    <message><source>DCT_MOT_CURRENT</source><translation>Current</translation></message>
    <message><source>DCT_MOT_TIME</source><translation>Time</translation></message>
    <message><source>DCT_MOT_OVERALL_ANGLE</source><translation>Overall angle</translation></message>
    <message><source>DCT_MOT_RUNDOWN_ANGLE</source><translation>Rundown angle</translation></message>
    <message><source>DCT_MOT_OVERALL_TIME</source><translation>Overall time</translation></message>
    <message><source>DCT_MOT_TORQUE_2VS1</source><translation>Torque 2 vs 1</translation></message>
    <message><source>DCT_MOT_TORQUE_MAXWIN1</source><translation>Maximum torque in window 1</translation></message>
    <message><source>DCT_MOT_TORQUE_MAXWIN2</source><translation>Maximum torque in window 2</translation></message>
    <message><source>DCT_MOT_TORQUE_RATE</source><translation>Torque rate</translation></message>
    <message><source>DCT_MOT_ZERO_T_ANGLE</source><translation>Zero torque angle</translation></message>
    <message><source>DCT_MOT_A0_TORQUE_RATE</source><translation>A0 torque rate</translation></message>
    <message><source>DCT_MOT_ANGLE_2VS1</source><translation>Angle 2 vs 1</translation></message>
    <message><source>DCT_MOT_ANGLE_2PART1</source><translation>Angle 2 part 1</translation></message>
    <message><source>DCT_MOT_ANGLE_2PART2</source><translation>Angle 2 part 2</translation></message>
    <message><source>DCT_MOT_PULSES</source><translation>Pulses</translation></message>
    <message><source>DCT_MOT_DEFAULT</source><translation>Default</translation></message>
    <message><source>DCT_MOT_ERROR</source><translation>The change of the profile could not be stored: the settings file may be in use by another program. Close that program, or wait until it has finished with the file, and make the change again.</translation></message>
    <message><source>DCT_MOT_PROFILE_ADDED</source><translation>The profile was added</translation></message>
    <message><source>DCT_MOT_PROFILE_UPDATED</source><translation>The profile was updated</translation></message>
    <message><source>DCT_MOT_PROFILE_DELETED</source><translation>The profile was deleted</translation></message>
    <message><source>DCT_MOT_NEED_AT_LEAST_ONE_CHARACTER</source><translation>The name needs at least one character other than a blank</translation></message>
    <message><source>DCT_MOT_PROFILE_ALREADY_EXISTS</source><translation>A profile of this name already exists</translation></message>
</context>
<context>
    <name>AttributeCheckView</name>
    <message><source>DCT_MOT_FACTORY</source><translation>Factory</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_LINE</source><translation>Assembly line</translation></message>
    <message><source>DCT_MOT_WORKING_AREA</source><translation>Working area</translation></message>
    <message><source>DCT_MOT_SYSTEM</source><translation>System</translation></message>
    <message><source>DCT_MOT_SYSTEM_TYPE</source><translation>System type</translation></message>
    <message><source>DCT_MOT_IP_ADDRESS</source><translation>IP address</translation></message>
    <message><source>DCT_MOT_TIGHTENING_UNIT</source><translation>Tightening unit</translation></message>
    <message><source>DCT_MOT_PSET</source><translation>PSet</translation></message>
    <message><source>DCT_MOT_PSET_NAME</source><translation>PSet name</translation></message>
    <message><source>DCT_MOT_RESULTS</source><translation>Results</translation></message>
    <message><source>DCT_MOT_DATE</source><translation>Date</translation></message>
    <message><source>DCT_MOT_TIME</source><translation>Time</translation></message>
    <message><source>DCT_MOT_RESULTS_STATUS</source><translation>Result status</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_PROCESS</source><translation>Assembly process</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_PROCESS_NAME</source><translation>Assembly process name</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_PROCESS_STATUS</source><translation>Assembly process status</translation></message>
    <message><source>DCT_MOT_STEP</source><translation>Step</translation></message>
    <message><source>DCT_MOT_STEP_STATUS</source><translation>Step status</translation></message>
    <message><source>DCT_MOT_SPINDLE</source><translation>Spindle</translation></message>
    <message><source>DCT_MOT_TOOL</source><translation>Tool</translation></message>
    <message><source>DCT_MOT_TORQUE</source><translation>Torque</translation></message>
    <message><source>DCT_MOT_ANGLE</source><translation>Angle</translation></message>
    <message><source>DCT_MOT_TREND</source><translation>Trend</translation></message>
</context>
<context>
    <name>FilterIdentifierMenu</name>
    <message><source>DCT_MOT_CONTAINS</source><translation>Contains</translation></message>
    <message><source>DCT_MOT_APPLY</source><translation>Apply</translation></message>
    <message><source>DCT_MOT_CANCEL</source><translation>Cancel</translation></message>
</context>
<context>
    <name>FilterIdentifierWidget</name>
    <message><source>DCT_MOT_CONTAINS</source><translation>Contains</translation></message>
    <message><source>DCT_MOT_APPLY</source><translation>Apply</translation></message>
    <message><source>DCT_MOT_CANCEL</source><translation>Cancel</translation></message>
</context>
<context>
    <name>FilterNumberMenu</name>
    <message><source>DCT_MOT_VALUE</source><translation>Value</translation></message>
    <message><source>DCT_MOT_APPLY</source><translation>Apply</translation></message>
    <message><source>DCT_MOT_CANCEL</source><translation>Cancel</translation></message>
</context>
<context>
    <name>TrendFilter</name>
    <message><source>DCT_MOT_TREND_OK</source><translation>OK</translation></message>
    <message><source>DCT_MOT_LOW</source><translation>Low</translation></message>
    <message><source>DCT_MOT_HIGH</source><translation>High</translation></message>
    <message><source>DCT_MOT_ABORT</source><translation>Abort</translation></message>
    <message><source>DCT_MOT_UNDEFINED</source><translation>Undefined</translation></message>
    <message><source>DCT_MOT_APPLY_ON</source><translation>Apply on</translation></message>
    <message><source>DCT_MOT_STEP</source><translation>Step</translation></message>
    <message><source>DCT_MOT_TOOL</source><translation>Tool</translation></message>
</context>
<context>
    <name>FilterResultType</name>
    <message><source>DCT_MOT_TIGHT_RESULTS</source><translation>Tightening</translation></message>
    <message><source>DCT_MOT_RUN_REVERSE</source><translation>Loosening</translation></message>
    <message><source>DCT_MOT_BATCH_INCREMENT_SZ15</source><translation>Batch increment</translation></message>
    <message><source>DCT_MOT_BATCH_DECREMENT_SZ15</source><translation>Batch decrement</translation></message>
</context>
<context>
    <name>FilterMenu</name>
    <message><source>Form</source><translation>Form</translation></message>
    <message><source>filterBckgrd</source><translation>filterBckgrd</translation></message>
    <message><source>FilterButton</source><translation>FilterButton</translation></message>
</context>
<context>
    <name>FilterResultsStatusMenu</name>
    <message><source>Form</source><translation>Form</translation></message>
    <message><source>DCT_MOT_ALL</source><translation>All</translation></message>
    <message><source>DCT_MOT_TIGHTENING_OK</source><translation>OK</translation></message>
    <message><source>DCT_MOT_TIGHTENING_NOT_OK</source><translation>Not OK</translation></message>
</context>
<context>
    <name>filterAPStatus</name>
    <message><source>Form</source><translation>Form</translation></message>
    <message><source>DCT_MOT_ALL</source><translation>All</translation></message>
    <message><source>DCT_MOT_COMPLETED</source><translation>Completed</translation></message>
    <message><source>DCT_MOT_FAILED</source><translation>Failed</translation></message>
    <message><source>DCT_MOT_PAUSED</source><translation>Paused</translation></message>
    <message><source>DCT_MOT_RUNNING</source><translation>Running</translation></message>
    <message><source>DCT_MOT_ABORTED</source><translation>Aborted</translation></message>
    <message><source>DCT_MOT_NOT_RUNNING</source><translation>Not running</translation></message>
</context>
<context>
    <name>FilterControllerType</name>
    <message><source>Form</source><translation>Form</translation></message>
    <message><source>DCT_MOT_ALL</source><translation>All</translation></message>
    <message><source>DCT_MOT_KELVO3_FUNCTION</source><translation>Kelvo3 Function</translation></message>
    <message><source>DCT_MOT_KELVO3_VISION</source><translation>Kelvo3 Vision</translation></message>
    <message><source>DCT_MOT_KELVO3_TWIN</source><translation>Kelvo3 Twin</translation></message>
    <message><source>DCT_MOT_WORKGROUP</source><translation>Workgroup</translation></message>
    <message><source>DCT_MOT_KELVO3_NODE</source><translation>Kelvo3 Node</translation></message>
    <message><source>DCT_MOT_KELVO3_STATION</source><translation>Kelvo3 Station</translation></message>
    <message><source>DCT_MOT_LUNETA</source><translation>LunetA</translation></message>
    <message><source>DCT_MOT_LUNETC_STANDALONE</source><translation>LunetC Standalone</translation></message>
</context>
<context>
    <name>FilterStopSrc</name>
    <message><source>Form</source><translation>Form</translation></message>
    <message><source>DCT_MOT_APPLY_ON</source><translation>Apply on</translation></message>
    <message><source>DCT_MOT_STEP</source><translation>Step</translation></message>
    <message><source>DCT_MOT_TOOL</source><translation>Tool</translation></message>
    <message><source>DCT_MOT_APPLY</source><translation>Apply</translation></message>
    <message><source>DCT_MOT_CANCEL</source><translation>Cancel</translation></message>
</context>
<context>
    <name>FilterControllers</name>
    <message><source>Form</source><translation>Form</translation></message>
    <message><source>toolBxMenu</source><translation>toolBxMenu</translation></message>
    <message><source>DCT_MOT_FACTORY</source><translation>Factory</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_LINE</source><translation>Assembly line</translation></message>
    <message><source>DCT_MOT_WORKING_AREA</source><translation>Working area</translation></message>
    <message><source>DCT_MOT_SYSTEM</source><translation>System</translation></message>
    <message><source>DCT_MOT_SYSTEM_TYPE</source><translation>System type</translation></message>
    <message><source>DCT_MOT_ALL</source><translation>All</translation></message>
    <message><source>DCT_MOT_KELVO3_FUNCTION</source><translation>Kelvo3 Function</translation></message>
    <message><source>DCT_MOT_KELVO3_VISION</source><translation>Kelvo3 Vision</translation></message>
    <message><source>DCT_MOT_KELVO3_TWIN</source><translation>Kelvo3 Twin</translation></message>
    <message><source>DCT_MOT_WORKGROUP</source><translation>Workgroup</translation></message>
    <message><source>DCT_MOT_KELVO3_NODE</source><translation>Kelvo3 Node</translation></message>
    <message><source>DCT_MOT_KELVO3_STATION</source><translation>Kelvo3 Station</translation></message>
    <message><source>DCT_MOT_LUNETA</source><translation>LunetA</translation></message>
    <message><source>DCT_MOT_LUNETC_STANDALONE</source><translation>LunetC Standalone</translation></message>
</context>
<context>
    <name>ProfileResultTreeModel</name>
    <message><source>DCT_MOT_RESULTS</source><translation>Results</translation></message>
    <message><source>DCT_MOT_DATE</source><translation>Date</translation></message>
    <message><source>DCT_MOT_HOUR_TIME</source><translation>Time</translation></message>
    <message><source>DCT_MOT_DATE_TIME</source><translation>Date and time</translation></message>
    <message><source>DCT_MOT_TYPE</source><translation>Type</translation></message>
    <message><source>DCT_MOT_STATUS</source><translation>Status</translation></message>
    <message><source>DCT_MOT_FACTORY</source><translation>Factory</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_LINE</source><translation>Assembly line</translation></message>
    <message><source>DCT_MOT_WORKING_AREA</source><translation>Working area</translation></message>
    <message><source>DCT_MOT_SYSTEM_NAME</source><translation>System name</translation></message>
    <message><source>DCT_MOT_SYSTEM_TYPE</source><translation>System type</translation></message>
    <message><source>DCT_MOT_MAC_ADDRESS</source><translation>MAC address</translation></message>
    <message><source>DCT_MOT_SYSTEM_SERIAL_NUMBER</source><translation>System serial number</translation></message>
    <message><source>DCT_MOT_IP_ADDRESS</source><translation>IP address</translation></message>
    <message><source>DCT_MOT_TIGHTENING_UNIT</source><translation>Tightening unit</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_PROCESS</source><translation>Assembly process</translation></message>
    <message><source>DCT_MOT_PSET</source><translation>PSet</translation></message>
    <message><source>DCT_MOT_PSET_NAME</source><translation>PSet name</translation></message>
    <message><source>DCT_MOT_STEP_NUMBER</source><translation>Step number</translation></message>
    <message><source>DCT_MOT_TOOL</source><translation>Tool</translation></message>
    <message><source>DCT_MOT_TOOL_SERIAL</source><translation>Tool serial number</translation></message>
    <message><source>DCT_MOT_STEP_STATUS</source><translation>Step status</translation></message>
    <message><source>DCT_MOT_TOOL_STATUS</source><translation>Tool status</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE</source><translation>Stop source</translation></message>
    <message><source>DCT_MOT_OFFSET</source><translation>Offset</translation></message>
    <message><source>DCT_MOT_IDENTIFIERS_SZ15</source><translation>Identifier</translation></message>
    <message><source>DCT_MOT_MULTI_CURVES_SELECTION</source><translation>Curves</translation></message>
    <message><source>DCT_MOT_TORQUE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS</source><translation>Torque (control)</translation></message>
    <message><source>DCT_MOT_TORQUE_MIN</source><translation>Torque min</translation></message>
    <message><source>DCT_MOT_TORQUE_MAX</source><translation>Torque max</translation></message>
    <message><source>DCT_MOT_ANGLE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS</source><translation>Angle (control)</translation></message>
    <message><source>DCT_MOT_ANGLE_MIN</source><translation>Angle min</translation></message>
    <message><source>DCT_MOT_ANGLE_MAX</source><translation>Angle max</translation></message>
    <message><source>DCT_MOT_TORQUE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS</source><translation>Torque (monitoring)</translation></message>
    <message><source>DCT_MOT_ANGLE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS</source><translation>Angle (monitoring)</translation></message>
    <message><source>DCT_MOT_CONTROLLING_TRANSDUCER</source><translation>Controlling transducer</translation></message>
    <message><source>DCT_MOT_CURRENT</source><translation>Current</translation></message>
    <message><source>DCT_MOT_CURRENT_MIN</source><translation>Current min</translation></message>
    <message><source>DCT_MOT_CURRENT_MAX</source><translation>Current max</translation></message>
    <message><source>DCT_MOT_ANGLE_2VS1</source><translation>Angle 2 vs 1</translation></message>
    <message><source>DCT_MOT_ANGLE2VS1_MIN</source><translation>Angle 2 vs 1 min</translation></message>
    <message><source>DCT_MOT_ANGLE2VS1_MAX</source><translation>Angle 2 vs 1 max</translation></message>
    <message><source>DCT_MOT_ANGLE_2PART1</source><translation>Angle 2 part 1</translation></message>
    <message><source>DCT_MOT_MONITOR_ANGLE2PART1_INTERV_MIN</source><translation>Angle 2 part 1 min</translation></message>
    <message><source>DCT_MOT_MONITOR_ANGLE2PART1_INTERV_MAX</source><translation>Angle 2 part 1 max</translation></message>
    <message><source>DCT_MOT_ANGLE_2PART2</source><translation>Angle 2 part 2</translation></message>
    <message><source>DCT_MOT_MONITOR_ANGLE2PART2_INTERV_MIN</source><translation>Angle 2 part 2 min</translation></message>
    <message><source>DCT_MOT_MONITOR_ANGLE2PART2_INTERV_MAX</source><translation>Angle 2 part 2 max</translation></message>
    <message><source>DCT_MOT_2ND_TORQUE_VS_1ST</source><translation>Torque 2 vs 1</translation></message>
    <message><source>DCT_MOT_TORQUE2VS1_MIN</source><translation>Torque 2 vs 1 min</translation></message>
    <message><source>DCT_MOT_TORQUE2VS1_MAX</source><translation>Torque 2 vs 1 max</translation></message>
    <message><source>DCT_MOT_TORQUE_MAXWIN1</source><translation>Maximum torque in window 1</translation></message>
    <message><source>DCT_MOT_MAXTORQUEWIN1_MIN</source><translation>Maximum torque in window 1 min</translation></message>
    <message><source>DCT_MOT_MAXTORQUEWIN1_MAX</source><translation>Maximum torque in window 1 max</translation></message>
    <message><source>DCT_MOT_TORQUE_MAXWIN2</source><translation>Maximum torque in window 2</translation></message>
    <message><source>DCT_MOT_MAXTORQUEWIN2_MIN</source><translation>Maximum torque in window 2 min</translation></message>
    <message><source>DCT_MOT_MAXTORQUEWIN2_MAX</source><translation>Maximum torque in window 2 max</translation></message>
    <message><source>DCT_MOT_OVERALL_ANGLE</source><translation>Overall angle</translation></message>
    <message><source>DCT_MOT_OVERALLANGLE_MIN</source><translation>Overall angle min</translation></message>
    <message><source>DCT_MOT_OVERALLANGLE_MAX</source><translation>Overall angle max</translation></message>
    <message><source>DCT_MOT_OVERALL_TIME</source><translation>Overall time</translation></message>
    <message><source>DCT_MOT_OVERALLTIME_MIN</source><translation>Overall time min</translation></message>
    <message><source>DCT_MOT_OVERALLTIME_MAX</source><translation>Overall time max</translation></message>
    <message><source>DCT_MOT_RUNDOWN_ANGLE</source><translation>Rundown angle</translation></message>
    <message><source>DCT_MOT_RUNDOWN_ANGLE_MIN</source><translation>Rundown angle min</translation></message>
    <message><source>DCT_MOT_RUNDOWN_ANGLE_MAX</source><translation>Rundown angle max</translation></message>
    <message><source>DCT_MOT_TIME</source><translation>Time</translation></message>
    <message><source>DCT_MOT_TIME_MIN</source><translation>Time min</translation></message>
    <message><source>DCT_MOT_TIME_MAX</source><translation>Time max</translation></message>
    <message><source>DCT_MOT_TORQUE_RATE</source><translation>Torque rate</translation></message>
    <message><source>DCT_MOT_TORQUERATE_MIN</source><translation>Torque rate min</translation></message>
    <message><source>DCT_MOT_TORQUERATE_MAX</source><translation>Torque rate max</translation></message>
    <message><source>DCT_MOT_ZERO_T_ANGLE</source><translation>Zero torque angle</translation></message>
    <message><source>DCT_MOT_A0_TORQUE_RATE</source><translation>A0 torque rate</translation></message>
    <message><source>DCT_MOT_PULSE</source><translation>Pulse</translation></message>
    <message><source>DCT_MOT_2ANGLE_MIN</source><translation>Angle 2 min</translation></message>
    <message><source>DCT_MOT_2ANGLE_MAX</source><translation>Angle 2 max</translation></message>
    <message><source>DCT_MOT_2TORQUE_MIN</source><translation>Torque 2 min</translation></message>
    <message><source>DCT_MOT_2TORQUE_MAX</source><translation>Torque 2 max</translation></message>
    <message><source>DCT_MOT_PULSE_MIN</source><translation>Pulse min</translation></message>
    <message><source>DCT_MOT_PULSE_MAX</source><translation>Pulse max</translation></message>
    <message><source>DCT_MOT_LOADING</source><translation>Loading...</translation></message>
    <message><source>DCT_MOT_SORTING</source><translation>Sorting...</translation></message>
    <message><source>DCT_MOT_FILTERING</source><translation>Filtering...</translation></message>
</context>
<context>
    <name>SelectionPsetListModel</name>
    <message><source>DCT_MOT_PSET</source><translation>PSet</translation></message>
    <message><source>DCT_MOT_VERSION</source><translation>Version</translation></message>
</context>
<context>
    <name>ChartViewer</name>
    <message><source>DCT_MOT_TIME</source><translation>Time</translation></message>
</context>
<context>
    <name>ResultsTreeModel</name>
    <message><source>DCT_MOT_RESULTS</source><translation>Results</translation></message>
    <message><source>DCT_MOT_CURVES</source><translation>Curves</translation></message>
    <message><source>DCT_MOT_RESULT</source><translation>Result</translation></message>
    <message><source>DCT_MOT_STEP</source><translation>Step</translation></message>
    <message><source>DCT_MOT_TOOLS</source><translation>Tools</translation></message>
    <message><source>DCT_MOT_TOOL</source><translation>Tool</translation></message>
    <message><source>DCT_MOT_RUN_REVERSE</source><translation>Loosening</translation></message>
</context>
<context>
    <name>PsetsSelectionModel</name>
    <message><source>DCT_MOT_STEP</source><translation>Step</translation></message>
</context>
<context>
    <name>SlopeViewer</name>
    <message><source>Form</source><translation>Form</translation></message>
    <message><source>DCT_MOT_SLOPE_INFORMATIONS</source><translation>Slope information</translation></message>
</context>
<context>
    <name>CurveWindow</name>
    <message><source>DCT_MOT_SUCCESSFULLY_SAVED</source><translation>Successfully saved</translation></message>
    <message><source>MainWindow</source><translation>Curves</translation></message>
    <message><source>toolBar</source><translation>Toolbar</translation></message>
    <message><source>DCT_MOT_PREVIEW</source><translation>Print preview</translation></message>
    <message><source>DCT_MOT_PRINT_CURVE</source><translation>Print the curves</translation></message>
    <message><source>DCT_MOT_CURVES_NOT_PRINTED</source><translation>The curves could not be printed.</translation></message>
    <message><source>DCT_MOT_ZOOM</source><translation>Zoom</translation></message>
    <message><source>DCT_MOT_SLOPE_CALCULATOR</source><translation>Slope calculator</translation></message>
    <message><source>DCT_MOT_CLEAR</source><translation>Clear</translation></message>
    <message><source>DCT_MOT_ZOOM_RAZ</source><translation>Reset the zoom</translation></message>
    <message><source>DCT_MOT_CSV_EXPORT</source><translation>CSV export</translation></message>
    <message><source>DCT_MOT_POSITION</source><translation>Point information</translation></message>
    <message><source>DCT_MOT_TOOL</source><translation>Tool</translation></message>
    <message><source>DCT_MOT_CURVE_BUFFER_EMPTY</source><translation>Curve buffer empty</translation></message>
    <message><source>DCT_MOT_TORQUE_SLASH_ANGLE</source><translation>Torque / Angle</translation></message>
    <message><source>DCT_MOT_TORQUE_SLASH_OVERALL_ANGLE</source><translation>Torque / Overall angle</translation></message>
    <message><source>DCT_MOT_TIME_CURVES</source><translation>Time curves</translation></message>
    <message><source>DCT_MOT_CURVES_TYPE</source><translation>Curve view</translation></message>
    <message><source>DCT_MOT_ALL</source><translation>All</translation></message>
    <message><source>DCT_MOT_STEP</source><translation>Step</translation></message>
    <message><source>DCT_MOT_CURVES</source><translation>Curves</translation></message>
    <message><source>DCT_MOT_UNDOCK</source><translation>Undock</translation></message>
    <message><source>DCT_MOT_CURVE_FILTER</source><translation>Curves</translation></message>
    <message><source>DCT_MOT_CONTROL_MARKERS</source><translation>Markers</translation></message>
    <message><source>DCT_MOT_RESULT</source><translation>Result</translation></message>
    <message><source>DCT_MOT_RESULTS</source><translation>Results</translation></message>
    <message><source>DCT_MOT_SYSTEM</source><translation>System</translation></message>
    <message><source>DCT_MOT_TIGHTENING_UNIT</source><translation>Tightening unit</translation></message>
    <message><source>DCT_MOT_PSET</source><translation>PSet</translation></message>
</context>
<context>
    <name>CurvePointInfoWdg</name>
    <message><source>Form</source><translation>Form</translation></message>
</context>
<context>
    <name>CurveFilterWdg</name>
    <message><source>Form</source><translation>Form</translation></message>
    <message><source>DCT_MOT_TORQUE</source><translation>Torque</translation></message>
    <message><source>DCT_MOT_ANGLE</source><translation>Angle</translation></message>
    <message><source>DCT_MOT_CURRENT</source><translation>Current</translation></message>
    <message><source>DCT_MOT_SPEED</source><translation>Speed</translation></message>
</context>
<context>
    <name>CurveWindowDB</name>
    <message><source>DCT_MOT_SYNC_POINT</source><translation>Synchronisation point:</translation></message>
    <message><source>DCT_MOT_NONE</source><translation>None</translation></message>
    <message><source>DCT_MOT_MOTOR_STOP</source><translation>Motor stop</translation></message>
    <message><source>DCT_MOT_TORQUE_PEAK</source><translation>Torque peak</translation></message>
    <message><source>DCT_MOT_ANGLE_THRESHOLD</source><translation>Angle threshold</translation></message>
    <message><source>DCT_MOT_CURVE</source><translation>Curve</translation></message>
    <message><source>DCT_MOT_CURVES_NOT_READ_PERCENT1</source><translation>The stored curves of these results cannot be read (their records are damaged) and are not shown: %1</translation></message>
    <message><source>DCT_MOT_CURVE_NOT_READ_DATABASE_LOCKED</source><translation>The database stayed locked by another program: the curve was not read. Ask for it again to read it.</translation></message>
</context>
<context>
    <name>CurveSyncChecker</name>
    <message><source>DCT_MOT_MOTOR_STOP</source><translation>Motor stop</translation></message>
    <message><source>DCT_MOT_TORQUE_PEAK</source><translation>Torque peak</translation></message>
    <message><source>DCT_MOT_ANGLE_THRESHOLD</source><translation>Angle threshold</translation></message>
    <message><source>DCT_MOT_LESS_STEPS_IN_RESULTS</source><translation>These results do not have the steps of the others:</translation></message>
    <message><source>DCT_MOT_EVENT_MARKERS_MISSING_MSG</source><translation>These curves lack event markers:</translation></message>
    <message><source>DCT_MOT_SYNCHRONISATION_UNAVAILABLE_DATA_CNST</source><translation>Synchronisation not available</translation></message>
</context>
<context>
    <name>IOTranslatorPC</name>
    <message><source>DCT_MOT_START_STOP_TIGHTENING_ON_STATE</source><translation>Start stop tightening on state</translation></message>
    <message><source>DCT_MOT_START_STOP_TIGHTENING_ON_EDGE</source><translation>Start stop tightening on edge</translation></message>
    <message><source>DCT_MOT_REVERSE_DIRECTION</source><translation>Reverse direction</translation></message>
    <message><source>DCT_MOT_PSET_SELECTION_BIT_PERCENT_1</source><translation>PSet selection bit %1</translation></message>
    <message><source>DCT_MOT_SPINDLE_VALIDATION_FORWARD</source><translation>Spindle validation forward</translation></message>
    <message><source>DCT_MOT_SPINDLE_VALIDATION_REVERSE</source><translation>Spindle validation reverse</translation></message>
    <message><source>DCT_MOT_ERROR_ACKNOWLEDGE</source><translation>Error acknowledge</translation></message>
    <message><source>DCT_MOT_RESET</source><translation>Reset</translation></message>
    <message><source>DCT_MOT_IO_IN_RESET_ONLY_STATUS</source><translation>Reset only status</translation></message>
    <message><source>DCT_MOT_IO_IN_EXTERNAL_STOP_ABORT_PSET</source><translation>External stop abort PSet</translation></message>
    <message><source>DCT_MOT_IO_IN_EXTERNAL_STOP_TO_NEXT_STEP</source><translation>External stop to next step</translation></message>
    <message><source>DCT_MOT_IO_IN_RESTART_CONTROLLER</source><translation>Restart controller</translation></message>
    <message><source>DCT_MOT_IO_IN_EXTERNAL_PLC_PERCENT_1</source><translation>External PLC %1</translation></message>
    <message><source>DCT_MOT_IO_IN_EXTERNAL_PLEXRULE_PERCENT_1</source><translation>External Plex rule %1</translation></message>
    <message><source>DCT_MOT_START_STOP_PREVAILING</source><translation>Start stop prevailing</translation></message>
    <message><source>DCT_MOT_SELECT_NEXT_PSET</source><translation>Select next PSet</translation></message>
    <message><source>DCT_MOT_SELECT_PREVIOUS_PSET</source><translation>Select previous PSet</translation></message>
    <message><source>DCT_MOT_SECUNDARY_MODE</source><translation>Secondary mode</translation></message>
    <message><source>DCT_MOT_AP_SELECTION_BIT_PERCENT_1</source><translation>AP selection bit %1</translation></message>
    <message><source>DCT_MOT_AP_WORKGRP_SELECTION_BIT_PERCENT_1</source><translation>AP work group selection bit %1</translation></message>
    <message><source>DCT_MOT_AP_ABORT</source><translation>AP abort</translation></message>
    <message><source>DCT_MOT_ABORT_APROCESS_IN_WRKGRP</source><translation>Abort assembly process in work group</translation></message>
    <message><source>DCT_MOT_AP_RESTART</source><translation>AP restart</translation></message>
    <message><source>DCT_MOT_RESTART_AP_IN_WRKGRP</source><translation>Restart AP in work group</translation></message>
    <message><source>DCT_MOT_AP_STEP_ON</source><translation>AP step on</translation></message>
    <message><source>DCT_MOT_AP_STEP_BACK</source><translation>AP step back</translation></message>
    <message><source>DCT_MOT_BATCH_PLUS_ONE</source><translation>Batch +1</translation></message>
    <message><source>DCT_MOT_BATCH_MINUS_ONE</source><translation>Batch -1</translation></message>
    <message><source>DCT_MOT_IO_IN_RESTART_BATCH</source><translation>Restart batch</translation></message>
    <message><source>DCT_MOT_EXTERNAL_READY_TO_WORK</source><translation>External ready to work</translation></message>
    <message><source>DCT_MOT_TOOL_BLUE_LIGHT_CTRL_BY_IO</source><translation>Tool blue light ctrl by IO</translation></message>
    <message><source>DCT_MOT_IO_TOOL_BLUE_LIGHT</source><translation>Tool blue light</translation></message>
    <message><source>DCT_MOT_TOOL_GREEN_LIGHT_CTRL_BY_IO</source><translation>Tool green light ctrl by IO</translation></message>
    <message><source>DCT_MOT_IO_TOOL_GREEN_LIGHT</source><translation>Tool green light</translation></message>
    <message><source>DCT_MOT_TOOL_RED_LIGHT_CTRL_BY_IO</source><translation>Tool red light ctrl by IO</translation></message>
    <message><source>DCT_MOT_IO_TOOL_RED_LIGHT</source><translation>Tool red light</translation></message>
    <message><source>DCT_MOT_TOOL_YELLOW_LIGHT_CTRL_BY_IO</source><translation>Tool yellow light ctrl by IO</translation></message>
    <message><source>DCT_MOT_IO_TOOL_YELLOW_LIGHT</source><translation>Tool yellow light</translation></message>
    <message><source>DCT_MOT_TOOL_WHITE_LIGHT_CTRL_BY_IO</source><translation>Tool white light ctrl by IO</translation></message>
    <message><source>DCT_MOT_IO_TOOL_WHITE_LIGHT</source><translation>Tool white light</translation></message>
    <message><source>DCT_MOT_IO_IN_SOCKET_LIFTED_BIT_PERCENT_1</source><translation>Socket lifted bit %1</translation></message>
    <message><source>DCT_MOT_IO_IN_EXTERNAL_AP_PERCENT_1</source><translation>External AP %1</translation></message>
    <message><source>DCT_MOT_IO_IN_ACK_ERROR_MESSAGE</source><translation>Acknowledge error message</translation></message>
    <message><source>DCT_MOT_IO_IN_KEEP_ALIVE</source><translation>Keep alive</translation></message>
    <message><source>DCT_MOT_IO_IN_EXTERNAL_OP_PERCENT_1</source><translation>External OP %1</translation></message>
    <message><source>DCT_MOT_IO_IN_RESET_ONLY_REDUNDANCY_ERROR</source><translation>Reset only redundancy error</translation></message>
    <message><source>DCT_MOT_IO_RESET_TOOL_LOCKS</source><translation>Reset tool locks</translation></message>
    <message><source>DCT_MOT_IO_IN_TOOL_STOP</source><translation>Tool stop</translation></message>
    <message><source>DCT_MOT_IO_IN_PFCS_END_OF_CYCLE</source><translation>PFCS end of cycle</translation></message>
    <message><source>DCT_MOT_IO_IN_SYNCHRO_IN</source><translation>Synchro in</translation></message>
    <message><source>DCT_MOT_IO_IN_VWXML_SAS</source><translation>VW XML SAS</translation></message>
    <message><source>DCT_MOT_IO_IN_VWXML_RST</source><translation>VW XML RST</translation></message>
    <message><source>DCT_MOT_IO_IN_VWXML_LSN</source><translation>VW XML LSN</translation></message>
    <message><source>DCT_MOT_IO_IN_VWXML_TOL</source><translation>VW XML TOL</translation></message>
    <message><source>DCT_MOT_IO_IN_VWXML_STR</source><translation>VW XML STR</translation></message>
    <message><source>DCT_MOT_IO_IN_VWXML_EDZ</source><translation>VW XML EDZ</translation></message>
    <message><source>DCT_MOT_IO_IN_VWXML_XMS</source><translation>VW XML XMS</translation></message>
    <message><source>DCT_MOT_IO_IN_VWXML_XMA</source><translation>VW XML XMA</translation></message>
    <message><source>DCT_MOT_IO_IN_TIME_SYNCHRO_TRIGGER</source><translation>Time synchro trigger</translation></message>
    <message><source>DCT_MOT_IO_IN_ACK_RESULT</source><translation>Acknowledge result</translation></message>
    <message><source>DCT_MOT_IO_IN_ENABLE_ACCESSMANAGER</source><translation>Enable access manager</translation></message>
    <message><source>DCT_MOT_IO_IN_LOCK_DISPLAY</source><translation>Lock display</translation></message>
    <message><source>DCT_MOT_FORCE_PSET_MODE</source><translation>Force PSet mode</translation></message>
    <message><source>DCT_MOT_RESET_NUMBER_OF_RETRIES</source><translation>Reset number of retries</translation></message>
    <message><source>DCT_MOT_IO_IN_EXTERNAL_TOOL_PERCENT_1</source><translation>External tool %1</translation></message>
    <message><source>DCT_MOT_IO_IN_RESET_IDENTIFIERS</source><translation>Reset identifiers</translation></message>
    <message><source>DCT_MOT_IO_IN_PLEXRULE_VALIDATION</source><translation>Plex rule validation</translation></message>
    <message><source>DCT_MOT_IO_IN_DISABLE_TRACKING_TU</source><translation>Disable tracking TU</translation></message>
    <message><source>DCT_MOT_IO_IN_DISABLE_TRACKING_CONTROLLER</source><translation>Disable tracking controller</translation></message>
    <message><source>DCT_MOT_IO_IN_DISABLE_POSITIONING_TU</source><translation>Disable positioning TU</translation></message>
    <message><source>DCT_MOT_IO_IN_DISABLE_POSITIONING_CONTROLLER</source><translation>Disable positioning controller</translation></message>
    <message><source>DCT_MOT_IO_IN_RECORD_LEARNING_POSITION_TU</source><translation>Record learning position TU</translation></message>
    <message><source>DCT_MOT_NOT_READY</source><translation>Not ready</translation></message>
    <message><source>DCT_MOT_SYSTEM_FAULT</source><translation>System fault</translation></message>
    <message><source>DCT_MOT_SPAN_FAILURE</source><translation>Span failure</translation></message>
    <message><source>DCT_MOT_OFFSET_FAILURE</source><translation>Offset failure</translation></message>
    <message><source>DCT_MOT_IO_OUT_TOOL_MAINTENANCE_ALARM</source><translation>Tool maintenance alarm</translation></message>
    <message><source>DCT_MOT_INVALID_CABLE_ID</source><translation>Invalid cable ID</translation></message>
    <message><source>DCT_MOT_NO_TOOL_CONNECTED</source><translation>No tool connected</translation></message>
    <message><source>DCT_MOT_IO_OUT_SYNCHRO_OUT</source><translation>Synchro out</translation></message>
    <message><source>DCT_MOT_MOTOR_OVER_TEMPERATURE</source><translation>Motor over temperature</translation></message>
    <message><source>DCT_MOT_ANGLE_MEASUREMENT_FAULT</source><translation>Angle measurement fault</translation></message>
    <message><source>DCT_MOT_INVALID_SPINDLE_SETTINGS</source><translation>Invalid spindle settings</translation></message>
    <message><source>DCT_MOT_INVALID_PSET_SELECTED</source><translation>Invalid PSet selected</translation></message>
    <message><source>DCT_MOT_IO_OUT_TIME_SYNCHRO_DONE</source><translation>Time synchro done</translation></message>
    <message><source>DCT_MOT_IO_OUT_VWXML_Q_SAS</source><translation>VW XML Q SAS</translation></message>
    <message><source>DCT_MOT_LOCK_AT_BATCH_DONE</source><translation>Lock at batch done</translation></message>
    <message><source>DCT_MOT_LOCK_ON_REJECT</source><translation>Lock on reject</translation></message>
    <message><source>DCT_MOT_TIGHTENING_RUNNING</source><translation>Tightening running</translation></message>
    <message><source>DCT_MOT_TIGHTENING_FINISHED</source><translation>Tightening finished</translation></message>
    <message><source>DCT_MOT_TOOL_RUNNING</source><translation>Tool running</translation></message>
    <message><source>DCT_MOT_PSET_SELECTED_BIT_PERCENT_1</source><translation>PSet selected bit %1</translation></message>
    <message><source>DCT_MOT_TIGHTENING_OK</source><translation>Tightening OK</translation></message>
    <message><source>DCT_MOT_TIGHTENING_NOK</source><translation>Tightening NOK</translation></message>
    <message><source>DCT_MOT_SPINDLE_OK</source><translation>Spindle OK</translation></message>
    <message><source>DCT_MOT_SPINDLE_NOK</source><translation>Spindle NOK</translation></message>
    <message><source>DCT_MOT_ANGLE_LOW</source><translation>Angle low</translation></message>
    <message><source>DCT_MOT_ANGLE_HIGH</source><translation>Angle high</translation></message>
    <message><source>DCT_MOT_TORQUE_LOW</source><translation>Torque low</translation></message>
    <message><source>DCT_MOT_TORQUE_HIGH</source><translation>Torque high</translation></message>
    <message><source>DCT_MOT_TUBE_NUT_OPEN</source><translation>Tube nut open</translation></message>
    <message><source>DCT_MOT_REDUNDANCY_MONITORING_NOK</source><translation>Redundancy monitoring NOK</translation></message>
    <message><source>DCT_MOT_REDUNDANCY_ALARM</source><translation>Redundancy alarm</translation></message>
    <message><source>DCT_MOT_REMOVE_FASTENER</source><translation>Remove fastener</translation></message>
    <message><source>DCT_MOT_STAT_ALARM</source><translation>Stat alarm</translation></message>
    <message><source>DCT_MOT_BATCH_FINISHED</source><translation>Batch finished</translation></message>
    <message><source>DCT_MOT_BATCH_OK</source><translation>Batch OK</translation></message>
    <message><source>DCT_MOT_BATCH_NOK</source><translation>Batch NOK</translation></message>
    <message><source>DCT_MOT_BATCH_RUNNING</source><translation>Batch running</translation></message>
    <message><source>DCT_MOT_CURRENT_BATCH_COUNT_BIT_PERCENT_1</source><translation>Current batch count bit %1</translation></message>
    <message><source>DCT_MOT_AP_SELECTED_BIT_PERCENT_1</source><translation>AP selected bit %1</translation></message>
    <message><source>DCT_MOT_AP_WORKGRP_SELECTED_BIT_PERCENT_1</source><translation>AP work group selected bit %1</translation></message>
    <message><source>DCT_MOT_IO_OUT_AP_FINISHED</source><translation>AP finished</translation></message>
    <message><source>DCT_MOT_AP_WORKGRP_FINISHED</source><translation>AP work group finished</translation></message>
    <message><source>DCT_MOT_AP_OK</source><translation>AP OK</translation></message>
    <message><source>DCT_MOT_AP_WORKGRP_OK</source><translation>AP work group OK</translation></message>
    <message><source>DCT_MOT_AP_NOK</source><translation>AP NOK</translation></message>
    <message><source>DCT_MOT_AP_WORKGRP_NOK</source><translation>AP work group NOK</translation></message>
    <message><source>DCT_MOT_AP_RUNNING</source><translation>AP running</translation></message>
    <message><source>DCT_MOT_AP_WORKGRP_RUNNING</source><translation>AP work group running</translation></message>
    <message><source>DCT_MOT_AP_ABORTED</source><translation>AP aborted</translation></message>
    <message><source>DCT_MOT_AP_WORKGRP_ABORTED</source><translation>AP work group aborted</translation></message>
    <message><source>DCT_MOT_RESTART_BATCH_EVENT</source><translation>Restart batch event</translation></message>
    <message><source>DCT_MOT_AP_RESTARTED</source><translation>AP restarted</translation></message>
    <message><source>DCT_MOT_READY</source><translation>Ready</translation></message>
    <message><source>DCT_MOT_TOOL_DIRECTION</source><translation>Tool direction</translation></message>
    <message><source>DCT_MOT_YELLOW_REPORT</source><translation>Yellow report</translation></message>
    <message><source>DCT_MOT_GREEN_REPORT</source><translation>Green report</translation></message>
    <message><source>DCT_MOT_RED_REPORT</source><translation>Red report</translation></message>
    <message><source>DCT_MOT_MANUAL_REVERSE_IN_PROGRESS</source><translation>Manual reverse in progress</translation></message>
    <message><source>DCT_MOT_FASTENER_LOOSENED</source><translation>Fastener loosened</translation></message>
    <message><source>DCT_MOT_MAINTENANCE_REQUIRED</source><translation>Maintenance required</translation></message>
    <message><source>DCT_MOT_FIELDBUS_FAULT</source><translation>Fieldbus fault</translation></message>
    <message><source>DCT_MOT_REPORTING_ALARM</source><translation>Reporting alarm</translation></message>
    <message><source>DCT_MOT_IO_OUT_IDENTIFIER_OK</source><translation>Identifier OK</translation></message>
    <message><source>DCT_MOT_IO_OUT_IDENTIFIER_NOK</source><translation>Identifier NOK</translation></message>
    <message><source>DCT_MOT_IO_OUT_EXTERNAL_PLC_PERCENT_1</source><translation>External PLC %1</translation></message>
    <message><source>DCT_MOT_IO_OUT_EXTERNAL_PLEXRULE_PERCENT_1</source><translation>External Plex rule %1</translation></message>
    <message><source>DCT_MOT_IO_OUT_EXTERNAL_OP_PERCENT_1</source><translation>External OP %1</translation></message>
    <message><source>DCT_MOT_IO_OUT_TOOL_MIDDLE_COURSE_TRIGGER</source><translation>Tool middle course trigger</translation></message>
    <message><source>DCT_MOT_IO_OUT_TOOL_MAIN_TRIGGER</source><translation>Tool main trigger</translation></message>
    <message><source>DCT_MOT_IO_OUT_TOOL_REVERSE_TRIGGER</source><translation>Tool reverse trigger</translation></message>
    <message><source>DCT_MOT_IO_OUT_TOOL_PUSH_OR_FRONT_TRIGGER</source><translation>Tool push or front trigger</translation></message>
    <message><source>DCT_MOT_IO_OUT_SOCKET_SELECTABLE_BIT_PERCENT_1</source><translation>Socket selectable bit %1</translation></message>
    <message><source>DCT_MOT_IO_OUT_ON</source><translation>On</translation></message>
    <message><source>DCT_MOT_IO_OUT_OFF</source><translation>Off</translation></message>
    <message><source>DCT_MOT_IO_OUT_EXTERNAL_AP_PERCENT_1</source><translation>External AP %1</translation></message>
    <message><source>DCT_MOT_IO_OUT_KEEP_ALIVE_ACK</source><translation>Keep alive acknowledge</translation></message>
    <message><source>DCT_MOT_IO_OUT_REMAINING_BATCH_COUNT_BIT_PERCENT_1</source><translation>Remaining batch count bit %1</translation></message>
    <message><source>DCT_MOT_IO_OUT_TOOL_TIGHTENING</source><translation>Tool tightening</translation></message>
    <message><source>DCT_MOT_IO_OUT_TOOL_NOT_LOCK_FORWARD</source><translation>Tool not lock forward</translation></message>
    <message><source>DCT_MOT_IO_OUT_TOOL_NOT_LOCK_REVERSE</source><translation>Tool not lock reverse</translation></message>
    <message><source>DCT_MOT_IO_OUT_TOOL_READY</source><translation>Tool ready</translation></message>
    <message><source>DCT_MOT_IO_OUT_ANGLE_OK</source><translation>Angle OK</translation></message>
    <message><source>DCT_MOT_IO_OUT_TORQUE_OK</source><translation>Torque OK</translation></message>
    <message><source>DCT_MOT_IO_OUT_OVERALL_TIME_REACHED</source><translation>Overall time reached</translation></message>
    <message><source>DCT_MOT_IO_OUT_USER_INFO_PRESENT</source><translation>User info present</translation></message>
    <message><source>DCT_MOT_IO_OUT_TIGHTENING_FINISHED_AND_NO_OVERALL_TIMEOUT</source><translation>Tightening finished and no overall timeout</translation></message>
    <message><source>DCT_MOT_IO_OUT_VWXML_RDY</source><translation>VW XML RDY</translation></message>
    <message><source>DCT_MOT_IO_OUT_VWXML_Q_LSN</source><translation>VW XML Q LSN</translation></message>
    <message><source>DCT_MOT_IO_OUT_VWXML_WGZ</source><translation>VW XML WGZ</translation></message>
    <message><source>DCT_MOT_IO_OUT_VWXML_Q_EDZ</source><translation>VW XML Q EDZ</translation></message>
    <message><source>DCT_MOT_IO_OUT_VWXML_Q_XMS</source><translation>VW XML Q XMS</translation></message>
    <message><source>DCT_MOT_IO_OUT_VWXML_EIO</source><translation>VW XML EIO</translation></message>
    <message><source>DCT_MOT_IO_OUT_VWXML_ENO</source><translation>VW XML ENO</translation></message>
    <message><source>DCT_MOT_IO_OUT_VWXML_FSCIO</source><translation>VW XML FSCIO</translation></message>
    <message><source>DCT_MOT_IO_OUT_VWXML_FSCNIO</source><translation>VW XML FSCNIO</translation></message>
    <message><source>DCT_MOT_IO_OUT_CUSTOM_PROTOCOL_ACTIVATED</source><translation>Custom protocol activated</translation></message>
    <message><source>DCT_MOT_IO_OUT_CUSTOM_PROTOCOL_CONNECTED</source><translation>Custom protocol connected</translation></message>
    <message><source>DCT_MOT_IO_OUT_CUSTOM_PROTOCOL_REPORTALARM</source><translation>Custom protocol report alarm</translation></message>
    <message><source>DCT_MOT_IO_OUT_OPEN_PROTOCOL_ACTIVATED</source><translation>Open protocol activated</translation></message>
    <message><source>DCT_MOT_IO_OUT_OPEN_PROTOCOL_CONNECTED</source><translation>Open protocol connected</translation></message>
    <message><source>DCT_MOT_IO_OUT_EMERGENCY_STOP</source><translation>Emergency stop</translation></message>
    <message><source>DCT_MOT_IO_OUT_REDUNDANCY_ERROR</source><translation>Redundancy error</translation></message>
    <message><source>DCT_MOT_TU_RUNNING</source><translation>TU running</translation></message>
    <message><source>DCT_MOT_MAX_RETRIES_REACHED</source><translation>Max retries reached</translation></message>
    <message><source>DCT_MOT_CURRENT_STEP_DONE_BIT_PERCENT_1</source><translation>Current step done bit %1</translation></message>
    <message><source>DCT_MOT_SLIP_OFF_DETECTED</source><translation>Slip off detected</translation></message>
    <message><source>DCT_MOT_IO_OUT_USER_INFO_PRESENT_TU</source><translation>User info present TU</translation></message>
    <message><source>DCT_MOT_PULSE_LOW</source><translation>Pulse low</translation></message>
    <message><source>DCT_MOT_IO_OUT_PULSE_OK</source><translation>Pulse OK</translation></message>
    <message><source>DCT_MOT_PULSE_HIGH</source><translation>Pulse high</translation></message>
    <message><source>DCT_MOT_OVERALL_ANGLE_LOW</source><translation>Overall angle low</translation></message>
    <message><source>DCT_MOT_IO_OUT_OVERALL_ANGLE_OK</source><translation>Overall angle OK</translation></message>
    <message><source>DCT_MOT_OVERALL_ANGLE_HIGH</source><translation>Overall angle high</translation></message>
    <message><source>DCT_MOT_REHIT_DETECTED</source><translation>Rehit detected</translation></message>
    <message><source>DCT_MOT_IO_OUT_TOOL_INSIDE_TRACKING_WORKSPACE</source><translation>Tool inside tracking workspace</translation></message>
    <message><source>DCT_MOT_IO_OUT_TOOL_LOCATING_SYSTEM_STATUS</source><translation>Tool locating system status</translation></message>
    <message><source>DCT_MOT_IO_OUT_VWXML_GROUP_OK</source><translation>VW XML group OK</translation></message>
    <message><source>DCT_MOT_IO_OUT_VWXML_GROUP_NOK</source><translation>VW XML group NOK</translation></message>
    <message><source>DCT_MOT_IO_OUT_TOOL_IN_POSITION_1</source><translation>Tool in position %1</translation></message>
    <message><source>DCT_MOT_OPERATION_NOT_ALLOWED</source><translation>Operation not allowed</translation></message>
    <message><source>DCT_MOT_IO_IN_GENERAL_COMMANDS</source><translation>General commands</translation></message>
    <message><source>DCT_MOT_IO_IN_TOOL_COMMANDS</source><translation>Tool commands</translation></message>
    <message><source>DCT_MOT_IO_IN_PSET_COMMANDS</source><translation>PSet commands</translation></message>
    <message><source>DCT_MOT_IO_IN_ASSEMBLY_PROCESS_COMMANDS</source><translation>Assembly process commands</translation></message>
    <message><source>DCT_MOT_IO_IN_EXTERNAL_INPUTS_AP</source><translation>External inputs AP</translation></message>
    <message><source>DCT_MOT_IO_IN_EXTERNAL_INPUTS_PLC</source><translation>External inputs PLC</translation></message>
    <message><source>DCT_MOT_IO_IN_EXTERNAL_INPUTS_OP</source><translation>External inputs OP</translation></message>
    <message><source>DCT_MOT_IO_IN_SOCKET_TRAY</source><translation>Socket tray</translation></message>
    <message><source>DCT_MOT_IO_IN_CUSTOMIZED_PROTOCOLS</source><translation>Customized protocols</translation></message>
    <message><source>DCT_MOT_IO_IN_PLEX_RULE</source><translation>Plex rule</translation></message>
    <message><source>DCT_MOT_IO_LOCATING_SYSTEM</source><translation>Locating system</translation></message>
    <message><source>Translation (Kelvo3 Vision dico)</source><translation>Translation (Kelvo3 Vision dictionary)</translation></message>
    <message><source>DCT_MOT_IO_OUT_GENERAL_STATUS</source><translation>General status</translation></message>
    <message><source>DCT_MOT_IO_OUT_TOOL_STATUS</source><translation>Tool status</translation></message>
    <message><source>DCT_MOT_IO_OUT_PSET_STATUS</source><translation>PSet status</translation></message>
    <message><source>DCT_MOT_IO_OUT_ASSEMBLY_PROCESS_STATUS</source><translation>Assembly process status</translation></message>
    <message><source>DCT_MOT_IO_OUT_EXTERNAL_OUTPUTS_AP</source><translation>External outputs AP</translation></message>
    <message><source>DCT_MOT_IO_OUT_EXTERNAL_OUTPUTS_PLC</source><translation>External outputs PLC</translation></message>
    <message><source>DCT_MOT_IO_OUT_EXTERNAL_OUTPUTS_OP</source><translation>External outputs OP</translation></message>
    <message><source>DCT_MOT_IO_OUT_SOCKET_TRAY</source><translation>Socket tray</translation></message>
    <message><source>DCT_MOT_IO_OUT_CUSTOMIZED_PROTOCOLS</source><translation>Customized protocols</translation></message>
    <message><source>DCT_MOT_IO_OUT_PLEX_RULE</source><translation>Plex rule</translation></message>
    <message><source>DCT_MOT_IO_OUT_MISCELLANEOUS</source><translation>Miscellaneous</translation></message>
    <message><source>DCT_MOT_IO_OUT_VW_GROUP_STATUS</source><translation>VW group status</translation></message>
    <message><source>DCT_MOT_EVENT_INPUT_PERCENT_1</source><translation>Input %1</translation></message>
    <message><source>DCT_MOT_EVENT_OUTPUT_PERCENT_1</source><translation>Output %1</translation></message>
</context>
<context>
    <name>FBTranslatorPC</name>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_CONSTANT</source><translation>Constant</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_KELVO3_OUTPUTS</source><translation>Kelvo3 outputs</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_PSET_SELECTED</source><translation>PSet selected</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_AP_SELECTED</source><translation>AP selected</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_FINAL_TORQUE</source><translation>Final torque</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_TARGET_TORQUE</source><translation>Target torque</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_MIN_TORQUE</source><translation>Min torque</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_MAX_TORQUE</source><translation>Max torque</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_TORQUE_TREND</source><translation>Torque trend</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_FINAL_ANGLE</source><translation>Final angle</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_TARGET_ANGLE</source><translation>Target angle</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_MIN_ANGLE</source><translation>Min angle</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_MAX_ANGLE</source><translation>Max angle</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_ANGLE_TREND</source><translation>Angle trend</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_FINAL_CURRENT</source><translation>Final current</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_MIN_CURRENT</source><translation>Min current</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_MAX_CURRENT</source><translation>Max current</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_CURRENT_TREND</source><translation>Current trend</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_TIGHTENING_RESULT</source><translation>Tightening result</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_FINAL_CURRENT_100</source><translation>Final current 100</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_MIN_CURRENT_100</source><translation>Min current 100</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_MAX_CURRENT_100</source><translation>Max current 100</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_TOOL_SN</source><translation>Tool serial number</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_RUNDOWN_SPEED</source><translation>Rundown speed</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_DOWNSHIFT_SPEED</source><translation>Downshift speed</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_DOWNSHIFT_TORQUE</source><translation>Downshift torque</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_ANGLE_THRESHOLD</source><translation>Angle threshold</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_SPINDLE_COMMENT</source><translation>Spindle comment</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_TOOL_MODEL</source><translation>Tool model</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_TOOL_MAX_TORQUE</source><translation>Tool max torque</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_CALIBRATION_VALUE_1</source><translation>Calibration value 1</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_CALIBRATION_VALUE_2</source><translation>Calibration value 2</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_TOOL_MAX_SPEED</source><translation>Tool max speed</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_RESULT_TYPE</source><translation>Result type</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_USER_INFO_CODE</source><translation>User info code</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_KEEP_ALIVE_VALUE_ACK</source><translation>Keep alive value acknowledge</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_USER_VARIABLE_1_ACK</source><translation>User variable 1 acknowledge</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_CONTROLLER_NAME</source><translation>Controller name</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_TIGHTENING_UNIT_NAME</source><translation>Tightening unit name</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_SOCKET_LIFTED</source><translation>Socket lifted</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_IDENTIFIER_PERCENT_1</source><translation>Identifier %1</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_SOCKET_LIFTED_AND_ADDRESS</source><translation>Socket lifted and address</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_SOCKET_LIFTED_AS_BIT</source><translation>Socket lifted as bit</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_VWXML_Q_PRG</source><translation>VW XML Q PRG</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_VWXML_IIO_INO</source><translation>VW XML IIO INO</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_VWXML_TSC</source><translation>VW XML TSC</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_VWXML_Q_PI1</source><translation>VW XML Q PI1</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_VWXML_Q_FNR</source><translation>VW XML Q FNR</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_VWXML_Q_TNR</source><translation>VW XML Q TNR</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_VWXML_ECL</source><translation>VW XML ECL</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_VWXML_ERC</source><translation>VW XML ERC</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_VWXML_VEN</source><translation>VW XML VEN</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_VWXML_TYP</source><translation>VW XML TYP</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_TORQUE_OFFSET</source><translation>Torque offset</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_FINAL_TORQUE_WITHOUT_OFFSET</source><translation>Final torque without offset</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_PLEXRULE_PERCENT_1</source><translation>Plex rule %1</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_MIN_TORQUERATE</source><translation>Min torque rate</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_TARGET_TORQUERATE</source><translation>Target torque rate</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_MAX_TORQUERATE</source><translation>Max torque rate</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_FINAL_TORQUERATE</source><translation>Final torque rate</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_TORQUERATE_TREND</source><translation>Torque rate trend</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_YIELDRATIO</source><translation>Yield ratio</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_MIN_PREVAILING_SETTING</source><translation>Min prevailing setting</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_MAX_PREVAILING_SETTING</source><translation>Max prevailing setting</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_FINAL_PREVAILING</source><translation>Final prevailing</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_PREVAILING_TREND</source><translation>Prevailing trend</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_BATCH_SIZE</source><translation>Batch size</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_BATCH_COUNT</source><translation>Batch count</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_BATCH_REMAINING</source><translation>Batch remaining</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_USER_VARIABLE_2_ACK</source><translation>User variable 2 acknowledge</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_IDENTIFIER_ECHO</source><translation>Identifier echo</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_FINAL_TORQUE_MONITORING_SENSOR</source><translation>Final torque monitoring sensor</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_TORQUE_TREND_MONITORING_SENSOR</source><translation>Torque trend monitoring sensor</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_FINAL_ANGLE_MONITORING_SENSOR</source><translation>Final angle monitoring sensor</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_ANGLE_TREND_MONITORING_SENSOR</source><translation>Angle trend monitoring sensor</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_RESULT_ID</source><translation>Result ID</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_MIN_PREVAILING</source><translation>Min prevailing</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_MAX_PREVAILING</source><translation>Max prevailing</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_STEP_NUMBER</source><translation>Step number</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_NB_PULSES</source><translation>Number of pulses</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_2ND_PART_ANGLE_1</source><translation>2nd part angle 1</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_2ND_PART_ANGLE_2</source><translation>2nd part angle 2</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_CURRENT_STEP_NUMBER_DONE</source><translation>Current step number done</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_PULSES_TREND</source><translation>Pulses trend</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_NB_PULSES_MIN</source><translation>Number of pulses min</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_NB_PULSES_MAX</source><translation>Number of pulses max</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_FINAL_OVERALL_ANGLE</source><translation>Final overall angle</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_USER_INFO_CODE_ON_TIGHTENING</source><translation>User info code on tightening</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_STEP_TYPE</source><translation>Step type</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_PSET_DESCRIPTION</source><translation>PSet description</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_AP_DESCRIPTION</source><translation>AP description</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_DETECTED_YIELDRATIO</source><translation>Detected yield ratio</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_IN_REF_TORQUERATE</source><translation>Ref torque rate</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_OUT_KELVO3_INPUTS</source><translation>Kelvo3 inputs</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_OUT_PSET_SELECTION</source><translation>PSet selection</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_OUT_AP_SELECTION</source><translation>AP selection</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_OUT_IDENTIFIER</source><translation>Identifier</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_OUT_KEEP_ALIVE_VALUE</source><translation>Keep alive value</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_OUT_USER_VARIABLE_1</source><translation>User variable 1</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_OUT_SOCKET_GREEN_LED_AS_BIT</source><translation>Socket green LED as bit</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_OUT_SOCKET_RED_LED_AS_BIT</source><translation>Socket red LED as bit</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_OUT_VWXML_PRG</source><translation>VW XML PRG</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_OUT_VWXML_SIO_MNO</source><translation>VW XML SIO MNO</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_OUT_VWXML_CIO_CNO</source><translation>VW XML CIO CNO</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_OUT_VWXML_PRT</source><translation>VW XML PRT</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_OUT_VWXML_PI1</source><translation>VW XML PI1</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_OUT_VWXML_STC_VAR</source><translation>VW XML STC VAR</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_OUT_VWXML_FNR</source><translation>VW XML FNR</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_OUT_VWXML_TNR</source><translation>VW XML TNR</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_OUT_VWXML_WID</source><translation>VW XML WID</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_OUT_VWXML_PNR</source><translation>VW XML PNR</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_OUT_DATE_SYNCHRO_DATA</source><translation>Date synchro data</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_OUT_TIME_SYNCHRO_DATA</source><translation>Time synchro data</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_OUT_PLEXRULE_PERCENT_1</source><translation>Plex rule %1</translation></message>
    <message><source>DCT_MOT_FIELDBUS_PLC_OUT_USER_VARIABLE_2</source><translation>User variable 2</translation></message>
    <message><source>DCT_MOT_IO_OUT_GENERAL_STATUS</source><translation>General status</translation></message>
    <message><source>DCT_MOT_IO_OUT_TOOL_STATUS</source><translation>Tool status</translation></message>
    <message><source>DCT_MOT_IO_OUT_PSET_STATUS</source><translation>PSet status</translation></message>
    <message><source>DCT_MOT_IO_OUT_ASSEMBLY_PROCESS_STATUS</source><translation>Assembly process status</translation></message>
    <message><source>DCT_MOT_IO_OUT_SOCKET_TRAY</source><translation>Socket tray</translation></message>
    <message><source>DCT_MOT_IO_OUT_CUSTOMIZED_PROTOCOLS</source><translation>Customized protocols</translation></message>
    <message><source>DCT_MOT_IO_OUT_PLEX_RULE</source><translation>Plex rule</translation></message>
    <message><source>DCT_MOT_IO_IN_GENERAL_COMMANDS</source><translation>General commands</translation></message>
    <message><source>DCT_MOT_IO_IN_PSET_COMMANDS</source><translation>PSet commands</translation></message>
    <message><source>DCT_MOT_IO_IN_ASSEMBLY_PROCESS_COMMANDS</source><translation>Assembly process commands</translation></message>
    <message><source>DCT_MOT_IO_IN_SOCKET_TRAY</source><translation>Socket tray</translation></message>
    <message><source>DCT_MOT_IO_IN_CUSTOMIZED_PROTOCOLS</source><translation>Customized protocols</translation></message>
    <message><source>DCT_MOT_IO_IN_PLEX_RULE</source><translation>Plex rule</translation></message>
    <message><source>DCT_MOT_EVENT_INPUT_PERCENT_1</source><translation>Input %1</translation></message>
    <message><source>DCT_MOT_EVENT_OUTPUT_PERCENT_1</source><translation>Output %1</translation></message>
</context>
<context>
    <name>BackupRun</name>
    <message><source>DCT_MOT_BACKUP</source><translation>Backup</translation></message>
    <message><source>DCT_MOT_BACKUP_WRITTEN_PERCENT1</source><translation>The backup is written to %1</translation></message>
    <message><source>DCT_MOT_BACKUP_FAILED_PERCENT1</source><translation>The backup could not be written to %1</translation></message>
    <message><source>DCT_MOT_PURGE_FAILED</source><translation>The database could not be purged: its results are kept.</translation></message>
    <message><source>DCT_MOT_RESULTS_FILE_HELD_BACKUP</source><translation>Another program holds the results file: the backup waits until it is free...</translation></message>
    <message><source>DCT_MOT_RESULTS_FILE_HELD_PURGE</source><translation>Another program holds the results file: the purge waits until it is free...</translation></message>
</context>
<context>
    <name>ControllersDbLoadingWheelDelete</name>
    <message><source>WAIT</source><translation>Wait</translation></message>
    <message><source>DCT_MOT_ABORT</source><translation>Abort</translation></message>
    <message><source>DCT_MOT_ESTIMATED_TIME_REMAINING</source><translation>Estimated time remaining</translation></message>
</context>
<context>
    <name>OptnDbImportExport</name>
    <message><source>DCT_MOT_RESULTS_FILE_HELD_IMPORT</source><translation>Another program holds the results file: the import waits until it is free...</translation></message>
    <message><source>DCT_MOT_IMPORT_FILE_HELD</source><translation>Another program holds the imported file: the import waits until it is free...</translation></message>
    <message><source>DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_SYSTEM</source><translation>This system is already in the database. Replace it?
%1 %2</translation></message>
    <message><source>DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_ASSEMBLY_PROCESS</source><translation>This assembly process result is already in the database. Replace it?</translation></message>
    <message><source>DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_CURVES</source><translation>This curve is already in the database. Replace it?</translation></message>
    <message><source> DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_PSET</source><translation>This PSet is already in the database. Replace it?</translation></message>
    <message><source>DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_RESULTS</source><translation>This result is already in the database. Replace it?</translation></message>
    <message><source>DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_TU</source><translation>This tightening unit is already in the database. Replace it?</translation></message>
    <message><source>DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_TOOLTABLE</source><translation>This tool result is already in the database. Replace it?</translation></message>
    <message><source>DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_INFORMATIONS</source><translation>This record is already in the database. Replace it?</translation></message>
</context>
<context>
    <name>ControllersTree</name>
    <message><source>DCT_MOT_SYSTEM_HAS_NO_IP</source><translation>This system has no IP address</translation></message>
    <message><source>DCT_MOT_SYSTEM</source><translation>System</translation></message>
    <message><source>DCT_MOT_SYSTEMS</source><translation>Systems</translation></message>
    <message><source>DCT_MOT_TIGHTENING_UNIT</source><translation>Tightening unit</translation></message>
    <message><source>DCT_MOT_HISTORY</source><translation>History</translation></message>
    <message><source>DCT_MOT_TOOL</source><translation>Tool</translation></message>
    <message><source>DCT_MOT_TOOLS</source><translation>Tools</translation></message>
    <message><source>DCT_MOT_PARAMETER_SETS</source><translation>Parameter sets</translation></message>
    <message><source>DCT_MOT_RUN_REVERSE</source><translation>Loosening</translation></message>
    <message><source>DCT_MOT_PSET</source><translation>PSet</translation></message>
    <message><source>DCT_MOT_PSETS</source><translation>PSets</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_LINE</source><translation>Assembly line</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_LINES</source><translation>Assembly lines</translation></message>
    <message><source>DCT_MOT_WORKING_AREA</source><translation>Working area</translation></message>
    <message><source>DCT_MOT_WORKING_AREAS</source><translation>Working areas</translation></message>
    <message><source>DCT_MOT_WORKGROUP</source><translation>Workgroup</translation></message>
    <message><source>DCT_MOT_VERSION</source><translation>Version</translation></message>
    <message><source>DCT_MOT_KELVO3_FUNCTION</source><translation>Kelvo3 Function</translation></message>
    <message><source>DCT_MOT_KELVO3_VISION</source><translation>Kelvo3 Vision</translation></message>
    <message><source>DCT_MOT_TWINKELVO3</source><translation>TwinKelvo3</translation></message>
    <message><source>DCT_MOT_KELVO3_NODE</source><translation>Kelvo3 Node</translation></message>
    <message><source>DCT_MOT_KELVO3_STATION</source><translation>Kelvo3 Station</translation></message>
    <message><source>DCT_MOT_ORVIK</source><translation>Orvik</translation></message>
    <message><source>DCT_MOT_LUNETA</source><translation>LunetA</translation></message>
    <message><source>DCT_MOT_LUNETC_STANDALONE</source><translation>LunetC Standalone</translation></message>
    <message><source>DCT_MOT_UNKNOWN</source><translation>Unknown</translation></message>
</context>
<context>
    <name>ControllerInfo</name>
    <message><source>DCT_MOT_INFORMATION</source><translation>Information</translation></message>
    <message><source>TextLabel</source><translation>TextLabel</translation></message>
    <message><source>DCT_MOT_FACTORY</source><translation>Factory</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_LINE</source><translation>Assembly line</translation></message>
    <message><source>DCT_MOT_WORKING_AREA</source><translation>Working area</translation></message>
    <message><source>DCT_MOT_SYSTEM</source><translation>System</translation></message>
    <message><source>DCT_MOT_COMMENTS</source><translation>Comments</translation></message>
    <message><source>DCT_MOT_IP_ADDRESS</source><translation>IP address</translation></message>
    <message><source>DCT_MOT_SOFTWARE_VERSION</source><translation>Software version</translation></message>
    <message><source>DCT_MOT_SERIAL_NUMBER</source><translation>Serial number</translation></message>
    <message><source>DCT_MOT_MAC_ADDRESS</source><translation>MAC address</translation></message>
    <message><source>DCT_MOT_TIGHTUNIT_NUMBER</source><translation>Number of tightening units</translation></message>
    <message><source>DCT_MOT_TIGHTENING_UNIT</source><translation>Tightening unit</translation></message>
    <message><source>DCT_MOT_TOOL</source><translation>Tool</translation></message>
    <message><source>DCT_MOT_TOOL_MODEL</source><translation>Tool model</translation></message>
    <message><source>DCT_MOT_TOOL_COMMENT</source><translation>Tool comment</translation></message>
    <message><source>DCT_MOT_TOOL_SERIAL</source><translation>Tool serial number</translation></message>
    <message><source>DCT_MOT_PSET</source><translation>PSet</translation></message>
    <message><source>DCT_MOT_NAME</source><translation>Name</translation></message>
    <message><source>DCT_MOT_PSET_VERSION</source><translation>PSet version</translation></message>
    <message><source>DCT_MOT_DATE</source><translation>Date</translation></message>
    <message><source>DCT_MOT_STEP_COUNT</source><translation>Number of steps</translation></message>
    <message><source>DCT_MOT_RESET</source><translation>Reset</translation></message>
    <message><source>DCT_MOT_SUCCESSFULLY_SAVED</source><translation>Successfully saved</translation></message>
</context>
<context>
    <name>loaderWindow</name>
    <message><source>Loading</source><translation>Loading</translation></message>
    <message><source>DCT_MOT_DOWNLOADING_THREE_DOTS</source><translation>Downloading...</translation></message>
    <message><source>DCT_MOT_DO_NOT_REMOVE_TOOL_BATTERY</source><translation>Do not remove the battery of the tool.</translation></message>
    <message><source>DCT_MOT_SYSTEM</source><translation>System</translation></message>
    <message><source>controller</source><translation>controller</translation></message>
    <message><source>DCT_MOT_TIGHTENING_UNIT</source><translation>Tightening unit</translation></message>
    <message><source>DCT_MOT_ABORT</source><translation>Abort</translation></message>
</context>
<context>
    <name>LoadInfo</name>
    <message><source>DCT_MOT_LOAD_INFO</source><translation>Transfer information</translation></message>
    <message><source>DCT_MOT_CONNECTION_ERROR</source><translation>Connection error</translation></message>
    <message><source>DCT_MOT_VIEW_LOG_FILE</source><translation>View the log file</translation></message>
    <message><source>DCT_MOT_OK</source><translation>OK</translation></message>
</context>
<context>
    <name>ErrDialog</name>
    <message><source>DCT_MOT_ERROR</source><translation>Error</translation></message>
    <message><source>DCT_MOT_CONTINUE_SZ0</source><translation>Continue</translation></message>
    <message><source>DCT_MOT_CANCEL</source><translation>Cancel</translation></message>
</context>
<context>
    <name>FileTransfertDialog</name>
    <message><source>DCT_MOT_FILE_TRANSFERT</source><translation>File transfer</translation></message>
</context>
<context>
    <name>CreationDialog</name>
    <message><source>DCT_MOT_OK</source><translation>OK</translation></message>
    <message><source>DCT_MOT_CANCEL</source><translation>Cancel</translation></message>
</context>
<context>
    <name>DeleteDialog</name>
    <message><source>DCT_MOT_DELETION</source><translation>Deletion</translation></message>
    <message><source>DCT_MOT_ASK_DELETE</source><translation>Do you want to delete the selected item?</translation></message>
    <message><source>DCT_MOT_OK</source><translation>OK</translation></message>
    <message><source>DCT_MOT_CANCEL</source><translation>Cancel</translation></message>
</context>
<context>
    <name>UpdateDialog</name>
    <message><source>DCT_MOT_UPDATE_LAST</source><translation>Update the last results</translation></message>
    <message><source>DCT_MOT_NUMBER_OF_RESULTS</source><translation>Number of results</translation></message>
    <message><source>DCT_MOT_OK</source><translation>OK</translation></message>
    <message><source>DCT_MOT_CANCEL</source><translation>Cancel</translation></message>
</context>
<context>
    <name>PsetPanel</name>
    <message><source>Form</source><translation>Form</translation></message>
    <message><source>wdgInfoContainer</source><translation>wdgInfoContainer</translation></message>
    <message><source>DCT_MOT_RESULT</source><translation>Result</translation></message>
    <message><source>DCT_MOT_SYSTEM</source><translation>System</translation></message>
    <message><source>DCT_MOT_SERIAL_NUMBER</source><translation>Serial number</translation></message>
    <message><source>DCT_MOT_SOFTWARE_VERSION</source><translation>Software version</translation></message>
    <message><source>DCT_MOT_TIGHTENING_UNIT</source><translation>Tightening unit</translation></message>
    <message><source>DCT_MOT_TOOL_MODEL</source><translation>Tool model</translation></message>
    <message><source>DCT_MOT_TOOL_SERIAL</source><translation>Tool serial number</translation></message>
    <message><source>DCT_MOT_TOOL_COMMENT</source><translation>Tool comment</translation></message>
    <message><source>DCT_MOT_CABLE_SERIAL</source><translation>Cable serial number</translation></message>
    <message><source>DCT_MOT_CABLE_COMMENT</source><translation>Cable comment</translation></message>
    <message><source>DCT_MOT_CURVE_COMMENT</source><translation>Curve comment</translation></message>
    <message><source>DCT_MOT_DATE</source><translation>Date</translation></message>
    <message><source>DCT_MOT_HOUR_TIME</source><translation>Time</translation></message>
    <message><source>DCT_MOT_PSET</source><translation>PSet</translation></message>
    <message><source>DCT_MOT_PSET_NAME</source><translation>PSet name</translation></message>
    <message><source>DCT_MOT_PSET_VERSION</source><translation>PSet version</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_PROCESS</source><translation>Assembly process</translation></message>
    <message><source>DCT_MOT_ASSEMBLY_PROCESS_NAME</source><translation>Assembly process name</translation></message>
    <message><source>DCT_MOT_BATCH_COUNT</source><translation>Batch count</translation></message>
</context>
<context>
    <name>SpindleResultsTableWidget</name>
    <message><source>Form</source><translation>Form</translation></message>
    <message><source>blackHeader</source><translation>blackHeader</translation></message>
    <message><source>DCT_MOT_TOOL_STATUS</source><translation>Tool status</translation></message>
    <message><source>DCT_MOT_STEP_STATUS</source><translation>Step status</translation></message>
    <message><source>DCT_MOT_STEP</source><translation>Step</translation></message>
    <message><source>DCT_MOT_TOOL</source><translation>Tool</translation></message>
    <message><source>DCT_MOT_STRATEGY</source><translation>Strategy</translation></message>
    <message><source>DCT_MOT_CONTROL</source><translation>Control</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE</source><translation>Stop source</translation></message>
    <message><source>DCT_MOT_TORQUE</source><translation>Torque</translation></message>
    <message><source>DCT_MOT_OFFSET</source><translation>Offset</translation></message>
    <message><source>DCT_MOT_AVERAGE</source><translation>Mean</translation></message>
    <message><source>DCT_MOT_MINIMUM_abbr</source><translation>Min.</translation></message>
    <message><source>DCT_MOT_MAXIMUM_abbr</source><translation>Max.</translation></message>
    <message><source>DCT_MOT_ANGLE</source><translation>Angle</translation></message>
    <message><source>DCT_MOT_TORQUE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS</source><translation>Torque (control)</translation></message>
    <message><source>DCT_MOT_ANGLE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS</source><translation>Angle (control)</translation></message>
    <message><source>DCT_MOT_OK</source><translation>OK</translation></message>
    <message><source>DCT_MOT_NOK</source><translation>NOK</translation></message>
    <message><source>DCT_MOT_TIGHTENING</source><translation>Tightening</translation></message>
    <message><source>DCT_MOT_LOOSENING</source><translation>Loosening</translation></message>
    <message><source>DCT_MOT_SELFTAP</source><translation>Self-tapping</translation></message>
    <message><source>DCT_MOT_SELFTAP_STANDARD</source><translation>Self-tapping standard</translation></message>
    <message><source>DCT_MOT_SELFTAP_ADVANCED</source><translation>Self-tapping advanced</translation></message>
    <message><source>DCT_MOT_STRATEGY_PREVAILING</source><translation>Prevailing</translation></message>
    <message><source>DCT_MOT_STRATEGY_FORWARD_PREVAILING</source><translation>Forward prevailing</translation></message>
    <message><source>DCT_MOT_STRATEGY_BACKWARD_PREVAILING</source><translation>Backward prevailing</translation></message>
    <message><source>DCT_MOT_TORQUE_CONTROL_PREVAILING</source><translation>Torque control prevailing</translation></message>
    <message><source>DCT_MOT_RESIDUAL_TORQUE_ANGLE_STRATEGY</source><translation>Residual torque/angle</translation></message>
</context>
<context>
    <name>SpindlePanel</name>
    <message><source>DCT_MOT_INFO</source><translation>Information</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE</source><translation>Stop source</translation></message>
    <message><source>DCT_MOT_MIN</source><translation>Min</translation></message>
    <message><source>DCT_MOT_MAX</source><translation>Max</translation></message>
    <message><source>DCT_MOT_OFFSET</source><translation>Offset</translation></message>
    <message><source>DCT_MOT_MIN_PREVAILING</source><translation>Min prevailing</translation></message>
    <message><source>DCT_MOT_AVERAGE_PREVAILING</source><translation>Mean prevailing</translation></message>
    <message><source>DCT_MOT_MAX_PREVAILING</source><translation>Max prevailing</translation></message>
    <message><source>DCT_MOT_TORQUE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS</source><translation>Torque (control)</translation></message>
    <message><source>DCT_MOT_TORQUE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS</source><translation>Torque (monitoring)</translation></message>
    <message><source>DCT_MOT_TORQUE_2VS1</source><translation>Torque 2 vs 1</translation></message>
    <message><source>DCT_MOT_TORQUE_MAXWIN1</source><translation>Maximum torque in window 1</translation></message>
    <message><source>DCT_MOT_TORQUE_MAXWIN2</source><translation>Maximum torque in window 2</translation></message>
    <message><source>DCT_MOT_TORQUE_RATE</source><translation>Torque rate</translation></message>
    <message><source>DCT_MOT_ANGLE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS</source><translation>Angle (control)</translation></message>
    <message><source>DCT_MOT_ANGLE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS</source><translation>Angle (monitoring)</translation></message>
    <message><source>DCT_MOT_ANGLE_2VS1</source><translation>Angle 2 vs 1</translation></message>
    <message><source>DCT_MOT_ANGLE_2PART1</source><translation>Angle 2 part 1</translation></message>
    <message><source>DCT_MOT_ANGLE_2PART2</source><translation>Angle 2 part 2</translation></message>
    <message><source>DCT_MOT_OVERALL_ANGLE</source><translation>Overall angle</translation></message>
    <message><source>DCT_MOT_RUNDOWN_ANGLE</source><translation>Rundown angle</translation></message>
    <message><source>DCT_MOT_CURRENT</source><translation>Current</translation></message>
    <message><source>DCT_MOT_TIME</source><translation>Time</translation></message>
    <message><source>DCT_MOT_OVERALL_TIME</source><translation>Overall time</translation></message>
    <message><source>DCT_MOT_BATCH_INCREMENT_SZ15</source><translation>Batch increment</translation></message>
    <message><source>DCT_MOT_TIGHTENING</source><translation>Tightening</translation></message>
    <message><source>DCT_MOT_LOOSENING</source><translation>Loosening</translation></message>
    <message><source>DCT_MOT_SELFTAP</source><translation>Self-tapping</translation></message>
    <message><source>DCT_MOT_SELFTAP_STANDARD</source><translation>Self-tapping standard</translation></message>
    <message><source>DCT_MOT_SELFTAP_ADVANCED</source><translation>Self-tapping advanced</translation></message>
    <message><source>DCT_MOT_STRATEGY_PREVAILING</source><translation>Prevailing</translation></message>
    <message><source>DCT_MOT_STRATEGY_FORWARD_PREVAILING</source><translation>Forward prevailing</translation></message>
    <message><source>DCT_MOT_STRATEGY_BACKWARD_PREVAILING</source><translation>Backward prevailing</translation></message>
    <message><source>DCT_MOT_TORQUE_CONTROL_PREVAILING</source><translation>Torque control prevailing</translation></message>
    <message><source>DCT_MOT_RESIDUAL_TORQUE_ANGLE_STRATEGY</source><translation>Residual torque/angle</translation></message>
</context>
<context>
    <name>DateEditKeyboard</name>
    <message><source>DCT_MOT_DATE_NOT_READ_PERCENT1_PERCENT2_PERCENT3</source><translation>"%1" cannot be read as a date: type it as %2 or %3.</translation></message>
    <message><source>DCT_MOT_DATE_OUT_OF_RANGE_PERCENT1_PERCENT2_PERCENT3</source><translation>%1 is outside the dates this field takes (%2 to %3).</translation></message>
</context>
<context>
    <name>DatabaseSizeGate</name>
    <message><source>DCT_MOT_DB_TOO_LARGE</source><translation>Database too large</translation></message>
    <message><source>DCT_MOT_DB_FILE_IS</source><translation>The database file is</translation></message>
    <message><source>DCT_MOT_MEGA_BYTES</source><translation> MB</translation></message>
    <message><source>DCT_MOT_AUTHORIZED_LIMIT_IS</source><translation>The authorized limit is</translation></message>
    <message><source>DCT_MOT_BACKUP_AND_PURGE_QUESTION</source><translation>Do you want to back the database up and purge it?</translation></message>
    <message><source>DCT_MOT_BACKUP</source><translation>Backup</translation></message>
    <message><source>DCT_MOT_SYSTEM_NOT_ADDED</source><translation>The system was not added.</translation></message>
    <message><source>DCT_MOT_UPDATE_NOT_DONE</source><translation>The update was not done.</translation></message>
    <message><source>DCT_MOT_IMPORT_NOT_DONE</source><translation>The import was not done.</translation></message>
</context>
<context>
    <name>ResultTreeView</name>
    <message><source>DCT_MOT_LOADING</source><translation>Loading...</translation></message>
    <message><source>DCT_MOT_CSV_EXPORT</source><translation>CSV export</translation></message>
    <message><source>DCT_MOT_EXPORT_RESULT_MARKUP</source><translation>Export the result as a markup file</translation></message>
    <message><source>DCT_MOT_EXPORT_CURVE_MARKUP</source><translation>Export the curve as a markup file</translation></message>
    <message><source>DCT_MOT_EXPAND_ALL</source><translation>Expand all</translation></message>
    <message><source>DCT_MOT_COLLAPSE_ALL</source><translation>Collapse all</translation></message>
    <message><source>DCT_MOT_FILE_NOT_WRITTEN</source><translation>The file could not be written.</translation></message>
    <message><source>DCT_MOT_SUCCESSFULLY_SAVED</source><translation>Successfully saved</translation></message>
    <message><source>DCT_MOT_RESULTS</source><translation>Results</translation></message>
    <message><source>DCT_MOT_RESULTS_NOT_READ_PERCENT1</source><translation>The stored records of these results cannot be read (they are damaged) and are not shown: %1</translation></message>
</context>
<context>
    <name>DisplayInterface</name>
    <message><source>DCT_MOT_PROFILE</source><translation>Profile</translation></message>
    <message><source>DCT_MOT_FILTER</source><translation>Filter</translation></message>
    <message><source>DCT_MOT_DEFAULT</source><translation>Default</translation></message>
    <message><source>DCT_MOT_NO_FILTER</source><translation>No filter</translation></message>
</context>
<context>
    <name>CurveResultPanel</name>
    <message><source>MainWindow</source><translation>Curves</translation></message>
    <message><source>DCT_MOT_CURVE</source><translation>Curve</translation></message>
    <message><source>DCT_MOT_NB_CURVES</source><translation>Number of curves:</translation></message>
    <message><source>DCT_MOT_MULTI_CURVES_SELECTION</source><translation>Curves</translation></message>
    <message><source>DCT_MOT_CURVES_MULTI_SELECTION_WARNING</source><translation>No more than %1 curves can be shown at once.</translation></message>
    <message><source>DCT_MOT_NO_CURVE_ON_PAGE</source><translation>No result on this page has a stored curve: there is no curve to show.</translation></message>
    <message><source>DCT_MOT_DOCK</source><translation>Dock</translation></message>
    <message><source>DCT_MOT_UNDOCK</source><translation>Undock</translation></message>
</context>
<context>
    <name>ResultTableView</name>
    <message><source>DCT_MOT_LOADING</source><translation>Loading...</translation></message>
</context>
<context>
    <name>ResultsPanel</name>
    <message><source>MainWindow</source><translation>MainWindow</translation></message>
    <message><source>DCT_MOT_INFO</source><translation>Information</translation></message>
    <message><source>DCT_MOT_INFORMATION</source><translation>Information</translation></message>
    <message><source>DCT_MOT_PREVIEW</source><translation>Preview</translation></message>
    <message><source>DCT_MOT_CURVE_VALUES_OUT_OF_RANGE</source><translation>Curve values out of range</translation></message>
    <message><source>DCT_MOT_CURVE_NOT_AVAILABLE</source><translation>Curve not available</translation></message>
    <message><source>DCT_MOT_RESULT</source><translation>Result</translation></message>
    <message><source>DCT_MOT_TOOL</source><translation>Tool</translation></message>
    <message><source>DCT_MOT_STEP</source><translation>Step</translation></message>
    <message><source>DCT_MOT_IDENTIFIER</source><translation>Identifier</translation></message>
    <message><source>DCT_MOT_TORQUE_SLASH_ANGLE</source><translation>Torque/Angle</translation></message>
    <message><source>wdgInfoContainer</source><translation>wdgInfoContainer</translation></message>
    <message><source>errorLabel</source><translation>errorLabel</translation></message>
    <message><source>notAvailable</source><translation>notAvailable</translation></message>
</context>
<context>
    <name>ResultTighteningWindow</name>
    <message><source>DCT_MOT_FACTORY</source><translation>Factory</translation></message>
    <message><source>DCT_MOT_PROFILE</source><translation>Profile</translation></message>
    <message><source>DCT_MOT_FILTER</source><translation>Filter</translation></message>
    <message><source>DCT_MOT_RESULTS</source><translation>Results</translation></message>
</context>
<context>
    <name>ResultCurveWindow</name>
    <message><source>DCT_MOT_FACTORY</source><translation>Factory</translation></message>
    <message><source>DCT_MOT_PROFILE</source><translation>Profile</translation></message>
    <message><source>DCT_MOT_FILTER</source><translation>Filter</translation></message>
    <message><source>DCT_MOT_RESULTS</source><translation>Results</translation></message>
</context>
<context>
    <name>ResultReportWindow</name>
    <message><source>DCT_MOT_FACTORY</source><translation>Factory</translation></message>
    <message><source>DCT_MOT_FILTER</source><translation>Filter</translation></message>
    <message><source>DCT_MOT_REPORT</source><translation>Report</translation></message>
    <message><source>DCT_MOT_STATISTICS</source><translation>Statistics</translation></message>
</context>
<context>
    <name>ReportPanel</name>
    <message><source>MainWindow</source><translation>MainWindow</translation></message>
    <message><source>wdgInfoContainer</source><translation>wdgInfoContainer</translation></message>
    <message><source>DCT_MOT_RESULTS</source><translation>Results</translation></message>
    <message><source>DCT_MOT_TIGHTENING_OK</source><translation>Tightening OK</translation></message>
    <message><source>DCT_MOT_TIGHTENING_NOT_OK</source><translation>Tightening not OK</translation></message>
    <message><source>DCT_MOT_MONITORING</source><translation>Monitoring of the not OK tightenings</translation></message>
    <message><source>DCT_MOT_LOAD</source><translation>Loading...</translation></message>
    <message><source>wheelInfo</source><translation>wheelInfo</translation></message>
    <message><source>infoContainer</source><translation>infoContainer</translation></message>
    <message><source>DCT_MOT_STOP_SOURCE</source><translation>Stop sources of the tightenings and loosenings</translation></message>
    <message><source>dialogWidget</source><translation>dialogWidget</translation></message>
    <message><source>DCT_MOT_TORQUE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS</source><translation>Torque (control)</translation></message>
    <message><source>DCT_MOT_ANGLE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS</source><translation>Angle (control)</translation></message>
    <message><source>DCT_MOT_TORQUE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS</source><translation>Torque (monitoring)</translation></message>
    <message><source>DCT_MOT_ANGLE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS</source><translation>Angle (monitoring)</translation></message>
    <message><source>DCT_MOT_CONTROLLING_TRANSDUCER</source><translation>Controlling transducer</translation></message>
    <message><source>DCT_MOT_CURRENT</source><translation>Current</translation></message>
    <message><source>DCT_MOT_ANGLE_2VS1</source><translation>Angle 2 vs 1</translation></message>
    <message><source>DCT_MOT_ANGLE_2PART1</source><translation>Angle 2 part 1</translation></message>
    <message><source>DCT_MOT_ANGLE_2PART2</source><translation>Angle 2 part 2</translation></message>
    <message><source>DCT_MOT_2ND_TORQUE_VS_1ST</source><translation>Torque 2 vs 1</translation></message>
    <message><source>DCT_MOT_TORQUE_MAXWIN1</source><translation>Maximum torque in window 1</translation></message>
    <message><source>DCT_MOT_TORQUE_MAXWIN2</source><translation>Maximum torque in window 2</translation></message>
    <message><source>DCT_MOT_OVERALL_ANGLE</source><translation>Overall angle</translation></message>
    <message><source>DCT_MOT_OVERALL_TIME</source><translation>Overall time</translation></message>
    <message><source>DCT_MOT_RUNDOWN_ANGLE</source><translation>Rundown angle</translation></message>
    <message><source>DCT_MOT_TIME</source><translation>Time</translation></message>
    <message><source>DCT_MOT_TORQUE_RATE</source><translation>Torque rate</translation></message>
    <message><source>DCT_MOT_ZERO_T_ANGLE</source><translation>Zero torque angle</translation></message>
    <message><source>DCT_MOT_A0_TORQUE_RATE</source><translation>A0 torque rate</translation></message>
    <message><source>DCT_MOT_PULSE</source><translation>Pulse</translation></message>
    <message><source>DCT_MOT_ERROR</source><translation>Error</translation></message>
    <message><source>DCT_MOT_UNKNOWN</source><translation>Unknown</translation></message>
    <message><source>DCT_MOT_LOW</source><translation>Low</translation></message>
    <message><source>DCT_MOT_OK</source><translation>OK</translation></message>
    <message><source>DCT_MOT_HIGH</source><translation>High</translation></message>
    <message><source>DCT_MOT_ABORT</source><translation>Abort</translation></message>
</context>
<context>
    <name>ControllersResultsStatsPage</name>
    <message><source>Form</source><translation>Form</translation></message>
    <message><source>dialogWidget</source><translation>dialogWidget</translation></message>
    <message><source>bigTransparentLabel</source><translation>bigTransparentLabel</translation></message>
    <message><source>minitransparentLabel</source><translation>minitransparentLabel</translation></message>
    <message><source>DCT_MOT_RESULTS_STATS</source><translation>Results statistics</translation></message>
    <message><source>DCT_MOT_PSET_RESULTS_STATS</source><translation>PSet statistics</translation></message>
    <message><source>DCT_MOT_GLOBAL_DATA</source><translation>Results by status</translation></message>
    <message><source>DCT_MOT_TIGTENING_STAT</source><translation>OK and NOK tightenings</translation></message>
    <message><source>DCT_MOT_NO_RESULTS</source><translation>No results</translation></message>
    <message><source>DCT_MOT_LOAD</source><translation>Loading...</translation></message>
    <message><source>DCT_MOT_TIGHTENING_UNIT</source><translation>Tightening unit</translation></message>
    <message><source>DCT_MOT_TIGHTENING_OK</source><translation>OK</translation></message>
    <message><source>DCT_MOT_TIGHTENING_NOT_OK</source><translation>Not OK</translation></message>
    <message><source>DCT_MOT_RUN_REVERSE</source><translation>Loosening</translation></message>
    <message><source>DCT_MOT_BATCH_INCREMENT_SZ15</source><translation>Batch increment</translation></message>
    <message><source>DCT_MOT_BATCH_DECREMENT_SZ15</source><translation>Batch decrement</translation></message>
    <message><source>DCT_MOT_DATE</source><translation>Date</translation></message>
    <message><source>DCT_MOT_TIME</source><translation>Time</translation></message>
    <message><source>DCT_MOT_CONFIGURATION</source><translation>Configuration</translation></message>
    <message><source>DCT_MOT_START</source><translation>Start</translation></message>
    <message><source>DCT_MOT_END</source><translation>End</translation></message>
    <message><source>DCT_MOT_APPLY</source><translation>Apply</translation></message>
    <message><source>DCT_MOT_NUMBER_FILTER</source><translation>Number filter</translation></message>
    <message><source>DCT_MOT_PSET</source><translation>PSet</translation></message>
    <message><source>DCT_MOT_CUSTOM</source><translation>Custom</translation></message>
    <message><source>DCT_MOT_TODAY</source><translation>Today</translation></message>
    <message><source>DCT_MOT_YESTERDAY</source><translation>Yesterday</translation></message>
    <message><source>DCT_MOT_THIS_WEEK</source><translation>This week</translation></message>
    <message><source>DCT_MOT_LAST_WEEK</source><translation>Last week</translation></message>
    <message><source>DCT_MOT_THIS_MONTH</source><translation>This month</translation></message>
    <message><source>DCT_MOT_LAST_MONTH</source><translation>Last month</translation></message>
    <message><source>DCT_MOT_THIS_YEAR</source><translation>This year</translation></message>
    <message><source>DCT_MOT_LAST_YEAR</source><translation>Last year</translation></message>
</context>
<context>
    <name>CBerthConnection</name>
    <message><source>DCT_MOT_WARNING</source><translation>Warning</translation></message>
    <message><source>DCT_MOT_NOT_FOUND_EXCLAMATIONMARK</source><translation>not found!</translation></message>
</context>
</TS>
