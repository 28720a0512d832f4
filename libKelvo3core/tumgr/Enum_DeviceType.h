// Enum_DeviceType: the 16-bit device type a device reports through its stack session, as the device managers
// and the controller frames carry it. Values without a name here travel unchanged.
// Thread-safe: constants only.
#pragma once

#include <cstdint>

enum Enum_DeviceType : int32_t {
    Enum_DEVICE_TYPE_BARCODE_SCANNER = 46,
    Enum_DEVICE_TYPE_BATTERY_TOOL = 0x8001,
    Enum_DEVICE_TYPE_BATTERY_TOOL_DISPLAY = 0x8002,
    Enum_DEVICE_TYPE_BATTERY_TOOL_SECOND = 0x8003,
    Enum_DEVICE_TYPE_BATTERY_TOOL_PARAMETERS = 0x8005,
    Enum_DEVICE_TYPE_UWB_TRACKER = 0x8006,
    Enum_DEVICE_TYPE_UWB_TRACKING_BASE = 0x8007
};
