// Enum_BTBatteryType: the kind of battery fitted to a battery tool, as the tool reports it.
// Thread-safe: constants only.
#pragma once

#include <cstdint>

enum Enum_BTBatteryType : uint32_t {
    Enum_BT_BATTERY_TYPE_UNKNOWN = 0,
    Enum_BT_BATTERY_TYPE_18V = 1,
    Enum_BT_BATTERY_TYPE_36V = 2
};
