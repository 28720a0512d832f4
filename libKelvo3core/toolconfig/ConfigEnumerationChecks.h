// The valid open ranges and reading defaults of the configuration enumerations (utilities/ModelEnumerations.h
// and TORK_UNIT), as the checked rows of the class tables and the legacy parameter readers use them: a stored
// value v is kept when lower < v < upper, anything else becomes the default named in the check.
// Constants only: thread-safe.
#pragma once

#include "serialization/SerializableWidthRow.h"

namespace ConfigEnumerationChecks {
constexpr SerializableEnumCheck kTypeTU{-1, 13, "TYPE_TU", "TYPE_TU_UNDEFINED"};
constexpr SerializableEnumCheck kTypeTool{-1, 9, "TYPE_TOOL", "TYPE_TOOL_UNDEFINED"};
constexpr SerializableEnumCheck kCheckBox{-1, 3, "CHECK_BOX_PARAM", "CHECK_BOX_DISABLED"};
constexpr SerializableEnumCheck kTriggerConfig{-1, 6, "TRIGGER_CONFIG", "TRIGGER_CONFIG_HANDLE"};
constexpr SerializableEnumCheck kGeolocDevice{-1, 4, "GEOLOC_DEVICE_TYPE", "GEOLOC_DEVICE_TYPE_NONE"};
constexpr SerializableEnumCheck kLockOnNok{-1, 6, "LCK_ON_NOK", "LCK_ON_NOK_DISABLED"};
constexpr SerializableEnumCheck kSourceAP{-1, 15, "SOURCE_AP", "SOURCE_HMI"};
constexpr SerializableEnumCheck kRunReverse{-1, 7, "Enum_RUN_REVERS", "Enum_RUN_REVERS_ALTERNATE"};
constexpr SerializableEnumCheck kRunningMode{-1, 2, "Enum_TU_RUNNING_MODE", "Enum_TU_RUNNING_MODE_PSET"};
constexpr SerializableEnumCheck kLanguage{-1, 22, "LANG", "LANG_EN_US"};
constexpr SerializableEnumCheck kTorqueUnit{-1, 8, "TORK_UNIT", "TORK_UNIT_NM"};
constexpr SerializableEnumCheck kSpeedUnit{-1, 2, "SPEED_UNIT", "SPEED_UNIT_RPM"};
constexpr SerializableEnumCheck kIPAddressMode{-1, 3, "IP_ADDRESS_MODE", "IP_ADDRESS_MODE_STATIC"};
constexpr SerializableEnumCheck kRotationDir{-2, 5, "Enum_ROTATION_DIR", "Enum_ROTATION_DIR_COUNTER_CLOCKWISE"};
constexpr SerializableEnumCheck kReindexationDir{-1, 2, "Enum_REINDEXATION_DIR", "Enum_REINDEXATION_DIR_BWD"};
} // namespace ConfigEnumerationChecks
