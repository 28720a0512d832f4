// ISubscriptionForCurvesCountChange: publisher of a change of the number of curves the controller keeps.
// Thread-safe: as GenericPublisher.
#pragma once

#include "pubsub/GenericPublisher.h"
#include "pubsub/ListenerOnCurvesCountChange.h"

class ISubscriptionForCurvesCountChange : public GenericPublisher<ListenerOnCurvesCountChange> {
public:
    ISubscriptionForCurvesCountChange() = default;
    ~ISubscriptionForCurvesCountChange() override = default;
};
