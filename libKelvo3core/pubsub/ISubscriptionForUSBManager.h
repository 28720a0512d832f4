// ISubscriptionForUSBManager: the process-wide publisher of the USB device manager.
// Reached through GetInstance (null while no object implements it).
// Thread-safe: as GenericPublisher.
#pragma once

#include "pubsub/GenericPublisher.h"
#include "pubsub/ListenerOnUSBDevice.h"
#include "serialization/GenericSingleton.h"

class ISubscriptionForUSBManager : public GenericPublisher<ListenerOnUSBDevice>,
                                   public GenericSingleton<ISubscriptionForUSBManager> {
public:
    ISubscriptionForUSBManager() = default;
    ~ISubscriptionForUSBManager() override = default;
};
