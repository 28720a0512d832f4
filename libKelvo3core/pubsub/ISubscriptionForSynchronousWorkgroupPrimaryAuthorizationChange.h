// ISubscriptionForSynchronousWorkgroupPrimaryAuthorizationChange: publisher of a change of the controller's
// authorisation to be a synchronous workgroup's primary.
// Thread-safe: as GenericPublisher.
#pragma once

#include "pubsub/GenericPublisher.h"
#include "pubsub/ListenerOnSynchronousWorkgroupPrimaryAuthorizationChange.h"

class ISubscriptionForSynchronousWorkgroupPrimaryAuthorizationChange
    : public GenericPublisher<ListenerOnSynchronousWorkgroupPrimaryAuthorizationChange> {
public:
    ISubscriptionForSynchronousWorkgroupPrimaryAuthorizationChange() = default;
    ~ISubscriptionForSynchronousWorkgroupPrimaryAuthorizationChange() override = default;
};
