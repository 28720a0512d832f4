// Enum_TMALoadError: the error that goes with a firmware load's report to the owner of a device manager; the
// managers report 0. Other values travel as their numbers.
// Thread-safe: constants only.
#pragma once

namespace TarnDeviceManagerSpecificationPkg {

enum Enum_TMALoadError { Enum_TMA_LOAD_ERROR_NONE = 0 };

} // namespace TarnDeviceManagerSpecificationPkg
