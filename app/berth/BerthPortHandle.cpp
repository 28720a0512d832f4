/*
 * Swaps, clears and reads one mutex-guarded port pointer; releasing a port that set has already
 * replaced leaves the newer one in place.
 */
#include "berth/BerthPortHandle.h"

void BerthPortHandle::set(SerialPort* pPort)
{
    std::lock_guard<std::mutex> lock(itsMutex);
    itsPort = pPort;
}

void BerthPortHandle::release(SerialPort* pPort)
{
    std::lock_guard<std::mutex> lock(itsMutex);
    if (itsPort == pPort)
        itsPort = nullptr;
}

SerialPort* BerthPortHandle::port() const
{
    std::lock_guard<std::mutex> lock(itsMutex);
    return itsPort;
}
