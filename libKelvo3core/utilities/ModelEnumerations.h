// Small enumerations of the model shared by the value functions, 32-bit. Values without a name are carried
// as numbers. Constants only: thread-safe.
#pragma once

#include <cstdint>

// Wi-Fi regulatory countries, 0 to 33 (see countryCodeToText).
enum COUNTRY_CODE : int32_t { COUNTRY_CODE_US = 0 };

// Error and warning flags of a tool production action report: 0 or one of bits 0 to 17.
enum Enum_ERROR : int32_t {
    Enum_ERROR_NO = 0,
    Enum_ERROR_WARNING_TORQUE = 0x1,
    Enum_ERROR_WARNING_ANGLE = 0x2,
    Enum_ERROR_WARNING_SPEED = 0x4,
    Enum_ERROR_WARNING_TIME = 0x8,
    Enum_ERROR_WARNING_CURRENT = 0x10,
    Enum_ERROR_CRITICAL = 0x20,
    Enum_ERROR_CRITICAL_NO_ACTION = 0x40,
    Enum_ERROR_CRITICAL_MAX_ACTION = 0x80,
    Enum_ERROR_CRITICAL_TORQUE = 0x100,
    Enum_ERROR_CRITICAL_ANGLE = 0x200,
    Enum_ERROR_CRITICAL_CURRENT = 0x400,
    Enum_ERROR_CRITICAL_SPEED = 0x800,
    Enum_ERROR_CRITICAL_TIME = 0x1000,
    Enum_ERROR_CRITICAL_TOOL = 0x2000,
    Enum_ERROR_CRITICAL_PARSING_ERROR = 0x4000,
    Enum_ERROR_CRITICAL_ENDIANNESS = 0x8000,
    Enum_ERROR_CRITICAL_JUMP = 0x10000,
    Enum_ERROR_CRITICAL_ADDITIONAL_SENSOR = 0x20000
};

// Types of tightening unit, 0 to 12 (the unit kind of each: getTUKind).
enum TYPE_TU : int32_t { TYPE_TU_UNDEFINED = 0 };

// The configuration enumerations shared by the unit and tool records. Only the values below have names;
// every other value of a valid range is carried as the number it is. Valid ranges and reading defaults:
// toolconfig/ConfigEnumerationChecks.h.

// Types of tool, 0 to 8; the codes of the tool-kind parts.
enum TYPE_TOOL : int32_t {
    TYPE_TOOL_UNDEFINED = 0,
    TYPE_TOOL_CABLED = 1,
    TYPE_TOOL_BATTERY = 2,
    TYPE_TOOL_KORRIN_WIFI = 4,
    TYPE_TOOL_BRANNIC = 5,
    TYPE_TOOL_VORTEL_MC = 8
};

// A three-state option box, 0 to 2.
enum CHECK_BOX_PARAM : int32_t { CHECK_BOX_DISABLED = 0 };

// Trigger configurations of a tool, 0 to 5.
enum TRIGGER_CONFIG : int32_t { TRIGGER_CONFIG_HANDLE = 1 };

// Geolocation devices of a tool, 0 to 3.
enum GEOLOC_DEVICE_TYPE : int32_t {
    GEOLOC_DEVICE_TYPE_NONE = 0,
    GEOLOC_DEVICE_TYPE_TRACKING = 1,
    GEOLOC_DEVICE_TYPE_POSITIONING_3_SPEAKERS = 2,
    GEOLOC_DEVICE_TYPE_POSITIONING_4_SPEAKERS = 3
};

// Lock-on-reject modes, 0 to 5.
enum LCK_ON_NOK : int32_t { LCK_ON_NOK_DISABLED = 0 };

// Sources of the PSet selection, 0 to 14.
enum SOURCE_AP : int32_t { SOURCE_HMI = 1 };

// Run-reverse modes, 0 to 6.
enum Enum_RUN_REVERS : int32_t { Enum_RUN_REVERS_ALTERNATE = 0 };

// Running modes of a tightening unit, 0 and 1.
enum Enum_TU_RUNNING_MODE : int32_t { Enum_TU_RUNNING_MODE_PSET = 0, Enum_TU_RUNNING_MODE_AP = 1 };

// Languages, 0 to 21.
enum LANG : int32_t { LANG_EN_US = 1 };

// Speed units, 0 and 1.
enum SPEED_UNIT : int32_t { SPEED_UNIT_RPM = 0 };

// Address modes of an IP interface, 0 to 2.
enum IP_ADDRESS_MODE : int32_t { IP_ADDRESS_MODE_STATIC = 1 };

// Rotation directions, -1 to 4.
enum Enum_ROTATION_DIR : int32_t { Enum_ROTATION_DIR_COUNTER_CLOCKWISE = 1 };

// Reindexing directions, 0 and 1.
enum Enum_REINDEXATION_DIR : int32_t { Enum_REINDEXATION_DIR_BWD = 0 };

// Kinds of tightening unit derived from TYPE_TU (getTUKind).
enum TU_KIND : int32_t {
    TU_KIND_NONE = 0,
    TU_KIND_CABLED_TOOL = 1,
    TU_KIND_BATTERY_TOOL = 2,
    TU_KIND_TYPE_3 = 3,
    TU_KIND_OPEN_PROTOCOL = 4
};
