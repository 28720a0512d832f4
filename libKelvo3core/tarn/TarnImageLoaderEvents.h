// The image loader's events: evTerminate ends its statechart, evLoad carries one load request, and
// evLoadComplete exists for its id only (it is never sent).
#pragma once

#include "framework/OMEvent.h"
#include "framework/OMString.h"

#include <cstdint>

namespace TarnImageLoaderSpecificationPkg {
class ITarnImageLoaderCallback;
}

namespace TarnImageLoaderImplementationPkg {

class evTerminate : public OMEvent {
public:
    static constexpr IOxfEvent::ID Id = 23801;
    evTerminate() : OMEvent(Id) {}
};

class evLoad : public OMEvent {
public:
    static constexpr IOxfEvent::ID Id = 23802;
    evLoad(const OMString& path, TarnImageLoaderSpecificationPkg::ITarnImageLoaderCallback* requester, uint8_t channel,
           bool prepareLoad, bool completeLoad)
        : OMEvent(Id),
          path(path),
          requester(requester),
          channel(channel),
          prepareLoad(prepareLoad),
          completeLoad(completeLoad)
    {
    }

    OMString path;
    TarnImageLoaderSpecificationPkg::ITarnImageLoaderCallback* requester;
    uint8_t channel;
    bool prepareLoad;
    bool completeLoad;
    // Set when the request was made while another load was running or waiting: it is answered busy.
    bool whileLoading = false;
};

class evLoadComplete : public OMEvent {
public:
    static constexpr IOxfEvent::ID Id = 23803;
    evLoadComplete() : OMEvent(Id) {}
};

} // namespace TarnImageLoaderImplementationPkg
