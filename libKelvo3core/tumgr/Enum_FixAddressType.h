// Enum_FixAddressType: the fixed bus address that the stack gives each kind of device, by which the owner of
// a device manager addresses its requests. 0 addresses the barcode scanner too in the loading requests. A battery
// tool's boot and firmware commands address its main board (2) or its display board (10).
// Thread-safe: constants only.
#pragma once

#include <cstdint>

namespace TarnDeviceManagerSpecificationPkg {

enum Enum_FixAddressType : uint8_t {
    Enum_FIX_ADDRESS_BROADCAST = 0,
    Enum_FIX_ADDRESS_BATTERY_TOOL = 2,
    Enum_FIX_ADDRESS_BATTERY_TOOL_SECOND = 10,
    Enum_FIX_ADDRESS_BARCODE_SCANNER = 128,
    Enum_FIX_ADDRESS_UWB_TRACKER = 129,
    Enum_FIX_ADDRESS_UWB_TRACKING_BASE = 130
};

} // namespace TarnDeviceManagerSpecificationPkg
