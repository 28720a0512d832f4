// ITarnImageLoader: the firmware image loader as the device managers see it: the device sessions firmware
// may be loaded into, the active one of them, and load requests, whose outcome comes later through the
// requester's ITarnImageLoaderCallback.
// Thread rule: thread-safe; the session operations run on their callers' threads, loads on the loader's.
#pragma once

#include "framework/OMString.h"

#include <cstdint>

class IEventLog;

namespace SystemCLISpecificationPkg {
class ISystemCLI;
}

namespace TarnStackSpecificationPkg {
class ITarnSession;
}

namespace TarnImageLoaderSpecificationPkg {

class ITarnImageLoaderCallback;

class ITarnImageLoader {
public:
    ITarnImageLoader() = default;
    ITarnImageLoader(const ITarnImageLoader&) = delete;
    ITarnImageLoader& operator=(const ITarnImageLoader&) = delete;
    virtual ~ITarnImageLoader() = default;

    virtual void addTarnSession(TarnStackSpecificationPkg::ITarnSession* session) = 0;
    // Forgets every session and the active one; waits for a device operation of a load in progress on one
    // of them to end, so that the sessions may be deleted once it returns.
    virtual void clearTarnSessions() = 0;
    virtual TarnStackSpecificationPkg::ITarnSession* getActiveTarnSession() = 0;
    // Empty path: -1 and nothing queued. Otherwise queues the request and answers 0 (-1 when the loader
    // takes no more events); channel is the device address of the boot packets, 0 the session's own.
    virtual int load(const OMString& path, ITarnImageLoaderCallback* requester, uint8_t channel, bool prepareLoad,
                     bool completeLoad)
        = 0;
    // Forgets the session (and the active session when it is that one); waits for a device operation of a
    // load in progress on it to end, so that it may be deleted once this returns. A load that was writing
    // into it then fails.
    virtual void removeTarnSession(TarnStackSpecificationPkg::ITarnSession* session) = 0;
    // Makes the first registered session of the device type the active one; false (and the active session
    // unchanged) when none has that type.
    virtual bool selectActiveTarnSession(uint16_t deviceType) = 0;
    virtual void setupSystemCLI(IEventLog* eventLog, SystemCLISpecificationPkg::ISystemCLI* registry) = 0;
    virtual void terminate() = 0;
    virtual bool startBehavior() = 0;
};

} // namespace TarnImageLoaderSpecificationPkg
