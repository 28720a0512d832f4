// MachineListenerForCycle: listener of the machine's cycle. Its notifications are named by their order;
// the fourth, fifth and eighth do nothing unless a listener overrides them.
// Thread rule: notifications come on the publisher's thread.
#pragma once

#include "pubsub/ISubscriber.h"

#include <cstdint>

class MachineListenerForCycle : public ISubscriber {
public:
    MachineListenerForCycle() = default;
    ~MachineListenerForCycle() override = default;

    virtual void onCycleEvent1(int32_t value) = 0;
    virtual void onCycleEvent2(int32_t value) = 0;
    virtual void onCycleEvent3(int32_t value) = 0;
    virtual void onCycleEvent4(int32_t, int32_t, int32_t) {}
    virtual void onCycleEvent5(int32_t, int32_t, int32_t) {}
    virtual void onCycleEvent6(int32_t value) = 0;
    virtual void onCycleEvent7(int32_t value) = 0;
    virtual void onCycleEvent8(int32_t) {}
};
