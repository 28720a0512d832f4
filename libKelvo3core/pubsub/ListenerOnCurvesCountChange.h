// ListenerOnCurvesCountChange: listener of a change of the number of curves the controller keeps.
// Thread rule: notifications come on the publisher's thread, with the publisher's lock held.
#pragma once

#include "framework/OMString.h"
#include "pubsub/ISubscriber.h"

#include <cstdint>

class ListenerOnCurvesCountChange : public ISubscriber {
public:
    ListenerOnCurvesCountChange() = default;
    ~ListenerOnCurvesCountChange() override = default;

    virtual void onCurvesCountChange() = 0;
};
