#include "batterytool/BatteryToolManagerTimings.h"

namespace BatteryToolTarnDeviceManagerImplementationPkg {

std::atomic<uint32_t> BatteryToolManagerTimings::s_reconnectPauseMs{defaultReconnectPauseMs};
std::atomic<uint32_t> BatteryToolManagerTimings::s_terminationWaitMs{defaultTerminationWaitMs};

void BatteryToolManagerTimings::reset()
{
    s_reconnectPauseMs = defaultReconnectPauseMs;
    s_terminationWaitMs = defaultTerminationWaitMs;
}

BatteryToolManagerTimings::ScopedFast::ScopedFast(uint32_t ms)
{
    setReconnectPauseMs(ms);
}

BatteryToolManagerTimings::ScopedFast::~ScopedFast()
{
    reset();
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
