#include "batterytool/BTManagerCommErrorLog.h"

#include <cstdio>
#include <ctime>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

void BTManagerCommErrorLog::add(const OMString& text)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "[%02d:%02d:%02d] ", local.tm_hour, local.tm_min, local.tm_sec);
    std::lock_guard<std::mutex> hold(logLock);
    logEntries.push_back(OMString(stamp) + text);
    while (logEntries.size() > static_cast<size_t>(maxEntries))
        logEntries.pop_front();
}

OMList<OMString> BTManagerCommErrorLog::entries() const
{
    std::lock_guard<std::mutex> hold(logLock);
    OMList<OMString> copy;
    for (const OMString& entry : logEntries)
        copy.add(entry);
    return copy;
}

const char* BTManagerCommErrorLog::countError(int code)
{
    const char* text = BTManagerCommErrorReport::eventText(code);
    if (text != nullptr)
        ++tCommErrorCounters[static_cast<size_t>(code)];
    return text;
}

BTManagerCommErrorLog::Counters BTManagerCommErrorLog::counters() const
{
    Counters copy{};
    for (int i = 0; i < counterCount; ++i)
        copy[static_cast<size_t>(i)] = tCommErrorCounters[static_cast<size_t>(i)].load();
    return copy;
}

void BTManagerCommErrorLog::setCounters(const Counters& counters)
{
    for (size_t i = 0; i < counters.size(); ++i)
        tCommErrorCounters[i] = counters[i];
}

OMString BTManagerCommErrorLog::report() const
{
    return BTManagerCommErrorReport::report(counters(), lastConnectionTime, lastDisconnectionTime);
}

OMString BTManagerCommErrorLog::reset()
{
    lastConnectionTime = 0;
    lastDisconnectionTime = 0;
    for (std::atomic<uint32_t>& counter : tCommErrorCounters)
        counter = 0;
    return BTManagerCommErrorReport::resetText();
}

OMString BTManagerCommErrorLog::listing() const
{
    return BTManagerCommErrorReport::listing(entries(), maxEntries);
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
