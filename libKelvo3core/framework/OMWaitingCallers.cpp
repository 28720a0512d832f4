#include "framework/OMWaitingCallers.h"

OMWaitingCallers::Use::Use(OMWaitingCallers& callers) : itsCallers(callers)
{
    std::lock_guard<std::mutex> hold(itsCallers.itsMutex);
    ++itsCallers.itsUses;
}

OMWaitingCallers::Use::~Use()
{
    std::lock_guard<std::mutex> hold(itsCallers.itsMutex);
    if (--itsCallers.itsUses == 0)
        itsCallers.itsChange.notify_all();
}

void OMWaitingCallers::expect()
{
    std::lock_guard<std::mutex> hold(itsMutex);
    itsAnswered = false;
    itsResult = false;
}

bool OMWaitingCallers::wait()
{
    std::unique_lock<std::mutex> hold(itsMutex);
    itsChange.wait(hold, [this] { return itsAnswered || itsEnded; });
    const bool result = itsAnswered && itsResult;
    itsAnswered = false;
    return result;
}

void OMWaitingCallers::answer(bool result)
{
    std::lock_guard<std::mutex> hold(itsMutex);
    itsAnswered = true;
    itsResult = result;
    itsChange.notify_all();
}

void OMWaitingCallers::end()
{
    std::unique_lock<std::mutex> hold(itsMutex);
    itsEnded = true;
    itsChange.notify_all();
    itsChange.wait(hold, [this] { return itsUses == 0; });
}

bool OMWaitingCallers::isEnded() const
{
    std::lock_guard<std::mutex> hold(itsMutex);
    return itsEnded;
}
