// ListenerOnSynchronousWorkgroupPrimaryAuthorizationChange: listener of a change of the controller's
// authorisation to be a synchronous workgroup's primary.
// Thread rule: notifications come on the publisher's thread, with the publisher's lock held.
#pragma once

#include "framework/OMString.h"
#include "pubsub/ISubscriber.h"

#include <cstdint>

class ListenerOnSynchronousWorkgroupPrimaryAuthorizationChange : public ISubscriber {
public:
    ListenerOnSynchronousWorkgroupPrimaryAuthorizationChange() = default;
    ~ListenerOnSynchronousWorkgroupPrimaryAuthorizationChange() override = default;

    virtual void onSynchronousWorkgroupPrimaryAuthorizationChange() = 0;
};
