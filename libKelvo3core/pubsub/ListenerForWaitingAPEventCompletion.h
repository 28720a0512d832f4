// ListenerForWaitingAPEventCompletion: listener told when an assembly-process event it waited for has completed.
// Thread rule: notifications come on the publisher's thread, with the publisher's lock held.
#pragma once

#include "framework/OMString.h"
#include "pubsub/ISubscriber.h"

#include <cstdint>

class ListenerForWaitingAPEventCompletion : public ISubscriber {
public:
    ListenerForWaitingAPEventCompletion() = default;
    ~ListenerForWaitingAPEventCompletion() override = default;

    virtual void onWaitingAPEventCompletion(int32_t tightUnitId) = 0;
};
