// ISubscriptionForWriteToken: the process-wide publisher of the write token.
// Reached through GetInstance (null while no object implements it).
// Thread-safe: as GenericPublisher.
#pragma once

#include "pubsub/GenericPublisher.h"
#include "pubsub/ListenerOnWriteToken.h"
#include "serialization/GenericSingleton.h"

class ISubscriptionForWriteToken : public GenericPublisher<ListenerOnWriteToken>,
                                   public GenericSingleton<ISubscriptionForWriteToken> {
public:
    ISubscriptionForWriteToken() = default;
    ~ISubscriptionForWriteToken() override = default;
};
