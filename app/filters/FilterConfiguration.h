// struct_FilterConfiguration: the stored form of one column filter, as the filter menus and the filter
// configuration widgets yield it and the filter profiles store it, with the codes that describe it (result
// column, application, kind of values). Meta type "struct_FilterConfiguration".
// Not thread-safe: a plain value.
#pragma once

#include <QMetaType>
#include <QVariant>

// The result column a filter condition applies to (the codes the settings store).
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
    PROFILE_COL_ANGLE_TREND = 35,
    PROFILE_COL_TORQUE_TREND = 36,
    PROFILE_COL_ADDITIONAL_ANGLE_TREND = 37,
    PROFILE_COL_ADDITIONAL_TORQUE_TREND = 38,
    PROFILE_COL_CONTROLLING_TRANSDUCER = 39,
    PROFILE_COL_CURRENT_TREND = 40,
    // 41 to 46 and 55 to 82: further monitoring values with a trend.
    PROFILE_COL_OVERALL_ANGLE_TREND = 47,
    PROFILE_COL_OVERALL_TIME_TREND = 48,
    PROFILE_COL_RUNDOWN_ANGLE_TREND = 49,
    PROFILE_COL_TIME_TREND = 50,
    PROFILE_COL_TORQUE_RATE_TREND = 51,
    PROFILE_COL_ZERO_T_ANGLE = 52,
    PROFILE_COL_A0_TORQUE_RATE = 53,
    PROFILE_COL_PULSE_TREND = 54,
    PROFILE_COL_LAST_TREND = 82,
    PROFILE_COL_TORQUE_OFFSET = 83,
    PROFILE_COL_IDENTIFIER_1 = 85,
    PROFILE_COL_IDENTIFIER_10 = 94
};

// Where a condition applies: 0 the result row, 1 its steps, 2 its tools (spindles).
enum Enum_FilterApplication : int {
    FILTER_APPLY_RESULT = 0,
    FILTER_APPLY_STEP = 1,
    FILTER_APPLY_TOOL = 2
};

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
