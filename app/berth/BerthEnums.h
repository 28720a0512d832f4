// The codes that the docking-station link reports: the kinds of error a docking-station client signals and the
// status of one read or write on the device (0 for success, -1 without a connection, the device's own status
// otherwise).
// Thread-safe: plain enumerations.
#pragma once

#include <QMetaType>

enum Enum_BerthClientErrorType : int {
    BERTH_CLIENT_ERROR_UNKNOWN = 0,
    BERTH_CLIENT_ERROR_NO_DISCOVERY = 1,
    BERTH_CLIENT_ERROR_CONNECTION = 2,
    BERTH_CLIENT_ERROR_DEVICE = 3,
    BERTH_CLIENT_ERROR_READ = 4,
    BERTH_CLIENT_ERROR_LOW_BATTERY = 5
};

// Any other value is a status of the device, carried as it is.
enum Enum_DeviceRwResult : int {
    DEVICE_RW_NO_CONNECTION = -1,
    DEVICE_RW_SUCCESS = 0,
    DEVICE_RW_OK = DEVICE_RW_SUCCESS,
    // A read or write error; also the answer of a connection without its library object.
    DEVICE_RW_FAILED = 1,
    DEVICE_RW_NO_DEVICE = 2,
    DEVICE_RW_BUSY = 4,
    // The tool's interface (API) version is not one this program handles.
    DEVICE_RW_API_NOT_HANDLED = 12
};

Q_DECLARE_METATYPE(Enum_BerthClientErrorType)
Q_DECLARE_METATYPE(Enum_DeviceRwResult)
