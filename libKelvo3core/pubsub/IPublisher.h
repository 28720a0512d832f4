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
    // takes itself out of the subscriber's publisher list. The publisher may be in its own destructor on
    // another thread meanwhile, before that destructor takes the link lock (ISubscriber::getLinkLock), and
    // its virtual table pointer changes as each level's destructor starts: the call therefore goes through
    // a plain function, which each publisher level sets as it is made.
    void detachSubscriber(ISubscriber* subscriber) { itsDetach(this, subscriber); }

protected:
    using Detach = void (*)(IPublisher* publisher, ISubscriber* subscriber);
    // Set by each level's constructor, so that the most derived level's is kept; not changed afterwards.
    void setDetach(Detach detach) { itsDetach = detach; }

private:
    Detach itsDetach = nullptr;
};
