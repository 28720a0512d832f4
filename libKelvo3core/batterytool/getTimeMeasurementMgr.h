// getTimeMeasurementMgr: the process-wide time-measurement manager as the battery tool session and manager
// ask for it; null while none is installed (the system installs none, so nothing is measured).
#pragma once

class ITimeMeasurementMgr;

namespace BatteryToolTarnDeviceManagerImplementationPkg {

ITimeMeasurementMgr* getTimeMeasurementMgr();

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
