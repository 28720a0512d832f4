// ISubscriptionForSequencerTick: the process-wide publisher of the PSet sequencer's ticks.
// Reached through GetInstance (null while no object implements it).
// Thread-safe: as GenericPublisher.
#pragma once

#include "pubsub/GenericPublisher.h"
#include "pubsub/ListenerOnSequencerTick.h"
#include "serialization/GenericSingleton.h"

class ISubscriptionForSequencerTick : public GenericPublisher<ListenerOnSequencerTick>,
                                      public GenericSingleton<ISubscriptionForSequencerTick> {
public:
    ISubscriptionForSequencerTick() = default;
    ~ISubscriptionForSequencerTick() override = default;
};
