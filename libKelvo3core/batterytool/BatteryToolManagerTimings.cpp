#include "batterytool/BatteryToolManagerTimings.h"

namespace BatteryToolTarnDeviceManagerImplementationPkg {

std::atomic<uint32_t> BatteryToolManagerTimings::s_reconnectPauseMs{defaultReconnectPauseMs};

void BatteryToolManagerTimings::reset()
{
    s_reconnectPauseMs = defaultReconnectPauseMs;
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
