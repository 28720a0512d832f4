// ListenerOnWriteToken: listener of the write token (the right to change the settings).
// Thread rule: notifications come on the publisher's thread, with the publisher's lock held.
#pragma once

#include "framework/OMString.h"
#include "pubsub/ISubscriber.h"

#include <cstdint>

class ListenerOnWriteToken : public ISubscriber {
public:
    ListenerOnWriteToken() = default;
    ~ListenerOnWriteToken() override = default;

    // Whether the write token is taken; a new subscriber hears it at once.
    virtual void onWriteToken(bool taken) = 0;
};
