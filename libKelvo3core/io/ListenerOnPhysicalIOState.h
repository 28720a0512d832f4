// ListenerOnPhysicalIOState: the listener through which a publisher of physical IO states pushes a device's
// input or output bits. Thread rule: notifications come on the publisher's thread.
#pragma once

#include "base/RhpBinary.h"
#include "pubsub/ISubscriber.h"

#include <cstdint>

class ListenerOnPhysicalIOState : public ISubscriber {
public:
    ListenerOnPhysicalIOState() = default;
    ~ListenerOnPhysicalIOState() override = default;

    // Register with, and leave, the publisher this listener listens to.
    virtual bool subscribe() = 0;
    virtual void unsubscribe() = 0;
    virtual void onPhysicalInputNotification(int32_t type, int32_t device, const RhpBinary& bits) = 0;
    virtual void sendPhysicalInput(const int32_t& type, int32_t device, const RhpBinary& bits) = 0;
    virtual void onPhysicalOutputNotification(int32_t type, int32_t device, const RhpBinary& bits) = 0;
    virtual void sendPhysicalOutput(const int32_t& type, int32_t device, const RhpBinary& bits) = 0;
};
