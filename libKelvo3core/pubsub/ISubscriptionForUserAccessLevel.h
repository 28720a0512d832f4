// ISubscriptionForUserAccessLevel: the process-wide publisher of the current user and access level.
// Reached through GetInstance (null while no object implements it).
// Thread-safe: as GenericPublisher.
#pragma once

#include "pubsub/GenericPublisher.h"
#include "pubsub/ListenerOnUserAccessLevel.h"
#include "serialization/GenericSingleton.h"

class ISubscriptionForUserAccessLevel : public GenericPublisher<ListenerOnUserAccessLevel>,
                                        public GenericSingleton<ISubscriptionForUserAccessLevel> {
public:
    ISubscriptionForUserAccessLevel() = default;
    ~ISubscriptionForUserAccessLevel() override = default;
};
