/*
 * Keeps the subscriber's side of each subscription: an unordered, growable array of publisher
 * pointers that it does not own, guarded by itsMutex. Publishers add and remove themselves here as
 * their own lists change. The destructor works the other way round, asking each publisher still
 * listed to drop this subscriber before the array is freed.
 */
#include "pubsub/ISubscriber.h"

#include "framework/OMMemoryManager.h"
#include "framework/OMResourceGuard.h"
#include "pubsub/IPublisher.h"

ISubscriber::ISubscriber()
{
    allocate(kInitialPublisherCapacity);
}

ISubscriber::~ISubscriber()
{
    // Held through the whole loop because a publisher's destructor takes this lock first, so a
    // pointer read below stays valid until its detachment is done.
    OMResourceGuard<OMProtected> link(getLinkLock());
    // Each publisher takes itself out of the array (removePublisher), so the first entry changes every turn.
    for (;;) {
        IPublisher* publisher = nullptr;
        {
            // Released before detachSubscriber: subscribing takes the publisher's lock and then
            // this one, and holding it across the call would reverse that order and could
            // deadlock.
            OMResourceGuard<OMProtected> guard(&itsMutex);
            if (iCount == 0)
                break;
            publisher = itsPublishers[0];
        }
        publisher->detachSubscriber(this);
        OMResourceGuard<OMProtected> guard(&itsMutex);
        // Without this check, an entry that detachment left in place would keep the loop running
        // forever.
        if (iCount > 0 && itsPublishers[0] == publisher)
            removePublisher(publisher); // a publisher that did not hold this subscriber
    }
    release();
}

const OMProtected* ISubscriber::getLinkLock()
{
    // Never destroyed: publishers and subscribers may outlive the static objects of the program.
    static const OMProtected* const lock = new OMProtected();
    return lock;
}

void ISubscriber::allocate(int32_t capacity)
{
    itsPublishers = static_cast<IPublisher**>(OMGetMemory(sizeof(IPublisher*) * static_cast<std::size_t>(capacity)));
    iCapacity = capacity;
    iCount = 0;
}

void ISubscriber::release()
{
    // The size passed back comes from iCapacity, so it must still describe this block here and be
    // reset only afterwards.
    OMReturnMemory(itsPublishers, sizeof(IPublisher*) * static_cast<std::size_t>(iCapacity));
    itsPublishers = nullptr;
    iCapacity = 0;
    iCount = 0;
}

void ISubscriber::addPublisher(IPublisher* publisher)
{
    OMResourceGuard<OMProtected> guard(&itsMutex);
    if (iCount == iCapacity) {
        // The added 1 lets even a capacity of 0 grow: 0 becomes 1, 4 becomes 9.
        const int32_t capacity = iCount * 2 + 1;
        auto** grown = static_cast<IPublisher**>(OMGetMemory(sizeof(IPublisher*) * static_cast<std::size_t>(capacity)));
        for (int32_t i = 0; i < iCount; ++i)
            grown[i] = itsPublishers[i];
        OMReturnMemory(itsPublishers, sizeof(IPublisher*) * static_cast<std::size_t>(iCapacity));
        itsPublishers = grown;
        iCapacity = capacity;
    }
    itsPublishers[iCount++] = publisher;
}

void ISubscriber::removePublisher(IPublisher* publisher)
{
    OMResourceGuard<OMProtected> guard(&itsMutex);
    for (int32_t i = 0; i < iCount; ++i) {
        if (itsPublishers[i] == publisher) {
            // The last entry fills the gap, so order is lost: removing A from A, B, C leaves C, B.
            // Only the first match goes, and an absent publisher changes nothing.
            itsPublishers[i] = itsPublishers[--iCount];
            return;
        }
    }
}

int32_t ISubscriber::getPublisherCount() const
{
    OMResourceGuard<OMProtected> guard(&itsMutex);
    return iCount;
}

int32_t ISubscriber::getPublisherCapacity() const
{
    OMResourceGuard<OMProtected> guard(&itsMutex);
    return iCapacity;
}

OMList<OMString> ISubscriber::getPublisherNames() const
{
    OMResourceGuard<OMProtected> guard(&itsMutex);
    OMList<OMString> names;
    // The lock stays held during the getName calls, so no entry can leave the array while it is
    // being named.
    for (int32_t i = 0; i < iCount; ++i)
        names.add(itsPublishers[i]->getName());
    return names;
}

bool ISubscriber::isSubscribedTo(const IPublisher* publisher) const
{
    OMResourceGuard<OMProtected> guard(&itsMutex);
    for (int32_t i = 0; i < iCount; ++i) {
        if (itsPublishers[i] == publisher)
            return true;
    }
    return false;
}

void ISubscriber::removeAllPublishers()
{
    // Clears this side only, without calling any publisher, and returns a grown array to its
    // initial capacity.
    OMResourceGuard<OMProtected> guard(&itsMutex);
    release();
    allocate(kInitialPublisherCapacity);
}
