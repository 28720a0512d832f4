// IDelegableSubscriptionForPsetBatchCount: the publisher of ListenerForPsetBatchCount of one tightening unit (its assembly-process
// runner).
// Thread-safe: as GenericPublisher.
#pragma once

#include "pubsub/GenericPublisher.h"
#include "pubsub/ListenerForPsetBatchCount.h"

class IDelegableSubscriptionForPsetBatchCount : public GenericPublisher<ListenerForPsetBatchCount> {
public:
    IDelegableSubscriptionForPsetBatchCount() = default;
    ~IDelegableSubscriptionForPsetBatchCount() override = default;
};
