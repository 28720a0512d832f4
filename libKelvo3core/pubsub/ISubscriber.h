// ISubscriber: base of every listener interface: a named element that subscribes itself to the publishers it
// needs (INIT_Subscription) and unsubscribes again (RESET_Subscription). It keeps the list of publishers it is
// registered with, which the publishers keep in step; when it is destroyed it leaves each of them, and a
// publisher that is destroyed first takes itself out of the list, so neither side keeps a dangling pointer.
// Thread-safe: the publisher list is changed under the calling publisher's lock and this subscriber's own lock.
// A subscriber and a publisher it is registered with may be destroyed on two threads at once; an object must
// not be destroyed from inside a notification.
#pragma once

#include "base/Loggable.h"
#include "framework/OMList.h"
#include "framework/OMProtected.h"
#include "pubsub/INamedElement.h"

#include <cstdint>

class IPublisher;

class ISubscriber : public virtual Loggable, public virtual INamedElement {
public:
    static constexpr int32_t kInitialPublisherCapacity = 20;

    ISubscriber();
    ISubscriber(const ISubscriber&) = delete;
    ISubscriber& operator=(const ISubscriber&) = delete;
    ~ISubscriber() override;

    // Subscribes to every publisher needed; true when all of them were found.
    virtual bool INIT_Subscription() = 0;
    virtual void RESET_Subscription() = 0;

    // Appends the publisher (no test for duplicates); the array grows to twice its count plus one when full.
    void addPublisher(IPublisher* publisher);
    // Removes the first occurrence; the last entry takes its place. Nothing when absent.
    void removePublisher(IPublisher* publisher);
    int32_t getPublisherCount() const;
    OMList<OMString> getPublisherNames() const;
    bool isSubscribedTo(const IPublisher* publisher) const;
    int32_t getPublisherCapacity() const;
    // Forgets every publisher and starts again with an empty array of the initial capacity.
    void removeAllPublishers();

    // The process-wide lock that a subscriber and a publisher take while they detach from each other on
    // destruction (taken before any publisher's lock).
    static const OMProtected* getLinkLock();

private:
    void allocate(int32_t capacity);
    void release();

    OMProtected itsMutex;
    IPublisher** itsPublishers = nullptr;
    int32_t iCount = 0;
    int32_t iCapacity = 0;
};
