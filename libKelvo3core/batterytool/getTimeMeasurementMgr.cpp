/*
 * Passes on what ITimeMeasurementMgr::GetInstance answers at each call, keeping no pointer of its
 * own.
 */
#include "batterytool/getTimeMeasurementMgr.h"

#include "toolparams/ITimeMeasurementMgr.h"

namespace BatteryToolTarnDeviceManagerImplementationPkg {

ITimeMeasurementMgr* getTimeMeasurementMgr()
{
    return ITimeMeasurementMgr::GetInstance();
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
