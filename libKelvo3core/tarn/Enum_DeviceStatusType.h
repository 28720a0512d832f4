// Enum_DeviceStatusType: the connection states a device manager reports to its owner.
#pragma once

namespace TarnDeviceManagerSpecificationPkg {

enum Enum_DeviceStatusType {
    Enum_DEVICE_STATE_TOOL_CONNECT = 1,
    Enum_DEVICE_STATE_SCANNER_CONNECT = 3,
    Enum_DEVICE_STATE_TOOL_DISCONNECT = 5,
    Enum_DEVICE_STATE_CABLE_DISCONNECT = 6,
    Enum_DEVICE_STATE_SCANNER_DISCONNECT = 7,
    Enum_DEVICE_STATE_UWB_TRACKER_CONNECT = 9,
    Enum_DEVICE_STATE_UWB_TRACKER_DISCONNECT = 10,
    Enum_DEVICE_STATE_UWB_TRACKING_BASE_CONNECT = 11
};

} // namespace TarnDeviceManagerSpecificationPkg
