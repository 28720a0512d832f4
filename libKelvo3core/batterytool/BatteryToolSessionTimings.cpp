#include "batterytool/BatteryToolSessionTimings.h"

#include "base/BaseClassesPkg.h"

namespace BatteryToolTarnDeviceManagerImplementationPkg {

std::atomic<uint32_t> BatteryToolSessionTimings::s_readRetryPauseMs{defaultReadRetryPauseMs};
std::atomic<uint32_t> BatteryToolSessionTimings::s_writeRetryPauseMs{defaultWriteRetryPauseMs};
std::atomic<uint32_t> BatteryToolSessionTimings::s_resultPollPeriodMs{defaultResultPollPeriodMs};
std::atomic<uint32_t> BatteryToolSessionTimings::s_serialNumberWaitMs{defaultSerialNumberWaitMs};
std::atomic<uint32_t> BatteryToolSessionTimings::s_checksumPollPeriodMs{defaultChecksumPollPeriodMs};

void BatteryToolSessionTimings::reset()
{
    s_readRetryPauseMs = defaultReadRetryPauseMs;
    s_writeRetryPauseMs = defaultWriteRetryPauseMs;
    s_resultPollPeriodMs = defaultResultPollPeriodMs;
    s_serialNumberWaitMs = defaultSerialNumberWaitMs;
    s_checksumPollPeriodMs = defaultChecksumPollPeriodMs;
}

void BatteryToolSessionTimings::pause(uint32_t ms)
{
    if (ms != 0)
        BaseClassesPkg::sleepFor(static_cast<int32_t>(ms / 1000), static_cast<int32_t>(ms % 1000) * 1000000);
}

BatteryToolSessionTimings::ScopedFast::ScopedFast(uint32_t ms)
{
    setReadRetryPauseMs(ms);
    setWriteRetryPauseMs(ms);
    setResultPollPeriodMs(ms);
    setSerialNumberWaitMs(ms);
    setChecksumPollPeriodMs(ms);
}

BatteryToolSessionTimings::ScopedFast::~ScopedFast()
{
    reset();
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
