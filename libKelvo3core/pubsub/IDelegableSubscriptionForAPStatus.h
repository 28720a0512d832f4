// IDelegableSubscriptionForAPStatus: the publisher of ListenerForAPStatus of one tightening unit (its assembly-process
// runner).
// Thread-safe: as GenericPublisher.
#pragma once

#include "pubsub/GenericPublisher.h"
#include "pubsub/ListenerForAPStatus.h"

class IDelegableSubscriptionForAPStatus : public GenericPublisher<ListenerForAPStatus> {
public:
    IDelegableSubscriptionForAPStatus() = default;
    ~IDelegableSubscriptionForAPStatus() override = default;
};
