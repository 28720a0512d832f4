// Enum_TMAStatus: the stage of a firmware load that a device manager reports to its owner.
// Thread-safe: constants only.
#pragma once

namespace TarnDeviceManagerSpecificationPkg {

enum Enum_TMAStatus {
    Enum_TMA_STATUS_BUSY = 1,
    Enum_TMA_STATUS_FAILURE = 2,
    Enum_TMA_STATUS_PROGRESS = 3,
    Enum_TMA_STATUS_SUCCESS = 4,
    // The device works on a firmware package.
    Enum_TMA_STATUS_PACKAGE_PROCESSING = 5
};

} // namespace TarnDeviceManagerSpecificationPkg
