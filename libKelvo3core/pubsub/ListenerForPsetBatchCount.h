// ListenerForPsetBatchCount: listener of the batch counts of the assembly process of a tightening unit (read
// from the process's operations).
// Thread rule: notifications come on the publisher's thread, with the publisher's lock held.
#pragma once

#include "pubsub/ISubscriber.h"

#include <cstdint>

class AssemblyProcess;

class ListenerForPsetBatchCount : public ISubscriber {
public:
    ListenerForPsetBatchCount() = default;
    ~ListenerForPsetBatchCount() override = default;

    // The process is the publisher's own, valid during the call only.
    virtual void onPsetBatchCount(const AssemblyProcess& process, int32_t tightUnitId) = 0;
};
