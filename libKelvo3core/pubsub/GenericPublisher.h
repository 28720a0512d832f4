// GenericPublisher<Listener>: the publisher of one listener interface (a class derived from ISubscriber). It
// keeps its subscribers in subscription order, at most once each, and registers itself in each subscriber's
// publisher list. It never notifies: its owner walks the subscriber list under the publisher's lock
// (lockPublisher / getItsSubscribers / unlockPublisher) and calls the listener operation on each.
// Thread-safe: the list is guarded by the publisher's re-entrant lock (itsMutex, or the first mutex of
// itsRWMutex when bUseRWMutex is set); hooks and notifications run with it held.
#pragma once

#include "base/Loggable.h"
#include "framework/OMList.h"
#include "framework/OMProtected.h"
#include "framework/OMResourceGuard.h"
#include "framework/RWMutex.h"
#include "pubsub/IPublisher.h"
#include "pubsub/ISubscriber.h"

template <typename Listener>
class GenericPublisher : public virtual Loggable, public IPublisher {
public:
    GenericPublisher() { this->setDetach(&GenericPublisher::detachFrom); }
    ~GenericPublisher() override
    {
        OMResourceGuard<OMProtected> link(ISubscriber::getLinkLock());
        OMResourceGuard<OMProtected> guard(getPublisherLock());
        for (Listener* listener : itsSubscribers)
            asSubscriber(listener)->removePublisher(this);
        itsSubscribers.removeAll();
    }

    int32_t getSubscriberCount() const override
    {
        OMResourceGuard<OMProtected> guard(getPublisherLock());
        return static_cast<int32_t>(itsSubscribers.getCount());
    }

    OMList<OMString> getSubscriberNames() const override
    {
        OMResourceGuard<OMProtected> guard(getPublisherLock());
        OMList<OMString> names;
        for (Listener* listener : itsSubscribers)
            names.add(listener->getName());
        return names;
    }

    // Adds the listener at the end and calls onSubscribe; nothing at all when it is already subscribed.
    virtual void subscribe(Listener* listener)
    {
        if (listener == nullptr)
            return;
        OMResourceGuard<OMProtected> guard(getPublisherLock());
        if (itsSubscribers.find(listener))
            return;
        asSubscriber(listener)->addPublisher(this);
        itsSubscribers.add(listener);
        onSubscribe(listener);
    }

    // Removes the listener; nothing changes when it is not subscribed.
    virtual void unsubscribe(Listener* listener)
    {
        if (listener == nullptr)
            return;
        OMResourceGuard<OMProtected> guard(getPublisherLock());
        asSubscriber(listener)->removePublisher(this);
        itsSubscribers.remove(listener);
    }

    // Hook called at the end of a successful subscribe, the lock still held: the owner hands the newcomer
    // its current state here.
    virtual void onSubscribe(Listener*) {}

    bool isUsingRWMutex() const { return bUseRWMutex; }

protected:
    void lockPublisher() const { getPublisherLock()->lock(); }
    void unlockPublisher() const { getPublisherLock()->unlock(); }
    const OMProtected* getPublisherLock() const { return bUseRWMutex ? &itsRWMutex.getFirstMutex() : &itsMutex; }

    // The active list, in notification order; read and changed under the publisher's lock only.
    OMList<Listener*>& getItsSubscribers() { return itsSubscribers; }
    const OMList<Listener*>& getItsSubscribers() const { return itsSubscribers; }

    // Removes every trace of a subscriber from this publisher's own containers (the lock is held).
    virtual void forget(ISubscriber* subscriber)
    {
        for (Listener* listener : itsSubscribers) {
            if (asSubscriber(listener) == subscriber) {
                itsSubscribers.remove(listener);
                return;
            }
        }
    }

    // Pointer conversion only: the listener may be in its destructor.
    static ISubscriber* asSubscriber(Listener* listener) { return static_cast<ISubscriber*>(listener); }

    // Set by the owner's constructor to lock with the first mutex of itsRWMutex.
    bool bUseRWMutex = false;

private:
    // The detachment of a subscriber (see IPublisher::detachSubscriber): no virtual call on the publisher,
    // whose destructor may have started; a level that overrides forget sets a function of its own like this.
    static void detachFrom(IPublisher* publisher, ISubscriber* subscriber)
    {
        auto* self = static_cast<GenericPublisher*>(publisher);
        OMResourceGuard<OMProtected> guard(self->getPublisherLock());
        self->GenericPublisher::forget(subscriber);
        subscriber->removePublisher(publisher);
    }

    OMProtected itsMutex;
    RWMutex itsRWMutex;
    OMList<Listener*> itsSubscribers;
};
