// ListenerOnControllerCharacteristics: listener of the controller characteristics service's add-on device events.
// Thread rule: notifications come on the publisher's thread, with the publisher's lock held.
#pragma once

#include "framework/OMString.h"
#include "pubsub/ISubscriber.h"

#include <cstdint>

class ListenerOnControllerCharacteristics : public ISubscriber {
public:
    ListenerOnControllerCharacteristics() = default;
    ~ListenerOnControllerCharacteristics() override = default;

    // 1 the add-on device's characteristics were found, -1 they were not, 2 the device was detached.
    virtual void onControllerCharacteristicsEvent(int32_t& status) = 0;
};
