/*
 * Turns I/O and fieldbus numbers into padded display texts and sorts I/O inputs into classes.
 * Three enumerations have a label table, which maps ranges of values to texts, and a layout table,
 * which lists the values whose padding or tail departs from the default. labelText joins the two;
 * the public text functions choose the tables and the default width. The trigger and selection
 * tests use number ranges of their own and never consult the label tables, so a renumbered input
 * has to be changed in its label, its layout and these tests alike.
 */
#include "utilities/IOEnumerationTexts.h"

#include <cstddef>

namespace {

// Values first..last: the label itself (firstNumber -1), or the label followed by a number counting up
// from firstNumber.
struct Label {
    // Both bounds are inclusive; an entry for a single value has first equal to last.
    int32_t first;
    int32_t last;
    // The number is attached directly, so a separating underscore has to be part of the text.
    const char* text;
    // This is the number shown for the value first: {71, 79, ..., 1} makes 71 end in BIT1 and 79
    // in BIT9. Zero is a real starting number, which is why -1 stands for no number.
    int32_t firstNumber;
};

// Values first..last are padded to width (0: not padded) and followed by tail.
struct Layout {
    // A layout range need not match a label range: {286, 388} in the output layouts spans four
    // label entries.
    int32_t first;
    int32_t last;
    // Replaces the default width instead of adding to it, and counts the label with its number but
    // not the tail.
    uint32_t width;
    // Must not be null, since labelText appends it without a test; an empty literal means no tail.
    const char* tail;
};

// The ranges cover 0 to 271 without gaps or overlaps, so the order of the entries does not affect
// the result. One numbered family can be spread over several entries that continue each other's
// count: the plexrule bits are 30 (BIT0), 71 to 79 (BIT1 to BIT9) and 124 to 213 (BIT10 to BIT99).
const Label kIoInLabels[] = {
    {0, 0, "I_UNDEFINED", -1},
    {1, 1, "I_START_STOP_TIGHT_ON_STATE", -1},
    {2, 2, "I_START_STOP_TIGHT_ON_EDGE", -1},
    {3, 3, "I_REVERSE_DIRECTION", -1},
    {4, 11, "I_PSET_SELECTION_BIT_", 0},
    {12, 12, "I_SPINDLE_VALIDATION_FORWARD", -1},
    {13, 13, "I_SPINDLE_VALIDATION_REVERSE", -1},
    {14, 14, "I_ERROR_ACKNOWLEDGE", -1},
    {15, 15, "I_RESET", -1},
    {16, 16, "I_RESET_ONLY_STATUS", -1},
    {17, 17, "I_EXTERNAL_STOP_TO_NEXT_PSET", -1},
    {18, 18, "I_EXTERNAL_STOP_TO_NEXT_PHASE", -1},
    {19, 19, "I_RESTART_CONTROLLER", -1},
    {20, 29, "I_EXTERNAL_PLC_BIT_", 0},
    {30, 30, "I_EXTERNAL_PLEXRULE_BIT0", -1},
    {31, 31, "I_START_STOP_PREVAILING", -1},
    {32, 32, "I_SELECT_NEXT_PSET", -1},
    {33, 33, "I_SELECT_PREVIOUS_PSET", -1},
    {34, 34, "I_SECUNDARY_MODE", -1},
    {35, 42, "I_AP_SELECTION_BIT_", 0},
    {43, 50, "I_AP_WORKGRP_SELECTION_BIT_", 0},
    {51, 51, "I_AP_ABORT", -1},
    {52, 52, "I_AP_WORKGRP_ABORT", -1},
    {53, 53, "I_AP_RESTART", -1},
    {54, 54, "I_AP_WORKGRP_RESTART", -1},
    {55, 55, "I_STEP_ON", -1},
    {56, 56, "I_STEP_BACK", -1},
    {57, 57, "I_BATCH_PLUS_ONE", -1},
    {58, 58, "I_BATCH_MINUS_ONE", -1},
    {59, 59, "I_RESTART_BATCH", -1},
    {60, 60, "I_EXTERNAL_READY_TO_WORK", -1},
    {61, 61, "I_TOOL_BLUE_LIGHT_CTRL_BY_IO", -1},
    {62, 62, "I_TOOL_BLUE_LIGHT", -1},
    {63, 63, "I_TOOL_GREEN_LIGHT_CTRL_BY_IO", -1},
    {64, 64, "I_TOOL_GREEN_LIGHT", -1},
    {65, 65, "I_TOOL_RED_LIGHT_CTRL_BY_IO", -1},
    {66, 66, "I_TOOL_RED_LIGHT", -1},
    {67, 67, "I_TOOL_YELLOW_LIGHT_CTRL_BY_IO", -1},
    {68, 68, "I_TOOL_YELLOW_LIGHT", -1},
    {69, 69, "I_TOOL_WHITE_LIGHT_CTRL_BY_IO", -1},
    {70, 70, "I_TOOL_WHITE_LIGHT", -1},
    {71, 79, "I_EXTERNAL_PLEXRULE_BIT", 1},
    {80, 84, "I_SOCKET_LIFTED_BIT_", 0},
    {85, 94, "I_EXTERNAL_AP_BIT_", 0},
    {95, 95, "I_ACK_ERROR_MESSAGE", -1},
    {96, 96, "I_KEEP_ALIVE", -1},
    {97, 104, "I_EXTERNAL_OP_BIT_", 0},
    {105, 105, "I_RESET_OF_REDUNDANCY_ERROR", -1},
    {106, 106, "AVAILABLE_I_EXTERNAL_OP_BIT_9", -1},
    {107, 107, "I_RESET_TOOL_LOCKS", -1},
    {108, 108, "I_TOOL_STOP", -1},
    {109, 109, "I_PFCS_END_OF_CYCLE", -1},
    {110, 110, "I_SYNCHRO_IN", -1},
    {111, 111, "I_WXML_SAS", -1},
    {112, 112, "I_VWXML_RST", -1},
    {113, 113, "I_VWXML_LSN", -1},
    {114, 114, "I_VWXML_TOL", -1},
    {115, 115, "I_VWXML_STR", -1},
    {116, 116, "I_VWXML_EDZ", -1},
    {117, 117, "I_VWXML_XMS", -1},
    {118, 118, "I_VWXML_XMA", -1},
    {119, 119, "I_TIME_SYNCHRO_TRIGGER", -1},
    {120, 120, "I_ACK_RESULT", -1},
    {121, 121, "I_ENABLE_ACCESSMANAGER", -1},
    {122, 122, "I_LOCK_DISPLAY", -1},
    {123, 123, "I_AP_FORCE_PSET_MODE", -1},
    {124, 213, "I_EXTERNAL_PLEXRULE_BIT", 10},
    {214, 214, "I_RESET_NBR_OF_RETRIES", -1},
    {215, 224, "I_IN_EXTERNAL_TOOL_BIT_", 0},
    {225, 225, "I_IN_RESET_IDENTIFIERS", -1},
    {226, 265, "I_EXTERNAL_AP_BIT_", 10},
    {266, 266, "I_PLEXRULE_VALIDATION", -1},
    {267, 267, "I_ENABLE_TRACKING_SYSTEM_ON_TU", -1},
    {268, 268, "I_ENABLE_TRACKING_SYSTEM_ON_CONTROLLER", -1},
    {269, 269, "I_DISABLE_POSITIONING_SYSTEM_ON_TU", -1},
    {270, 270, "I_DISABLE_POSITIONING_SYSTEM_ON_CONTROLLER", -1},
    {271, 271, "I_RECORD_LEARNING_POSITION", -1},
};

// Inputs not listed here use the default width that ioInToText passes. The 42 for 268 to 271 is
// the length of the longest of their labels, that of 270, which therefore gets no trailing space
// while the other three are filled up to it.
const Layout kIoInLayouts[] = {
    {124, 213, 31, ""}, {268, 271, 42, ""}, {109, 110, 24, "\t  "}, {120, 120, 21, "\t\t  "}, {225, 225, 0, "\t\t  "},
};

// Covers 0 to 388 without gaps or overlaps. The starting numbers differ between families: 20 to 27
// count from 0 to 7, 175 to 264 from 10 to 99, and 288 to 387 from 1 to 100.
const Label kIoOutLabels[] = {
    {0, 0, "O_UNDEFINED", -1},
    {1, 1, "O_NOT_READY", -1},
    {2, 2, "O_SYSTEM_FAULT", -1},
    {3, 3, "O_SPAN_FAILURE", -1},
    {4, 4, "O_OFFSET_FAILURE", -1},
    {5, 5, "O_TOOL_MAINTENANCE_ALARM", -1},
    {6, 6, "O_INVALID_CABLE_ID", -1},
    {7, 7, "O_NO_TOOL_CONNECTED", -1},
    {8, 8, "O_SYNCHRO_OUT", -1},
    {9, 9, "O_MOTOR_OVER_TEMPERATURE", -1},
    {10, 10, "O_ANGLE_MEASUREMENT_FAULT", -1},
    {11, 11, "O_INVALID_SPINDLE_SETTINGS", -1},
    {12, 12, "O_INVALID_PSET_SELECTED", -1},
    {13, 13, "O_TIME_SYNCHRO_DONE", -1},
    {14, 14, "O_VWXML_Q_SAS", -1},
    {15, 15, "O_LOCK_AT_BATCH_DONE_OBSOLET", -1},
    {16, 16, "O_LOCK_ON_REJECT", -1},
    {17, 17, "O_TIGHTENING_RUNNING", -1},
    {18, 18, "O_TIGHTENING_FINISHED", -1},
    {19, 19, "O_TOOL_RUNNING", -1},
    {20, 27, "O_PSET_SELECTED_BIT_", 0},
    {28, 28, "O_TIGHTENING_OK", -1},
    {29, 29, "O_TIGHTENING_NOK", -1},
    {30, 30, "O_SPINDLE_OK", -1},
    {31, 31, "O_SPINDLE_NOK", -1},
    {32, 32, "O_ANGLE_LOW", -1},
    {33, 33, "O_ANGLE_HIGH", -1},
    {34, 34, "O_TORQUE_LOW", -1},
    {35, 35, "O_TORQUE_HIGH", -1},
    {36, 36, "O_TUBE_NUT_OPEN", -1},
    {37, 37, "O_REDUNDANCY_MONITORING_NOK", -1},
    {38, 38, "O_REDUNDANCY_ALARM", -1},
    {39, 39, "O_REMOVE_FASTENER", -1},
    {40, 40, "O_STAT_ALARM", -1},
    {41, 41, "O_BATCH_FINISHED", -1},
    {42, 42, "O_BATCH_OK", -1},
    {43, 43, "O_BATCH_NOK", -1},
    {44, 44, "O_BATCH_RUNNING", -1},
    {45, 51, "O_CURRENT_BATCH_COUNT_BIT_", 0},
    {52, 59, "O_AP_SELECTED_BIT_", 0},
    {60, 67, "O_AP_WORKGRP_SELECTED_BIT_", 0},
    {68, 68, "O_AP_FINISHED", -1},
    {69, 69, "O_AP_WORKGRP_FINISHED", -1},
    {70, 70, "O_AP_OK", -1},
    {71, 71, "O_AP_WORKGRP_OK", -1},
    {72, 72, "O_AP_NOK", -1},
    {73, 73, "O_AP_WORKGRP_NOK", -1},
    {74, 74, "O_AP_RUNNING", -1},
    {75, 75, "O_AP_WORKGRP_RUNNING", -1},
    {76, 76, "O_AP_ABORTED", -1},
    {77, 77, "O_AP_WORKGRP_ABORTED", -1},
    {78, 78, "O_RESTART_BATCH_EVENT", -1},
    {79, 79, "O_EXTERNAL_READY_TO_WORK", -1},
    {80, 80, "O_AP_RESTARTED", -1},
    {81, 81, "O_READY", -1},
    {82, 82, "O_TOOL_DIRECTION", -1},
    {83, 83, "O_YELLOW_REPORT", -1},
    {84, 84, "O_GREEN_REPORT", -1},
    {85, 85, "O_RED_REPORT", -1},
    {86, 86, "O_MANUAL_REVERSE_IN_PROGRESS", -1},
    {87, 87, "O_FASTENER_LOOSENED", -1},
    {88, 88, "O_MAINTENANCE_REQUIRED", -1},
    {89, 89, "O_FIELDBUS_FAULT", -1},
    {90, 90, "O_REPORTING_ALARM", -1},
    {91, 91, "O_IDENTIFIER_OK", -1},
    {92, 92, "O_IDENTIFIER_NOK", -1},
    {93, 102, "O_EXTERNAL_OUT_PLC_BIT_", 0},
    {103, 103, "O_EXTERNAL_PLEXRULE_BIT0", -1},
    {104, 113, "O_EXTERNAL_OP_BIT_", 0},
    {114, 114, "O_TOOL_MIDDLE_COURSE_TRIGGER", -1},
    {115, 115, "O_TOOL_MAIN_TRIGGER", -1},
    {116, 116, "O_TOOL_REVERSE_TRIGGER", -1},
    {117, 117, "O_TOOL_PUSH_OR_FRONT_TRIGGER", -1},
    {118, 126, "O_EXTERNAL_PLEXRULE_BIT", 1},
    {127, 131, "O_SOCKET_SELECTABLE_BIT_", 0},
    {132, 132, "O_ON", -1},
    {133, 133, "O_OFF", -1},
    {134, 143, "O_EXTERNAL_AP_BIT_", 0},
    {144, 144, "O_KEEP_ALIVE_ACK", -1},
    {145, 151, "O_REMAIN_BATCH_COUNT_BIT_", 0},
    {152, 152, "O_TOOL_TIGHTENING", -1},
    {153, 153, "O_TOOL_NOT_LOCKED_FORWARD", -1},
    {154, 154, "O_TOOL_NOT_LOCKED_REVERSE", -1},
    {155, 155, "O_TOOL_READY", -1},
    {156, 156, "O_ANGLE_OK", -1},
    {157, 157, "O_TORQUE_OK", -1},
    {158, 158, "O_OVERALL_TIME_REACHED", -1},
    {159, 159, "O_USR_INFO_PRESENT", -1},
    {160, 160, "O_TIGHT_FINISHED_NO_OVERALL", -1},
    {161, 161, "O_VWXML_RDY", -1},
    {162, 162, "O_VWXML_Q_LSN", -1},
    {163, 163, "O_VWXML_WGZ", -1},
    {164, 164, "O_VWXML_Q_EDZ", -1},
    {165, 165, "O_VWXML_Q_XMS", -1},
    {166, 166, "O_VWXML_EIO", -1},
    {167, 167, "O_VWXML_ENO", -1},
    {168, 168, "O_VWXML_FSCIO", -1},
    {169, 169, "O_VWXML_FSCNIO", -1},
    {170, 170, "O_CUSTOM_PROTOCOL_ACTIVATED", -1},
    {171, 171, "O_CUSTOM_PROTOCOL_CONNECTED", -1},
    {172, 172, "O_CUSTOM_PROTOCOL_REPORTALAR", -1},
    {173, 173, "O_OPEN_PROTOCOL_ACTIVATED", -1},
    {174, 174, "O_OPEN_PROTOCOL_CONNECTED", -1},
    {175, 264, "O_EXTERNAL_PLEXRULE_BIT", 10},
    {265, 265, "O_EMERGENCY_STOP", -1},
    {266, 266, "O_REDUNDANCY_ERROR", -1},
    {267, 267, "O_TU_RUNNING", -1},
    {268, 268, "O_MAX_RETRIES_REACHED", -1},
    {269, 274, "O_CURRENT_STEP_NB_DONE_BIT_", 0},
    {275, 275, "O_IO_OUT_SLIP_OFF_DETECTED", -1},
    {276, 276, "O_USR_INFO_PRESENT_TU", -1},
    {277, 277, "O_PULSE_LOW", -1},
    {278, 278, "O_PULSE_OK", -1},
    {279, 279, "O_PULSE_HIGH", -1},
    {280, 280, "O_OVERALL_ANGLE_LOW", -1},
    {281, 281, "O_OVERALL_ANGLE_OK", -1},
    {282, 282, "O_OVERALL_ANGLE_HIGH", -1},
    {283, 283, "O_OVERALL_REHIT_DETECTED", -1},
    {284, 284, "O_TOOL_INSIDE_TRACKING_WORKSPACE", -1},
    {285, 285, "O_TOOL_TRACKING_SYSTEM_STATUS", -1},
    {286, 286, "O_VWXMLGROUP_OK", -1},
    {287, 287, "O_VWXMLGROUP_NOK", -1},
    {288, 387, "O_TOOL_IN_POSITION_", 1},
    {388, 388, "O_OPERATION_NOT_ALLOWED", -1},
};

// The entries are not sorted, which is harmless to the lookup because their ranges do not overlap.
// 277 to 279 are not listed and keep the default width, although their neighbours on both sides
// have a layout.
const Layout kIoOutLayouts[] = {
    {269, 274, 35, ""},    {275, 275, 33, ""},         {280, 282, 36, ""}, {283, 284, 40, ""},
    {276, 276, 0, "\t\t"}, {285, 285, 0, "\t       "}, {286, 388, 0, ""},
};

// Two separate blocks, 0 to 196 and 10000 to 10122; a value in the gap between them finds no label
// and reads as unknown. Both plexrule families count from 1 to 100: 60 and 10022 end in _1, 159
// and 10121 in _100.
const Label kFieldbusItemLabels[] = {
    {0, 0, "IN_UNAFFECTED", -1},
    {1, 1, "IN_BOOL_ZONE", -1},
    {2, 2, "IN_CONSTANT", -1},
    {3, 3, "IN_KELVO3_OUTPUTS", -1},
    {4, 4, "IN_PSET_SELECTED", -1},
    {5, 5, "IN_AP_SELECTED", -1},
    {6, 6, "IN_FINAL_TORQUE", -1},
    {7, 7, "IN_TARGET_TORQUE", -1},
    {8, 8, "IN_MIN_TORQUE", -1},
    {9, 9, "IN_MAX_TORQUE", -1},
    {10, 10, "IN_TORQUE_TREND", -1},
    {11, 11, "IN_FINAL_ANGLE", -1},
    {12, 12, "IN_TARGET_ANGLE", -1},
    {13, 13, "IN_MIN_ANGLE", -1},
    {14, 14, "IN_MAX_ANGLE", -1},
    {15, 15, "IN_ANGLE_TREND", -1},
    {16, 16, "IN_FINAL_CURRENT", -1},
    {17, 17, "IN_MIN_CURRENT", -1},
    {18, 18, "IN_MAX_CURRENT", -1},
    {19, 19, "IN_CURRENT_TREND", -1},
    {20, 20, "IN_TIGHTENING_RESULT", -1},
    {21, 21, "IN_FINAL_CURRENT_100", -1},
    {22, 22, "IN_MIN_CURRENT_100", -1},
    {23, 23, "IN_MAX_CURRENT_100", -1},
    {24, 24, "IN_TOOL_SN", -1},
    {25, 25, "IN_RUNDOWN_SPEED", -1},
    {26, 26, "IN_DOWNSHIFT_SPEED", -1},
    {27, 27, "IN_DOWNSHIFT_TORQUE", -1},
    {28, 28, "IN_ANGLE_THRESHOLD", -1},
    {29, 29, "IN_SPINDLE_COMMENT", -1},
    {30, 30, "IN_TOOL_MODEL", -1},
    {31, 31, "IN_TOOL_MAX_TORQUE", -1},
    {32, 32, "IN_TOOL_CALIB_VALUE_1", -1},
    {33, 33, "IN_TOOL_CALIB_VALUE_2", -1},
    {34, 34, "IN_TOOL_MAX_SPEED", -1},
    {35, 35, "IN_RESULT_TYPE", -1},
    {36, 36, "IN_USER_INFO_CODE", -1},
    {37, 37, "IN_KEEP_ALIVE_VALUE_ACK", -1},
    {38, 38, "IN_USER_VARIABLE_1_ACK", -1},
    {39, 39, "IN_CONTROLLER_NAME", -1},
    {40, 40, "IN_TU_NAME", -1},
    {41, 41, "IN_SOCKET_LIFTED", -1},
    {42, 45, "IN_IDENTIFIER_", 1},
    {46, 46, "IN_SOCKET_LIFTED+ADDRESS", -1},
    {47, 47, "IN_SOCKET_LIFTED_AS_BIT", -1},
    {48, 48, "IN_VWXML_Q_PRG", -1},
    {49, 49, "IN_VWXML_IIO_INO", -1},
    {50, 50, "IN_VWXML_TSC", -1},
    {51, 51, "IN_VWXML_Q_PI1", -1},
    {52, 52, "IN_VWXML_Q_FNR", -1},
    {53, 53, "IN_VWXML_Q_TNR", -1},
    {54, 54, "IN_VWXML_ECL", -1},
    {55, 55, "IN_VWXML_ERC", -1},
    {56, 56, "IN_VWXML_VEN", -1},
    {57, 57, "IN_VWXML_TYP", -1},
    {58, 58, "IN_TORQUE_OFFSET", -1},
    {59, 59, "IN_FINAL_TORK_WITHOUT_OF", -1},
    {60, 159, "PLC_IN_PLEXRULE_", 1},
    {160, 160, "PLC_IN_MIN_TORQUERATE", -1},
    {161, 161, "PLC_IN_TARGET_TORQUERATE", -1},
    {162, 162, "PLC_IN_MAX_TORQUERATE", -1},
    {163, 163, "PLC_IN_FINAL_TORQUERATE", -1},
    {164, 164, "PLC_IN_TORQUERATE_TREND", -1},
    {165, 165, "PLC_IN_YIELDRATIO", -1},
    {166, 166, "PLC_IN_MIN_PREVAILING_SETTING", -1},
    {167, 167, "PLC_IN_MAX_PREVAILING_SETTING", -1},
    {168, 168, "PLC_IN_FINAL_PREVAILING", -1},
    {169, 169, "PLC_IN_PREVAILING_TREND", -1},
    {170, 170, "PLC_IN_BATCH_SIZE", -1},
    {171, 171, "PLC_IN_BATCH_COUNT", -1},
    {172, 172, "PLC_IN_BATCH_REMAINING", -1},
    {173, 173, "PLC_IN_USER_VARIABLE_2_ACK", -1},
    {174, 174, "PLC_IN_IDENTIFIER_ECHO", -1},
    {175, 175, "PLC_IN_FINAL_TORQUE_MONITORING_SENSOR", -1},
    {176, 176, "PLC_IN_TORQUE_TREND_MONITORING_SENSOR", -1},
    {177, 177, "PLC_IN_FINAL_ANGLE_MONITORING_SENSOR", -1},
    {178, 178, "PLC_IN_ANGLE_TREND_MONITORING_SENSOR", -1},
    {179, 179, "PLC_IN_RESULT_ID", -1},
    {180, 180, "PLC_IN_MIN_PREVAILING", -1},
    {181, 181, "PLC_IN_MAX_PREVAILING", -1},
    {182, 182, "PLC_IN_STEP_NUMBER", -1},
    {183, 183, "PLC_IN_NB_PULSES", -1},
    {184, 184, "PLC_IN_2ND_PART_ANGLE_1", -1},
    {185, 185, "PLC_IN_2ND_PART_ANGLE_2", -1},
    {186, 186, "PLC_IN_CURRENT_STEP_NUMBER_DONE", -1},
    {187, 187, "PLC_IN_PULSES_TREND", -1},
    {188, 188, "PLC_IN_NB_PULSES_MIN", -1},
    {189, 189, "PLC_IN_NB_PULSES_MAX", -1},
    {190, 190, "PLC_IN_FINAL_OVERALL_ANGLE", -1},
    {191, 191, "PLC_IN_USER_INFO_CODE_ON_TU", -1},
    {192, 192, "PLC_IN_STEP_TYPE", -1},
    {193, 193, "PLC_IN_PSET_DESCRIPTION", -1},
    {194, 194, "PLC_IN_AP_DESCRIPTION", -1},
    {195, 195, "PLC_IN_DETECTED_YIELDRATIO", -1},
    {196, 196, "PLC_IN_REF_TORQUERATE", -1},
    {10000, 10000, "OUT_UNAFFECTED", -1},
    {10001, 10001, "OUT_BOOL_ZONE", -1},
    {10002, 10002, "OUT_KELVO3_INPUTS", -1},
    {10003, 10003, "OUT_PSET_SELECTION", -1},
    {10004, 10004, "OUT_AP_SELECTION", -1},
    {10005, 10005, "OUT_IDENTIFIER", -1},
    {10006, 10006, "OUT_KEEP_ALIVE_VALUE", -1},
    {10007, 10007, "OUT_USER_VARIABLE_1", -1},
    {10008, 10008, "OUT_SOCKET_GREEN_LED_AS_BIT", -1},
    {10009, 10009, "OUT_SOCKET_RED_LED_AS_BIT", -1},
    {10010, 10010, "OUT_VWXML_PRG", -1},
    {10011, 10011, "OUT_VWXML_SIO_MNO", -1},
    {10012, 10012, "OUT_VWXML_CIO_CNO", -1},
    {10013, 10013, "OUT_VWXML_PRT", -1},
    {10014, 10014, "OUT_VWXML_PI1", -1},
    {10015, 10015, "OUT_VWXML_STC_VAR", -1},
    {10016, 10016, "OUT__VWXML_FNR", -1},
    {10017, 10017, "OUT_VWXML_TNR", -1},
    {10018, 10018, "OUT_VWXML_WID", -1},
    {10019, 10019, "OUT_VWXML_PNR", -1},
    {10020, 10020, "OUT_DATE_SYNCHRO_DATA", -1},
    {10021, 10021, "OUT_TIME_SYNCHRO_DATA", -1},
    {10022, 10121, "PLC_OUT_PLEXRULE_", 1},
    {10122, 10122, "PLC_OUT_USER_VARIABLE_2", -1},
};

// 180 and 181 are left out and keep the default width of 24, as do 10000 to 10007. Width 0 with an
// empty tail, as for 186 to 196, gives the bare label.
const Layout kFieldbusItemLayouts[] = {
    {179, 179, 27, ""},     {182, 183, 27, ""}, {10008, 10121, 27, ""},
    {184, 185, 0, "\t   "}, {186, 196, 0, ""},  {10122, 10122, 0, ""},
};

// The position in the array is the value, 0 to 12, so a label inserted in the middle would shift
// the text of each later kind. One added at the end is picked up by itself, because
// fieldbusKindToText takes the limit from the array size.
const char* const kFieldbusKindLabels[] = {
    "No fieldbus",
    "Internal EthernetIP",
    "Internal ModbusTCP",
    "Internal ProfinetIO",
    "Module CCLink",
    "Module DeviceNet",
    "Module EthernetIP",
    "Module ModbusTCP",
    "Module Profibus",
    "Module ProfinetIO",
    "Module ProfinetIO Extended",
    "Module EthernetIP Extended",
    "Module CCLink IE Field",
};

// An inclusive range of inputs. The field names must match those of Label and Layout, because
// findRange reads first and last from whichever entry type it is given.
struct InputRange {
    int32_t first;
    int32_t last;
};

// Edge-triggered inputs; 0 and 106 trigger nothing; every other input from 1 to 271 is state-triggered.
const InputRange kEdgeTriggeredInputs[] = {
    {2, 2}, {14, 14}, {17, 19}, {32, 33}, {51, 59}, {85, 95}, {107, 109}, {111, 120}, {214, 265},
};

// The shared text for values without a label; labelText returns it unpadded, while
// fieldbusKindToText pads it like any other text.
const char kUnknown[] = "UNKNOWN !";

void padTo(OMString& text, uint32_t width)
{
    // Only ever lengthens: "I_RESET" with width 30 gets 23 spaces, while a text that already
    // reaches the width stays whole. Width 0 therefore means no padding.
    if (text.length() < width)
        text += OMString(width - text.length(), ' ');
}

template <typename Entry, std::size_t N>
const Entry* findRange(const Entry (&table)[N], int32_t value)
{
    // A linear search in which the first matching range wins, so overlapping ranges would make the
    // order of the entries matter.
    for (const Entry& entry : table)
        if (entry.first <= value && value <= entry.last)
            return &entry;
    // Null is an ordinary answer here: labelText takes it as the default layout,
    // getIoInTriggerKind as state-triggered.
    return nullptr;
}

// Builds a text in a fixed order: label, number, padding, tail. Input 109 finds
// "I_PFCS_END_OF_CYCLE" with 19 characters, takes five spaces to reach its layout width of 24 and
// then its tail. Input 72 becomes "I_EXTERNAL_PLEXRULE_BIT2", from 1 + (72 - 71), and is padded to
// the default 30. The array sizes are deduced, so tables can grow without a change here.
template <std::size_t NL, std::size_t NF>
OMString labelText(const Label (&labels)[NL], const Layout (&layouts)[NF], uint32_t defaultWidth, int32_t value)
{
    for (const Label& label : labels) {
        if (value < label.first || value > label.last)
            continue;
        OMString text(label.text);
        // The test includes 0, as many families start their count there.
        if (label.firstNumber >= 0)
            text += OMString::format("%d", label.firstNumber + (value - label.first));
        // The layout is looked up by value and not by label, so values that share a label entry
        // may still be laid out differently.
        const Layout* layout = findRange(layouts, value);
        // This has to come after the number, whose digits count towards the width. A layout of
        // width 0 switches the padding off and does not fall back to the default.
        padTo(text, layout != nullptr ? layout->width : defaultWidth);
        // The tail follows the padding; added earlier, its tabs and spaces would be counted as
        // part of the width.
        if (layout != nullptr)
            text += layout->tail;
        return text;
    }
    return OMString(kUnknown);
}

// Both ends belong to the range; the tests below rely on this when they give the last valid value.
bool inRange(int32_t value, int32_t first, int32_t last)
{
    return first <= value && value <= last;
}

} // namespace

OMString ioInToText(const IO_IN& value)
{
    // The width of 30 is a minimum: input 267 has a label of exactly 30 characters and comes out
    // without a trailing space. Negative values and values above 271 give the unknown text.
    return labelText(kIoInLabels, kIoInLayouts, 30, value);
}

OMString ioOutToText(const IO_OUT& value)
{
    // Output 175, for example, becomes "O_EXTERNAL_PLEXRULE_BIT10", 25 characters long, and gets
    // three spaces to reach 28.
    return labelText(kIoOutLabels, kIoOutLayouts, 28, value);
}

OMString fieldbusItemToText(const FIELDBUS_ITEM& value)
{
    // Labels longer than 24 characters without a layout, such as those of 175 to 178, are returned
    // at full length and so break the column.
    return labelText(kFieldbusItemLabels, kFieldbusItemLayouts, 24, value);
}

OMString fieldbusKindToText(const FIELDBUS_KIND& value)
{
    constexpr std::size_t kKinds = sizeof kFieldbusKindLabels / sizeof kFieldbusKindLabels[0];
    // The sign is tested before the cast, and the array below is indexed only when both tests
    // hold.
    const bool known = value >= 0 && static_cast<std::size_t>(value) < kKinds;
    OMString text(known ? kFieldbusKindLabels[value] : kUnknown);
    // 26 is the length of the longest labels, "Module ProfinetIO Extended" and "Module EthernetIP
    // Extended".
    padTo(text, 26);
    return text;
}

// Gives 0 for no trigger, 1 for edge-triggered and 2 for state-triggered: 2 gives 1, 3 gives 2 and
// 106 gives 0.
int32_t getIoInTriggerKind(const IO_IN& value)
{
    // Has to precede the lookup, because a value missing from the edge table counts as
    // state-triggered; 106 lies between two edge ranges and would otherwise give 2. The limit of
    // 271 is the last input in the label table and must grow with it.
    if (value <= 0 || value > 271 || value == 106)
        return 0;
    return findRange(kEdgeTriggeredInputs, value) != nullptr ? 1 : 2;
}

bool isPsetSelectionInput(const IO_IN& value)
{
    // The range of the labels I_PSET_SELECTION_BIT_0 to _7.
    return inRange(value, 4, 11);
}

bool isApSelectionInput(const IO_IN& value)
{
    // The range of I_AP_SELECTION_BIT_0 to _7; the work group bits follow directly at 43, so
    // neither range can grow without renumbering.
    return inRange(value, 35, 42);
}

bool isApWorkGroupSelectionInput(const IO_IN& value)
{
    return inRange(value, 43, 50);
}

bool isExternalOpInput(const IO_IN& value)
{
    // Holds bits 0 to 7 only; 106 is outside, although its label ends in OP_BIT_9.
    return inRange(value, 97, 104);
}

bool isSocketLiftedInput(const IO_IN& value)
{
    // Five inputs, bits 0 to 4; the external AP bits start right after them at 85.
    return inRange(value, 80, 84);
}

// Combines four of the range tests, so a change to one of them carries over to this result.
// External OP inputs are not part of it: 97 gives false.
bool isSelectionInput(const IO_IN& value)
{
    return isPsetSelectionInput(value) || isApSelectionInput(value) || isApWorkGroupSelectionInput(value)
           || isSocketLiftedInput(value);
}

bool isValidIoDevice(const IO_DEVICE& value)
{
    // The accepted numbers have gaps: 129 and 132 pass, while 130, 131 and 140 do not.
    return inRange(value, 0, 4) || value == 129 || inRange(value, 132, 134) || value == 138 || value == 139
           || inRange(value, 141, 143);
}

bool isValidIoNetworkType(const IO_NETWORK_TYPE& value)
{
    // The cast turns a negative value into a large one (-1 becomes 4294967295), so a single
    // comparison rejects both ends and leaves 0 to 3.
    return static_cast<uint32_t>(value) <= 3u;
}

bool isValidConfigurableIoIndex(uint32_t index)
{
    // Index 0 counts as valid, which makes four indices, 0 to 3; being unsigned, the index needs
    // no lower bound.
    return index <= 3u;
}

bool isAnyIoValue(const int32_t& /*value*/)
{
    // The answer does not depend on the value, negative numbers included, which is why the
    // parameter has no name.
    return true;
}
