#include "batterytool/BatteryToolManagerTimings.h"

namespace BatteryToolTarnDeviceManagerImplementationPkg {

std::atomic<uint32_t> BatteryToolManagerTimings::s_reconnectPauseMs{defaultReconnectPauseMs};
std::atomic<uint32_t> BatteryToolManagerTimings::s_terminationWaitMs{defaultTerminationWaitMs};
std::atomic<uint32_t> BatteryToolManagerTimings::s_toolPollPeriodMs{defaultToolPollPeriodMs};

void BatteryToolManagerTimings::reset()
{
    s_reconnectPauseMs = defaultReconnectPauseMs;
    s_terminationWaitMs = defaultTerminationWaitMs;
    s_toolPollPeriodMs = defaultToolPollPeriodMs;
}

BatteryToolManagerTimings::ScopedFast::ScopedFast(uint32_t ms)
{
    setReconnectPauseMs(ms);
    setToolPollPeriodMs(ms);
}

BatteryToolManagerTimings::ScopedFast::~ScopedFast()
{
    reset();
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
