// GenericPublisherWithPriority<Listener, DefaultPriority>: a publisher whose subscribers are ordered by a
// priority, lowest number first; equal priorities keep their order of subscription. The active list of the
// base always holds the listeners of itsSubscribersByPriority in that order.
// Thread-safe: as GenericPublisher (one re-entrant lock, taken around every operation).
#pragma once

#include "pubsub/GenericPublisher.h"

#include <cstdint>
#include <map>

template <typename Listener, int32_t DefaultPriority>
class GenericPublisherWithPriority : public GenericPublisher<Listener> {
public:
    using PriorityMap = std::multimap<int32_t, Listener*>;

    GenericPublisherWithPriority() { this->setDetach(&GenericPublisherWithPriority::detachFrom); }
    // Leaves its subscribers' publisher lists before the map goes: a subscriber destroyed meanwhile on another
    // thread detaches through this level (detachFrom), which walks the map. Calls no hook.
    ~GenericPublisherWithPriority() override
    {
        OMResourceGuard<OMProtected> link(ISubscriber::getLinkLock());
        OMResourceGuard<OMProtected> guard(this->getPublisherLock());
        for (const auto& entry : itsSubscribersByPriority)
            this->asSubscriber(entry.second)->removePublisher(this);
        dropEntries();
    }

    void subscribe(Listener* listener) override { subscribe(listener, DefaultPriority); }

    // Adds the listener with that priority after those of equal priority and calls onSubscribe; nothing at
    // all when it is already subscribed (its priority stays).
    virtual void subscribe(Listener* listener, int32_t priority)
    {
        if (listener == nullptr)
            return;
        OMResourceGuard<OMProtected> guard(this->getPublisherLock());
        if (holds(listener))
            return;
        itsSubscribersByPriority.insert(typename PriorityMap::value_type(priority, listener));
        refreshSubscribers(itsSubscribersByPriority);
        if (registersWithSubscribers())
            this->asSubscriber(listener)->addPublisher(this);
        this->onSubscribe(listener);
    }

    void unsubscribe(Listener* listener) override
    {
        OMResourceGuard<OMProtected> guard(this->getPublisherLock());
        if (removeEntries(listener) && registersWithSubscribers())
            this->asSubscriber(listener)->removePublisher(this);
    }

    // Rebuilds the active list from the map, in ascending priority.
    virtual void refreshSubscribers(const PriorityMap& subscribersByPriority)
    {
        OMResourceGuard<OMProtected> guard(this->getPublisherLock());
        OMList<Listener*>& active = this->getItsSubscribers();
        active.removeAll();
        for (const auto& entry : subscribersByPriority)
            active.add(entry.second);
    }

    bool holds(Listener* listener) const
    {
        OMResourceGuard<OMProtected> guard(this->getPublisherLock());
        for (const auto& entry : itsSubscribersByPriority) {
            if (entry.second == listener)
                return true;
        }
        return false;
    }

    // A copy of the (priority, listener) entries in notification order.
    PriorityMap getSubscribersByPriority() const
    {
        OMResourceGuard<OMProtected> guard(this->getPublisherLock());
        return itsSubscribersByPriority;
    }

protected:
    // Empties the map and the active list without touching the listeners, which no longer hold this publisher.
    void dropEntries()
    {
        itsSubscribersByPriority.clear();
        this->getItsSubscribers().removeAll();
    }

    // Whether this publisher enters itself in the publisher list of its subscribers (a group kept inside a
    // group publisher does not: the group publisher does).
    virtual bool registersWithSubscribers() const { return true; }

    // Removes the listener's node from the active list and its entry from the map; true when it was held.
    bool removeEntries(Listener* listener)
    {
        OMResourceGuard<OMProtected> guard(this->getPublisherLock());
        this->getItsSubscribers().remove(listener);
        for (auto it = itsSubscribersByPriority.begin(); it != itsSubscribersByPriority.end(); ++it) {
            if (it->second == listener) {
                itsSubscribersByPriority.erase(it);
                return true;
            }
        }
        return false;
    }

    // Inserts into the map and rebuilds the active list, without any other effect.
    void insertEntry(Listener* listener, int32_t priority)
    {
        itsSubscribersByPriority.insert(typename PriorityMap::value_type(priority, listener));
        refreshSubscribers(itsSubscribersByPriority);
    }

    // The held listener whose subscriber part is that subscriber, or null.
    Listener* findListener(const ISubscriber* subscriber) const
    {
        for (const auto& entry : itsSubscribersByPriority) {
            if (this->asSubscriber(entry.second) == subscriber)
                return entry.second;
        }
        return nullptr;
    }

    void forget(ISubscriber* subscriber) override
    {
        if (Listener* listener = findListener(subscriber))
            removeEntries(listener);
    }

private:
    // (see GenericPublisher::detachFrom)
    static void detachFrom(IPublisher* publisher, ISubscriber* subscriber)
    {
        auto* self = static_cast<GenericPublisherWithPriority*>(publisher);
        OMResourceGuard<OMProtected> guard(self->getPublisherLock());
        self->GenericPublisherWithPriority::forget(subscriber);
        subscriber->removePublisher(publisher);
    }

    PriorityMap itsSubscribersByPriority;
};
