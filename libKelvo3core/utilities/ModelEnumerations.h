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

// Types of tightening unit, 0 to 12.
enum TYPE_TU : int32_t { TYPE_TU_UNDEFINED = 0 };

// Kinds of tightening unit derived from TYPE_TU (getTUKind).
enum TU_KIND : int32_t {
    TU_KIND_NONE = 0,
    TU_KIND_CABLED_TOOL = 1,
    TU_KIND_BATTERY_TOOL = 2,
    TU_KIND_TYPE_3 = 3,
    TU_KIND_OPEN_PROTOCOL = 4
};
