// MachineListenerForManagingCycle: listener of the machine's cycle management. Its notifications are named
// by their order; the first three do nothing unless a listener overrides them.
// Thread rule: notifications come on the publisher's thread.
#pragma once

#include "pubsub/ISubscriber.h"

#include <cstdint>

class MachineListenerForManagingCycle : public ISubscriber {
public:
    MachineListenerForManagingCycle() = default;
    ~MachineListenerForManagingCycle() override = default;

    virtual void onManagingCycleEvent1(int32_t, int32_t) {}
    virtual void onManagingCycleEvent2(int32_t, int32_t) {}
    virtual void onManagingCycleEvent3(int32_t, int32_t) {}
    virtual void onManagingCycleEvent4(int32_t value) = 0;
};
