// ListenerForAPEvents: listener of the assembly process selected on a tightening unit (its number, 0 when the
// unit has none).
// Thread rule: notifications come on the publisher's thread, with the publisher's lock held.
#pragma once

#include "pubsub/ISubscriber.h"

#include <cstdint>

class ListenerForAPEvents : public ISubscriber {
public:
    ListenerForAPEvents() = default;
    ~ListenerForAPEvents() override = default;

    virtual void onAPEvent(uint32_t apNumber, int32_t tightUnitId) = 0;
};
