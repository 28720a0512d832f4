// ListenerOnUserAccessLevel: listener of the current user and access level.
// Thread rule: notifications come on the publisher's thread, with the publisher's lock held.
#pragma once

#include "framework/OMString.h"
#include "pubsub/ISubscriber.h"

#include <cstdint>

class ListenerOnUserAccessLevel : public ISubscriber {
public:
    ListenerOnUserAccessLevel() = default;
    ~ListenerOnUserAccessLevel() override = default;

    // The current user text; a new subscriber hears it at once when it is not empty.
    virtual void onUserAccessLevel(const OMString& user) = 0;
};
