// IPublisher: a publisher that subscribers register with and leave; it keeps its subscribers in the order
// they came and tells each one it was left when it goes first.
// Not thread-safe: subscribe, unsubscribe and publish on one thread.
#pragma once

#include "framework/OMList.h"

class ISubscriber;

class IPublisher {
public:
    IPublisher() = default;
    IPublisher(const IPublisher&) = delete;
    IPublisher& operator=(const IPublisher&) = delete;
    virtual ~IPublisher();

    // Registers the subscriber (once); false for null.
    virtual bool subscribe(ISubscriber* subscriber);
    // Removes the subscriber; nothing when it is not registered.
    virtual void unsubscribe(ISubscriber* subscriber);

    const OMList<ISubscriber*>& getSubscribers() const { return itsSubscribers; }

private:
    OMList<ISubscriber*> itsSubscribers;
};
