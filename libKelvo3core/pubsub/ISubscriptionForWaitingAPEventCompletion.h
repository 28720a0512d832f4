// ISubscriptionForWaitingAPEventCompletion: the process-wide publisher of completed assembly-process events.
// Reached through GetInstance (null while no object implements it).
// Thread-safe: as GenericPublisher.
#pragma once

#include "pubsub/GenericPublisher.h"
#include "pubsub/ListenerForWaitingAPEventCompletion.h"
#include "serialization/GenericSingleton.h"

class ISubscriptionForWaitingAPEventCompletion : public GenericPublisher<ListenerForWaitingAPEventCompletion>,
                                                 public GenericSingleton<ISubscriptionForWaitingAPEventCompletion> {
public:
    ISubscriptionForWaitingAPEventCompletion() = default;
    ~ISubscriptionForWaitingAPEventCompletion() override = default;
};
