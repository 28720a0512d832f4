// struct_FilterConfiguration: the stored form of one column filter, as the filter menus and the filter
// configuration widgets yield it and the filter profiles store it, with the codes that describe it (result
// column, application, kind of values). Meta type "struct_FilterConfiguration".
// Not thread-safe: a plain value.
#pragma once

#include <QMetaType>
#include <QVariant>

// The columns of a view profile, 0 to 95: the result column a filter condition applies to (the codes the settings
// store) and the column a result view lays out. 10, 12, 17, 19, 20, 26 to 28, 32 to 34 and 84 belong to the row
// data and are never laid out as view columns. The monitoring value columns 35 to 54 follow the profile's
// monitoring flags; 55 to 68 are the lower limits and 69 to 82 the upper limits of fourteen of them.
enum Enum_ProfileColumn : int {
    PROFILE_COL_RESULT_NUMBER = 0,
    PROFILE_COL_RESULT_DATE = 1,
    PROFILE_COL_RESULT_TIME = 2,
    PROFILE_COL_RESULT_DATE_TIME = 3,
    PROFILE_COL_RESULT_TYPE = 4,
    PROFILE_COL_RESULT_STATUS = 5,
    PROFILE_COL_FACTORY = 6,
    PROFILE_COL_ASSEMBLY_LINE = 7,
    PROFILE_COL_STATION = 8,
    PROFILE_COL_CONTROLLER_NAME = 9,
    PROFILE_COL_CONTROLLER_ID = 10,
    PROFILE_COL_CONTROLLER_TYPE = 11,
    PROFILE_COL_SOFT_VERSION = 12,
    PROFILE_COL_CONTROLLER_MAC = 13,
    PROFILE_COL_CONTROLLER_SERIAL = 14,
    PROFILE_COL_CONTROLLER_IP = 15,
    PROFILE_COL_TIGHTENING_UNIT = 16,
    PROFILE_COL_TEXT_17 = 17,
    PROFILE_COL_AP_NUMBER = 18,
    PROFILE_COL_AP_NAME = 19,
    PROFILE_COL_AP_STATUS = 20,
    PROFILE_COL_PSET_NUMBER = 21,
    PROFILE_COL_PSET_NAME = 22,
    PROFILE_COL_STEP = 23,
    PROFILE_COL_SPINDLE = 24,
    PROFILE_COL_TOOL = 25,
    PROFILE_COL_TEXT_26 = 26,
    PROFILE_COL_TEXT_27 = 27,
    PROFILE_COL_TEXT_28 = 28,
    PROFILE_COL_STEP_STATUS = 29,
    PROFILE_COL_TOOL_STATUS = 30,
    PROFILE_COL_INFORMATION = 31,
    PROFILE_COL_STEP_CONTROL = 32,
    PROFILE_COL_STEP_STRATEGY = 33,
    PROFILE_COL_BATCH_COUNT = 34,
    PROFILE_COL_ANGLE_TREND = 35,
    PROFILE_COL_TORQUE_TREND = 36,
    PROFILE_COL_ADDITIONAL_ANGLE_TREND = 37,
    PROFILE_COL_ADDITIONAL_TORQUE_TREND = 38,
    PROFILE_COL_CONTROLLING_TRANSDUCER = 39,
    PROFILE_COL_CURRENT_TREND = 40,
    PROFILE_COL_ANGLE2VS1_TREND = 41,
    PROFILE_COL_ANGLE2PART1_TREND = 42,
    PROFILE_COL_ANGLE2PART2_TREND = 43,
    PROFILE_COL_TORQUE2VS1_TREND = 44,
    PROFILE_COL_MAX_TORQUE_WIN1_TREND = 45,
    PROFILE_COL_MAX_TORQUE_WIN2_TREND = 46,
    PROFILE_COL_OVERALL_ANGLE_TREND = 47,
    PROFILE_COL_OVERALL_TIME_TREND = 48,
    PROFILE_COL_RUNDOWN_ANGLE_TREND = 49,
    PROFILE_COL_TIME_TREND = 50,
    PROFILE_COL_TORQUE_RATE_TREND = 51,
    PROFILE_COL_ZERO_T_ANGLE = 52,
    PROFILE_COL_A0_TORQUE_RATE = 53,
    PROFILE_COL_PULSE_TREND = 54,
    PROFILE_COL_ANGLE_MIN = 55,
    PROFILE_COL_TORQUE_MIN = 56,
    PROFILE_COL_CURRENT_MIN = 57,
    PROFILE_COL_ANGLE2VS1_MIN = 58,
    PROFILE_COL_ANGLE2PART1_MIN = 59,
    PROFILE_COL_ANGLE2PART2_MIN = 60,
    PROFILE_COL_TORQUE2VS1_MIN = 61,
    PROFILE_COL_MAX_TORQUE_WIN1_MIN = 62,
    PROFILE_COL_MAX_TORQUE_WIN2_MIN = 63,
    PROFILE_COL_OVERALL_ANGLE_MIN = 64,
    PROFILE_COL_OVERALL_TIME_MIN = 65,
    PROFILE_COL_RUNDOWN_ANGLE_MIN = 66,
    PROFILE_COL_TIME_MIN = 67,
    PROFILE_COL_TORQUE_RATE_MIN = 68,
    PROFILE_COL_ANGLE_MAX = 69,
    PROFILE_COL_TORQUE_MAX = 70,
    PROFILE_COL_CURRENT_MAX = 71,
    PROFILE_COL_ANGLE2VS1_MAX = 72,
    PROFILE_COL_ANGLE2PART1_MAX = 73,
    PROFILE_COL_ANGLE2PART2_MAX = 74,
    PROFILE_COL_TORQUE2VS1_MAX = 75,
    PROFILE_COL_MAX_TORQUE_WIN1_MAX = 76,
    PROFILE_COL_MAX_TORQUE_WIN2_MAX = 77,
    PROFILE_COL_OVERALL_ANGLE_MAX = 78,
    PROFILE_COL_OVERALL_TIME_MAX = 79,
    PROFILE_COL_RUNDOWN_ANGLE_MAX = 80,
    PROFILE_COL_TIME_MAX = 81,
    PROFILE_COL_TORQUE_RATE_MAX = 82,
    // The last monitoring column (the torque rate's upper limit).
    PROFILE_COL_LAST_TREND = 82,
    PROFILE_COL_TORQUE_OFFSET = 83,
    PROFILE_COL_LAST_STEP = 84,
    PROFILE_COL_IDENTIFIER_1 = 85,
    PROFILE_COL_IDENTIFIER_2 = 86,
    PROFILE_COL_IDENTIFIER_3 = 87,
    PROFILE_COL_IDENTIFIER_4 = 88,
    PROFILE_COL_IDENTIFIER_5 = 89,
    PROFILE_COL_IDENTIFIER_6 = 90,
    PROFILE_COL_IDENTIFIER_7 = 91,
    PROFILE_COL_IDENTIFIER_8 = 92,
    PROFILE_COL_IDENTIFIER_9 = 93,
    PROFILE_COL_IDENTIFIER_10 = 94,
    PROFILE_COL_CURVES_SELECTION = 95
};

// Where a condition applies: 0 the result row, 1 its steps, 2 its tools (spindles).
enum Enum_FilterApplication : int { FILTER_APPLY_RESULT = 0, FILTER_APPLY_STEP = 1, FILTER_APPLY_TOOL = 2 };

// The kind of a condition's values.
enum Enum_ARG_Types : int {
    ARG_INTEGER_CODE = 0,
    ARG_FLAG_MASK = 1,
    ARG_NUMBER_INTERVAL = 2,
    ARG_TEXT = 3,
    ARG_DATE_INTERVAL = 4,
    ARG_TIME_INTERVAL = 5,
    ARG_DATE_TIME_INTERVAL = 6
};

struct struct_FilterConfiguration {
    // One value (a code, a bit mask, a text), or a list of two (begin and end, minimum and maximum) for the
    // date, time and number intervals.
    QVariant value;
    Enum_FilterApplication applyType = FILTER_APPLY_RESULT;
    Enum_ARG_Types valuesType = ARG_INTEGER_CODE;
};

Q_DECLARE_METATYPE(struct_FilterConfiguration)
