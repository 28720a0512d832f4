// IDelegableSubscriptionForAPEvents: the publisher of ListenerForAPEvents of one tightening unit (its assembly-process
// runner).
// Thread-safe: as GenericPublisher.
#pragma once

#include "pubsub/GenericPublisher.h"
#include "pubsub/ListenerForAPEvents.h"

class IDelegableSubscriptionForAPEvents : public GenericPublisher<ListenerForAPEvents> {
public:
    IDelegableSubscriptionForAPEvents() = default;
    ~IDelegableSubscriptionForAPEvents() override = default;
};
