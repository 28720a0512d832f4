// ListenerForAPStatus: listener of the status of the assembly process of a tightening unit (without
// acknowledgement: every status is delivered).
// Thread rule: notifications come on the publisher's thread, with the publisher's lock held.
#pragma once

#include "pubsub/ISubscriber.h"

#include <cstdint>

class AssemblyProcess;

class ListenerForAPStatus : public ISubscriber {
public:
    ListenerForAPStatus() = default;
    ~ListenerForAPStatus() override = default;

    // The process is the publisher's own, valid during the call only.
    virtual void onAPStatusChange(const AssemblyProcess& process, int32_t tightUnitId, int32_t eventCode) = 0;
};
