// SubscriberGroup<Listener, Mode, DefaultPriority>: the subscribers of one notification mode inside a group
// publisher, ordered by priority. Created and deleted only by the group publisher that holds it; it does not
// enter itself in its subscribers' publisher lists (the group publisher does).
// Thread-safe: its own re-entrant lock, taken inside the group publisher's lock.
#pragma once

#include "pubsub/GenericPublisherWithPriority.h"

template <typename Listener, typename Mode, int32_t DefaultPriority>
class SubscriberGroup : public GenericPublisherWithPriority<Listener, DefaultPriority> {
public:
    explicit SubscriberGroup(Mode mode) : eGroupMode(mode) {}
    ~SubscriberGroup() override = default;

    OMString getName() const override { return "SubscriberGroup"; }
    Mode getEGroupMode() const { return eGroupMode; }

    // Takes every trace of the subscriber out of this group; true when it was held.
    bool forgetSubscriber(const ISubscriber* subscriber)
    {
        OMResourceGuard<OMProtected> guard(this->getPublisherLock());
        Listener* listener = this->findListener(subscriber);
        return listener != nullptr && this->removeEntries(listener);
    }

protected:
    bool registersWithSubscribers() const override { return false; }

private:
    Mode eGroupMode;
};
