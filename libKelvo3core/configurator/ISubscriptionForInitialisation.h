// ISubscriptionForInitialisation: the process-wide publisher of the end of initialisation, reached through
// GetInstance (null while no publisher exists; the program makes none).
// Thread-safe: as GenericPublisher.
#pragma once

#include "configurator/ListenerOnInitialisation.h"
#include "pubsub/GenericPublisher.h"
#include "serialization/GenericSingleton.h"

class ISubscriptionForInitialisation : public GenericPublisher<ListenerOnInitialisation>,
                                       public GenericSingleton<ISubscriptionForInitialisation> {
public:
    ISubscriptionForInitialisation() = default;
    ~ISubscriptionForInitialisation() override = default;
};
