// IPublisher: a named publisher that can count and name its subscribers. GenericPublisher<Listener> is its one
// implementation; subscribe and unsubscribe are typed by the listener interface there.
// Thread-safe: every implementation guards its subscriber list with its own lock.
#pragma once

#include "framework/OMList.h"
#include "pubsub/INamedElement.h"

#include <cstdint>

class ISubscriber;

class IPublisher : public virtual INamedElement {
public:
    IPublisher() = default;
    IPublisher(const IPublisher&) = delete;
    IPublisher& operator=(const IPublisher&) = delete;
    ~IPublisher() override = default;

    virtual int32_t getSubscriberCount() const = 0;
    virtual OMList<OMString> getSubscriberNames() const = 0;

    // Called by a subscriber that is being destroyed: the publisher forgets it everywhere it holds it and
    // takes itself out of the subscriber's publisher list.
    virtual void detachSubscriber(ISubscriber* subscriber) = 0;
};
