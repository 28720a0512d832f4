// eUnitType and eUnit: the kinds of measured value and the units they are shown in. Torque values are held
// in N.m and converted into the user's torque unit only where they are shown.
// Thread-safe: plain enumerations.
#pragma once

// The kind of a shown value. Types 0 to 11 index the settings' unit tables (UNIT_TYPE_COUNT of them); 12 is
// also the kind of a value without a unit, which is written like a time.
enum eUnitType : int {
    UNIT_TYPE_TIME = 0,
    UNIT_TYPE_ANGLE = 1,
    UNIT_TYPE_TORQUE = 2,
    UNIT_TYPE_CURRENT = 3,
    UNIT_TYPE_SPEED = 4,
    UNIT_TYPE_TORQUE_RATE = 5,
    UNIT_TYPE_FOUR_DECIMALS = 6,
    UNIT_TYPE_PULSE = 7,
    UNIT_TYPE_COUNT = 12,
    UNIT_TYPE_NONE = 12
};

// The unit code the settings hold for a unit type. Codes 0 to 11 have a name in the settings (UNIT_COUNT of
// them); 12, percent of the tool's maximum speed, is the second unit of the speed type.
enum eUnit : int {
    UNIT_SECOND = 0,
    UNIT_DEGREE = 1,
    UNIT_N_M = 2,
    UNIT_KG_M = 3,
    UNIT_KG_CM = 4,
    UNIT_FT_LB = 5,
    UNIT_IN_LB = 6,
    UNIT_OZ_IN = 7,
    UNIT_DN_M = 8,
    UNIT_N_CM = 9,
    UNIT_AMPERE = 10,
    UNIT_RPM = 11,
    UNIT_COUNT = 12,
    UNIT_PERCENT = 12
};
