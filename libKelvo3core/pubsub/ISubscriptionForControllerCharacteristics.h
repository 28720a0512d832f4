// ISubscriptionForControllerCharacteristics: publisher of the controller characteristics service's add-on
// device events.
// Thread-safe: as GenericPublisher.
#pragma once

#include "pubsub/GenericPublisher.h"
#include "pubsub/ListenerOnControllerCharacteristics.h"

class ISubscriptionForControllerCharacteristics : public GenericPublisher<ListenerOnControllerCharacteristics> {
public:
    ISubscriptionForControllerCharacteristics() = default;
    ~ISubscriptionForControllerCharacteristics() override = default;
};
