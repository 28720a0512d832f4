// OMStartBehaviorEvent: embedded in every reactive; sent to itself at start-up when completion
// transitions are pending, and re-labelled as the termination event when the reactive is destroyed.
// It answers isTypeOf by its current id. Never freed by destroy.
// Thread rule: as OMEvent.
#pragma once

#include "framework/OMEvent.h"

class OMStartBehaviorEvent : public OMEvent {
public:
    OMStartBehaviorEvent();
    ~OMStartBehaviorEvent() override;
    bool isTypeOf(ID id) const override;
};
