// The enumerations of a controller's description: date format, distance unit, controller type and the type of
// a fitted FM module, each held as a 32-bit signed number, with the open ranges and reading defaults their
// checked rows use (a stored value v is kept when lower < v < upper).
// Constants only: thread-safe.
#pragma once

#include "serialization/SerializableWidthRow.h"

#include <cstdint>

// Date formats, 0 to 2.
enum DATE_FORMAT : int32_t { DATE_FORMAT_DDMMYY = 0 };

// Distance units, 0 and 1.
enum DISTANCE_UNIT : int32_t { DISTANCE_UNIT_METRIC = 0 };

// Controller types, 0 to 9 (5 stands for no known type).
enum CONTROLLER_TYPE : int32_t { CONTROLLER_TYPE_FUNCTION = 0 };

// FM module types, 0 and 1; -1 when no module is fitted.
enum FM_MODULE_TYPE : int32_t { FM_MODULE_TYPE_NONE = -1 };

namespace ControllerEnumerationChecks {
constexpr SerializableEnumCheck kDateFormat{-1, 3, "DATE_FORMAT", "DATE_FORMAT_DDMMYY"};
constexpr SerializableEnumCheck kDistanceUnit{-1, 2, "DISTANCE_UNIT", "DISTANCE_UNIT_METRIC"};
constexpr SerializableEnumCheck kControllerType{-1, 10, "CONTROLLER_TYPE", "CONTROLLER_TYPE_FUNCTION"};
// A value outside becomes "no module" without a message.
constexpr SerializableEnumCheck kFMModuleType{-1, 2, "FM_MODULE_TYPE", nullptr};
} // namespace ControllerEnumerationChecks
